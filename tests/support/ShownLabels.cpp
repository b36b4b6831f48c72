/*
 * Walks a display tree to gather the labels and controls that really show, and checks their
 * places, sizes and overlaps. Two recursive walks fill the lists: one for text boxes, one for
 * controls, and both leave out the subtrees of skipped nodes. Rectangles are compared in stage
 * coordinates, after the clip rectangles above a node have cut them where only the showing part
 * counts. The layout check builds both lists once and compares their entries in pairs, using
 * EXPECT checks so that one run reports every failure it meets.
 */
#include "support/ShownLabels.h"

#include "stage/display/Stage.h"
#include "stage/text/LabelFit.h"
#include "stage/text/TextBox.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace testsupport {

namespace {

// One hidden or fully transparent ancestor is enough to hide the node. Alphas are not multiplied,
// so 0.5 inside 0.5 still counts as drawn.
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
    // Starts at the node itself, so its own clip rectangle counts too. Each one is mapped to the
    // stage before it cuts, and a rectangle left with no overlap becomes empty and stays so.
    for (const stage::Node* n = &node; n; n = n->parentNode())
        if (n->clipRect())
            rect &= n->globalTransform().mapRect(*n->clipRect());
    return rect;
}

// A node counts as below itself, which lets a label that is itself a control pass as sitting on
// that control.
bool isBelow(const stage::Node* node, const stage::Node* ancestor)
{
    for (; node; node = node->parentNode())
        if (node == ancestor)
            return true;
    return false;
}

bool isSkipped(const stage::Node& node, const std::vector<const stage::Node*>& skipped)
{
    return std::find(skipped.begin(), skipped.end(), &node) != skipped.end();
}

std::string name(const stage::Node& node)
{
    return node.objectName().isEmpty() ? std::string("(unnamed)") : node.objectName().toStdString();
}

std::string show(const QRectF& r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width())
        + "x" + std::to_string(r.height());
}

void collectControls(const stage::Node& node, const std::vector<const stage::Node*>& skipped,
    std::vector<ShownControl>& found)
{
    // Returning here drops the whole subtree, so visibility needs no walk upwards. Ancestors of
    // the root that was passed in are not looked at.
    if (isSkipped(node, skipped) || !node.visible() || node.alpha() <= 0)
        return;
    // A button with the mouse disabled is no control, but its children are still searched.
    if (node.buttonMode() && node.mouseEnabled()) {
        const QRectF box = node.bounds(node.stage());
        const QRectF shown = clipped(node, box);
        if (!shown.isEmpty())
            found.push_back({&node, box, shown});
        return; // what a control holds is its looks
    }
    for (int i = 0; i < node.numChildren(); ++i)
        collectControls(*node.childAt(i), skipped, found);
}

void collect(const stage::Node& node, const std::vector<const stage::Node*>& skipped,
    std::vector<ShownLabel>& found)
{
    // Unlike collectControls, this prunes only skipped nodes; drawnAtAll tests visibility for each
    // label, up past the root of the search.
    if (isSkipped(node, skipped))
        return;
    if (const auto* label = qobject_cast<const stage::TextBox*>(&node)) {
        const QRectF lines = label->globalTransform().mapRect(label->textRect());
        if (!label->text().trimmed().isEmpty() && drawnAtAll(*label)
            && !clipped(*label, lines).isEmpty()) {
            const stage::Node* element = label;
            // Stops at the topmost node even if that has no name, so element is never null.
            while (element->objectName().isEmpty() && element->parentNode())
                element = element->parentNode();
            // The vertical scale down to the stage, as long as nothing above is rotated or
            // sheared. Sizes 30 and 20 under a scale of 1.5 give a smallest size of 30.
            const double scale = label->globalTransform().m22();
            double smallest = label->textFormatAt(0).size;
            for (int i = 1; i < label->length(); ++i)
                smallest = std::min<double>(smallest, label->textFormatAt(i).size);
            // The lines are stored whole, not clipped; expectLaidOut clips them itself, while
            // expectReadable compares them whole.
            found.push_back({label, element, label->text(), smallest * scale, lines});
        }
    }
    for (int i = 0; i < node.numChildren(); ++i)
        collect(*node.childAt(i), skipped, found);
}

} // namespace

std::vector<ShownLabel> shownLabels(
    const stage::Node& root, const std::vector<const stage::Node*>& skipped)
{
    std::vector<ShownLabel> found;
    collect(root, skipped, found);
    return found;
}

std::vector<ShownControl> shownControls(
    const stage::Node& root, const std::vector<const stage::Node*>& skipped)
{
    std::vector<ShownControl> found;
    collectControls(root, skipped, found);
    return found;
}

void expectLaidOut(const stage::Node& root, QSizeF area,
    const std::vector<const stage::Node*>& skipped, const stage::Node* stacked, double target)
{
    // Half a unit of slack on each side absorbs rounding: an area 720 wide accepts edges from -0.5
    // to 720.5.
    const QRectF inside = QRectF(QPointF(), area).adjusted(-0.5, -0.5, 0.5, 0.5);
    // Exempts a pair only when both stand below stacked; with a null stacked no pair is exempt.
    const auto together = [stacked](const stage::Node* a, const stage::Node* b) {
        return stacked && isBelow(a, stacked) && isBelow(b, stacked);
    };
    const std::vector<ShownControl> controls = shownControls(root, skipped);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ShownControl& c = controls[i];
        EXPECT_TRUE(inside.contains(c.shown)) << name(*c.control) << " stands at " << show(c.shown);
        // Measures the whole box, so a control partly scrolled out of its clip is not reported as
        // too small.
        EXPECT_GE(std::min(c.box.width(), c.box.height()), target - 1e-6)
            << name(*c.control) << " is " << show(c.box);
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const ShownControl& d = controls[j];
            if (together(c.control, d.control))
                continue;
            // QRectF::intersects is false for rectangles that only share an edge, so controls may
            // touch.
            EXPECT_FALSE(c.shown.intersects(d.shown))
                << name(*c.control) << " at " << show(c.shown) << " overlaps " << name(*d.control)
                << " at " << show(d.shown);
        }
    }
    const std::vector<ShownLabel> labels = shownLabels(root, skipped);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const ShownLabel& a = labels[i];
        SCOPED_TRACE(describe(a));
        EXPECT_GE(a.smallestSize, stage::MIN_READABLE_SIZE);
        const QRectF lines = clipped(*a.label, a.drawn);
        EXPECT_TRUE(inside.contains(lines)) << "it stands at " << show(lines);
        for (std::size_t j = i + 1; j < labels.size(); ++j) {
            // The letters of one element are its own design, and so is a stack of items.
            if (labels[j].element == a.element || together(a.label, labels[j].label))
                continue;
            EXPECT_FALSE(lines.intersects(clipped(*labels[j].label, labels[j].drawn)))
                << "it overlaps " << describe(labels[j]);
        }
        for (const ShownControl& c : controls) {
            // A caption may lie on the control that holds it, but not on another one.
            if (!isBelow(a.label, c.control) && !together(a.label, c.control)) {
                EXPECT_FALSE(lines.intersects(c.shown))
                    << "it overlaps the control " << name(*c.control);
            }
        }
    }
}

std::string describe(const ShownLabel& shown)
{
    return (shown.element->objectName() + QStringLiteral(": ") + shown.text).toStdString();
}

void expectReadable(const ShownLabel& shown, const QRectF& place)
{
    SCOPED_TRACE(describe(shown));
    EXPECT_GE(shown.smallestSize, stage::MIN_READABLE_SIZE);
    // Edges may coincide with those of place.
    EXPECT_TRUE(place.contains(shown.drawn)) << shown.drawn.x() << "," << shown.drawn.y() << " "
                                             << shown.drawn.width() << "x" << shown.drawn.height();
    EXPECT_FALSE(shown.text.contains(stage::SOFT_HYPHEN));
}

} // namespace testsupport
