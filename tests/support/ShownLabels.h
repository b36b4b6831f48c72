// The texts a screen shows, found by walking its display tree: every visible text box with a
// text, with the named element it belongs to, the size it is drawn at and where its lines stand
// on the stage. Tests of readable labels check these against the boxes of their elements.
#pragma once

#include <QRectF>
#include <QString>
#include <vector>

namespace stage {
class Node;
class TextBox;
} // namespace stage

namespace testsupport {

struct ShownLabel {
    const stage::TextBox* label;
    // The nearest named node: the label itself or the element above it that holds it.
    const stage::Node* element;
    QString text;
    // The smallest size of any of its characters, after every scale above it.
    double smallestSize;
    // Where its lines stand, on the stage, cut by the clip rectangles above it.
    QRectF drawn;
};

// Every text box below `root` that is visible, not transparent, holds a text and shows some of
// it inside the clip rectangles above it.
std::vector<ShownLabel> shownLabels(const stage::Node& root);

// The element's name and the label's text, for a failure message.
std::string describe(const ShownLabel& shown);

// Expects the label drawn at a readable size, wholly inside `place`, and with no soft hyphen
// left in what it shows.
void expectReadable(const ShownLabel& shown, const QRectF& place);

} // namespace testsupport
