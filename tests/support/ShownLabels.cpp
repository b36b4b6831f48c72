/*
 * Walks a display tree from a given root and lists the text boxes whose text can be seen, then
 * checks single entries for size, place and soft hyphens. Visibility and clipping are worked out
 * by climbing from each box through all its ancestors, also those above the given root. Positions
 * are compared in stage coordinates.
 */
#include "support/ShownLabels.h"

#include "stage/text/LabelFit.h"
#include "stage/text/TextBox.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace testsupport {

namespace {

bool drawnAtAll(const stage::Node& node)
{
    for (const stage::Node* n = &node; n; n = n->parentNode())
        if (!n->visible() || n->alpha() <= 0)
            return false;
    return true;
}

// The part of `rect` (on the stage) that the clip rectangles above `node` let through.
QRectF clipped(const stage::Node& node, QRectF rect)
{
    // Each clip rectangle is in its own node's coordinates, so it is mapped to the stage before
    // the two are intersected.
    for (const stage::Node* n = &node; n; n = n->parentNode())
        if (n->clipRect())
            rect &= n->globalTransform().mapRect(*n->clipRect());
    return rect;
}

void collect(const stage::Node& node, std::vector<ShownLabel>& found)
{
    if (const auto* label = qobject_cast<const stage::TextBox*>(&node)) {
        const QRectF lines = label->globalTransform().mapRect(label->textRect());
        if (!label->text().trimmed().isEmpty() && drawnAtAll(*label)
            && !clipped(*label, lines).isEmpty()) {
            const stage::Node* element = label;
            // Stops at the top of the tree when no node is named, so element is never null but may
            // have an empty name.
            while (element->objectName().isEmpty() && element->parentNode())
                element = element->parentNode();
            // Font sizes are local to the label, and m22 is the vertical scale of an unrotated
            // label on the stage: size 24 under a scale of 0.5 counts as 12.
            const double scale = label->globalTransform().m22();
            double smallest = label->textFormatAt(0).size;
            for (int i = 1; i < label->length(); ++i)
                smallest = std::min<double>(smallest, label->textFormatAt(i).size);
            found.push_back({label, element, label->text(), smallest * scale, lines});
        }
    }
    for (int i = 0; i < node.numChildren(); ++i)
        collect(*node.childAt(i), found);
}

} // namespace

std::vector<ShownLabel> shownLabels(const stage::Node& root)
{
    std::vector<ShownLabel> found;
    collect(root, found);
    return found;
}

std::string describe(const ShownLabel& shown)
{
    return (shown.element->objectName() + QStringLiteral(": ") + shown.text).toStdString();
}

void expectReadable(const ShownLabel& shown, const QRectF& place)
{
    SCOPED_TRACE(describe(shown));
    EXPECT_GE(shown.smallestSize, stage::MIN_READABLE_SIZE);
    EXPECT_TRUE(place.contains(shown.drawn)) << shown.drawn.x() << "," << shown.drawn.y() << " "
                                             << shown.drawn.width() << "x" << shown.drawn.height();
    EXPECT_FALSE(shown.text.contains(stage::SOFT_HYPHEN));
}

} // namespace testsupport
