// The stage's pointer, wheel, gesture and key dispatch, and what it remembers between events:
// the pointers that are down, the press of the primary pointer, the nodes under the mouse, the
// last tap and a running pinch. The Stage holds one and hands it every input event; it reaches
// the tree and the stage's signals through the stage's public interface only.
//
// The primary pointer (the mouse or the first finger, id 0) drives press, move, release, click,
// roll-over and roll-out. A press picks its target by the exact hit test; until the release,
// every move and the release go to that target, wherever the pointer is, and to the stage-wide
// watchers. The release also recognises a swipe (a quick sideways drag), a tap (press and
// release on the same node) and a double tap (two taps close in time and place). A second
// pointer makes the two a pinch. Events bubble from the target through its parents to the
// stage; the path is fixed before the first handler runs, so handlers may change the tree.
#pragma once

#include "stage/display/InputEvents.h"
#include "stage/display/Node.h"

#include <QPointer>
#include <cstdint>
#include <map>
#include <vector>

namespace stage {

class Stage;

class PointerDispatch {
public:
    explicit PointerDispatch(Stage& stage)
        : _stage(stage)
    {
    }
    PointerDispatch(const PointerDispatch&) = delete;
    PointerDispatch& operator=(const PointerDispatch&) = delete;

    void pointerDown(const QPointF& pos, int pointerId);
    void pointerMove(const QPointF& pos, int pointerId);
    void pointerUp(const QPointF& pos, int pointerId);
    void pointerCancel(int pointerId);
    void wheelAt(const QPointF& pos, int delta);
    void nativePinch(const QPointF& centre, qreal factor, PinchEvent::Phase phase);
    void keyDown(int key, const QString& text, Qt::KeyboardModifiers modifiers);
    void keyUp(int key, Qt::KeyboardModifiers modifiers);

    bool pointerIsDown() const { return !_down.empty(); }
    QPointF pointerPosition() const { return _primaryPos; }
    bool overButton() const;

private:
    void primaryDown(const QPointF& pos);
    void primaryMove(const QPointF& pos);
    void primaryUp(const QPointF& pos, bool cancelled);
    void updateHover(const QPointF& pos);
    void updatePinch(PinchEvent::Phase phase);
    PointerEvent pointerEvent(Node* target, const QPointF& pos, int pointerId = 0) const;
    // The node a press would reach, if it is still on this stage.
    Node* onStage(const QPointer<Node>& node) const;

    Stage& _stage;
    std::map<int, QPointF> _down; // pointer id -> position, for every pointer pressed now
    QPointF _primaryPos; // where the primary pointer was last seen

    // The primary pointer's press, followed wherever it goes until the release.
    bool _pressed = false;
    QPointer<Node> _pressTarget;
    QPointF _pressPos;
    std::int64_t _pressTime = 0;
    bool _severalPointers = false; // another pointer came down during the press

    // The nodes under the mouse, deepest first, for roll-over and roll-out.
    std::vector<QPointer<Node>> _hover;

    // The last tap, waiting for a second one.
    bool _tapWaiting = false;
    QPointer<Node> _tapTarget;
    QPointF _tapPos;
    std::int64_t _tapTime = 0;

    // A pinch of two touch points.
    bool _pinching = false;
    int _pinchIds[2] = {0, 0};
    qreal _pinchDistance = 0;
    QPointer<Node> _pinchTarget;

    // A native (trackpad) pinch.
    QPointer<Node> _nativePinchTarget;
};

} // namespace stage
