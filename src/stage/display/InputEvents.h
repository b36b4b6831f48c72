// The notifications that the stage delivers to nodes: pointer, wheel, gesture and key events.
// Pointer, wheel and gesture events go to the node under the pointer (the target) and then
// bubble up through its parents to the stage; key events go to the focused node and bubble.
#pragma once

#include <QPointF>
#include <QPointer>
#include <QString>

namespace stage {

class Node;

struct PointerEvent {
    QPointer<Node> target; // the deepest node hit, honouring mouseEnabled/mouseChildren
    QPointF stagePos; // in stage (design) units
    bool shift = false;
    int pointerId = 0; // 0 for the mouse and the first finger
    // The position in the coordinates of `node`.
    QPointF localPos(const Node* node) const;
    // Stops the event from reaching the parents of the node whose handler calls it.
    void stopPropagation() const { stopped = true; }
    mutable bool stopped = false;
};

struct WheelEvent : PointerEvent {
    // Lines to scroll, positive away from the user (scroll up): 3 for one notch of a common
    // mouse wheel, as wheel deltas have always been counted.
    int delta = 0;
};

struct SwipeEvent : PointerEvent {
    int direction = 0; // +1 for a swipe to the right, -1 to the left (offsetX)
};

struct PinchEvent : PointerEvent {
    // Scale factors relative to the previous update of the same pinch; stagePos is the centre.
    qreal scaleX = 1;
    qreal scaleY = 1;
    enum class Phase { Begin, Update, End } phase = Phase::Update;
};

struct KeyEvent {
    QPointer<Node> target;
    int key = 0; // Qt::Key value
    QString text; // the text the key produced, if any
    bool shift = false;
    bool control = false; // Ctrl, or Cmd on macOS
    void stopPropagation() const { stopped = true; }
    mutable bool stopped = false;
};

} // namespace stage
