// The texts and the controls a screen shows, found by walking its display tree: every visible
// text box with a text, with the named element it belongs to, the size it is drawn at and where
// its lines stand on the stage, and every control that takes taps with its box. Tests of
// readable labels and of layouts check these against the boxes of their elements and against
// each other.
#pragma once

#include <QRectF>
#include <QSizeF>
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
// it inside the clip rectangles above it; nothing below the nodes in `skipped`.
std::vector<ShownLabel> shownLabels(
    const stage::Node& root, const std::vector<const stage::Node*>& skipped = {});

struct ShownControl {
    const stage::Node* control; // a node in button mode
    QRectF box; // its whole box on the stage
    QRectF shown; // the part of it the clip rectangles above it let through
};
// Every control below `root` that is visible and shows some of itself; nothing below the
// nodes in `skipped`.
std::vector<ShownControl> shownControls(
    const stage::Node& root, const std::vector<const stage::Node*>& skipped = {});

// Expects the screen below `root` laid out for `area`: every control and label that shows
// stands inside the area, every control is at least `target` units each way and no two overlap,
// every label is readable and clear of the labels of other elements and of the controls it does
// not sit on. What stands below `stacked` stands behind one another on purpose (a carousel).
void expectLaidOut(const stage::Node& root, QSizeF area,
    const std::vector<const stage::Node*>& skipped = {}, const stage::Node* stacked = nullptr,
    double target = 64);

// The element's name and the label's text, for a failure message.
std::string describe(const ShownLabel& shown);

// Expects the label drawn at a readable size, wholly inside `place`, and with no soft hyphen
// left in what it shows.
void expectReadable(const ShownLabel& shown, const QRectF& place);

} // namespace testsupport
