/*
 * Turns pointer, wheel and key input into signals on the nodes of the tree. The pointer entry
 * points keep _down current, pass id 0 on to the primary functions and feed two pressed ids to
 * updatePinch(). Each of these finds a target, fills an event and hands it to bubble(). Handlers
 * can run in the middle of this work and delete or move nodes, so remembered nodes are held in
 * QPointers, and the press and pinch targets go through onStage() before use.
 */
#include "stage/display/PointerDispatch.h"

#include "stage/display/Stage.h"
#include "stage/time/Clock.h"

#include <QLineF>
#include <cmath>

namespace stage {

namespace {

// Emits the signal on the target and then on each ancestor until a handler leaves the event
// stopped. A node deleted by an earlier handler reads as null and is skipped, while its surviving
// ancestors still hear the event. A null target gives an empty path and emits nothing.
template <class Event, class Signal> void bubble(Node* target, const Event& event, Signal signal)
{
    std::vector<QPointer<Node>> path;
    for (Node* n = target; n; n = n->parentNode())
        path.emplace_back(n);
    for (const QPointer<Node>& node : path) {
        if (!node)
            continue;
        (node.data()->*signal)(event);
        if (event.stopped)
            return;
    }
}

std::int64_t now()
{
    return Clock::instance().now();
}

} // namespace

// Reads the chain stored by the last updateHover(), so the answer changes with a press or move,
// not when the tree changes under a resting pointer. A button that ignores the mouse does not
// count, but an ancestor in button mode still can.
bool PointerDispatch::overButton() const
{
    for (const QPointer<Node>& node : _hover)
        if (node && node->buttonMode() && node->mouseEnabled())
            return true;
    return false;
}

PointerEvent PointerDispatch::pointerEvent(Node* target, const QPointF& pos, int pointerId) const
{
    PointerEvent event;
    event.target = target;
    event.stagePos = pos;
    // Shift comes from the state that keyDown() and keyUp() keep on the stage, since the pointer
    // entry points carry no modifiers.
    event.shift = _stage.shiftDown();
    event.pointerId = pointerId;
    return event;
}

// Null when the node was deleted, was taken off, or now belongs to another stage.
Node* PointerDispatch::onStage(const QPointer<Node>& node) const
{
    return node && node->stage() == &_stage ? node.data() : nullptr;
}

// --- Entry points ---------------------------------------------------------------------------

void PointerDispatch::pointerDown(const QPointF& pos, int pointerId)
{
    if (_down.count(pointerId))
        return; // a second press without a release: the first one stands
    _down[pointerId] = pos;
    if (pointerId == 0)
        primaryDown(pos);
    if (_down.size() >= 2) {
        // Stays set until the next primary press, so lifting the second finger early does not let
        // the first one finish as a swipe.
        _severalPointers = true;
        emit _stage.pointerAddedAnywhere(pointerEvent(nullptr, pos, pointerId));
        if (!_pinching) {
            _pinching = true;
            // The map is ordered by id, so the pinch takes the two lowest ids down: with 1 and 2
            // pressed it is those two. A third pointer is announced above but leaves a running
            // pinch as it is.
            _pinchIds[0] = _down.begin()->first;
            _pinchIds[1] = std::next(_down.begin())->first;
            updatePinch(PinchEvent::Phase::Begin);
        }
    }
}

void PointerDispatch::pointerMove(const QPointF& pos, int pointerId)
{
    // Id 0 goes on even when it is not down, which is how a mouse hovers.
    const auto found = _down.find(pointerId);
    if (found != _down.end())
        found->second = pos;
    else if (pointerId != 0)
        return; // a finger that is not down does not hover
    if (_pinching && (pointerId == _pinchIds[0] || pointerId == _pinchIds[1]))
        updatePinch(PinchEvent::Phase::Update);
    if (pointerId == 0)
        primaryMove(pos);
    // Strokes follow the finger: what this move changed is shown now, not at the next frame.
    if (!_stage.dirtyRegion().isEmpty())
        emit _stage.repaintNow();
}

void PointerDispatch::pointerUp(const QPointF& pos, int pointerId)
{
    const auto found = _down.find(pointerId);
    if (found == _down.end())
        return;
    found->second = pos;
    if (_pinching && (pointerId == _pinchIds[0] || pointerId == _pinchIds[1])) {
        // The end of the pinch must be sent before the erase below, because updatePinch() reads
        // both positions from _down.
        updatePinch(PinchEvent::Phase::End);
        _pinching = false;
    }
    _down.erase(pointerId);
    if (pointerId == 0)
        primaryUp(pos, false);
}

void PointerDispatch::pointerCancel(int pointerId)
{
    const auto found = _down.find(pointerId);
    if (found == _down.end())
        return;
    // A cancel brings no position, so the last known one is used. It is copied because the erase
    // invalidates the iterator.
    const QPointF pos = found->second;
    if (_pinching && (pointerId == _pinchIds[0] || pointerId == _pinchIds[1])) {
        updatePinch(PinchEvent::Phase::End);
        _pinching = false;
    }
    _down.erase(found);
    if (pointerId == 0)
        primaryUp(pos, true);
}

// --- The primary pointer --------------------------------------------------------------------

void PointerDispatch::primaryDown(const QPointF& pos)
{
    _primaryPos = pos;
    updateHover(pos);
    // Looked up after updateHover(), whose roll-over handlers may have changed what lies under the
    // pointer.
    Node* target = _stage.pointerTargetAt(pos);
    _pressed = true;
    _pressTarget = target;
    _pressPos = pos;
    _pressTime = now();
    // Replaces the flag of the previous press: false when id 0 is down alone, true when another
    // pointer was down before it.
    _severalPointers = _down.size() > 1;
    bubble(target, pointerEvent(target, pos), &Node::pressed);
}

void PointerDispatch::primaryMove(const QPointF& pos)
{
    _primaryPos = pos;
    updateHover(pos);
    Node* target = _stage.pointerTargetAt(pos);
    if (_pressed) {
        // A held press follows its target even outside it, while the target is on the stage.
        target = onStage(_pressTarget);
    }
    // With a held press whose target is gone, the event names the stage and only the stage-wide
    // signal is sent.
    const PointerEvent event = pointerEvent(target ? target : &_stage, pos);
    if (target)
        bubble(target, event, &Node::moved);
    emit _stage.pointerMovedAnywhere(event);
}

// Ends the press in a fixed order: swiped, released, the stage-wide release, clicked,
// doubleTapped. A cancel still sends both releases, so that what began on the press can finish,
// but no swipe, click or tap.
void PointerDispatch::primaryUp(const QPointF& pos, bool cancelled)
{
    if (!_pressed)
        return;
    // Cleared before the handlers run, so a nested release finds no press and returns.
    _pressed = false;
    if (!cancelled)
        _primaryPos = pos;
    // Handlers may delete the target, so it is watched.
    const QPointer<Node> target = onStage(_pressTarget);
    const PointerEvent event = pointerEvent(target ? target.data() : &_stage, pos);

    const QPointF travel = pos - _pressPos;
    const bool quick = now() - _pressTime <= Stage::SWIPE_MAX_MS;
    // The drag must be at least twice as wide as it is high. With a travel of (80, 30), 80 reaches
    // the minimum of 50 and 30 is within 40, so it is a swipe to the right; (80, 50) is not.
    if (!cancelled && target && !_severalPointers && quick
        && std::abs(travel.x()) >= Stage::SWIPE_MIN_DISTANCE
        && std::abs(travel.y()) <= std::abs(travel.x()) / 2) {
        SwipeEvent swipe;
        static_cast<PointerEvent&>(swipe) = event;
        swipe.direction = travel.x() > 0 ? 1 : -1;
        bubble(target, swipe, &Node::swiped);
    }
    if (target)
        bubble(target, event, &Node::released);
    emit _stage.pointerReleasedAnywhere(event);
    if (cancelled || !onStage(target))
        return;

    // Hit-tested again because the release handlers may have changed the tree. The click needs the
    // pointer to be over the press target's own part of the tree.
    Node* under = _stage.pointerTargetAt(pos);
    if (!target->contains(under))
        return;
    bubble(target, event, &Node::clicked);
    // The click handler may have deleted the target. A press that travelled more than 20 units
    // still clicks but is not a tap.
    if (!target || QLineF(_pressPos, pos).length() > Stage::DOUBLE_TAP_DISTANCE)
        return;
    // Time and distance are measured from press to press: presses at 1000 and 1250 ms are 250
    // apart, within the limit of 300. Clearing _tapWaiting on a double tap makes a third tap start
    // a new pair.
    const bool second = _tapWaiting && _tapTarget == target
        && _pressTime - _tapTime <= Stage::DOUBLE_TAP_MS
        && QLineF(_tapPos, _pressPos).length() <= Stage::DOUBLE_TAP_DISTANCE;
    if (second) {
        _tapWaiting = false;
        bubble(target, event, &Node::doubleTapped);
    } else {
        _tapWaiting = true;
        _tapTarget = target;
        _tapPos = _pressPos;
        _tapTime = _pressTime;
    }
}

// Compares the old and new chains and signals only the difference. Going from one child of a panel
// to another rolls the first out and the second over, while the panel hears nothing. Roll-outs run
// from the deepest node outwards, then roll-overs from the outermost inwards. The stage itself is
// left out.
void PointerDispatch::updateHover(const QPointF& pos)
{
    std::vector<QPointer<Node>> now;
    for (Node* n = _stage.pointerTargetAt(pos); n && n != &_stage; n = n->parentNode())
        now.emplace_back(n);
    const auto holds = [](const std::vector<QPointer<Node>>& chain, const Node* node) {
        return std::any_of(chain.begin(), chain.end(),
            [node](const QPointer<Node>& n) { return n.data() == node; });
    };
    // The new chain is stored before any signal, so overButton() already answers for it inside the
    // handlers.
    const std::vector<QPointer<Node>> before = std::exchange(_hover, now);
    for (const QPointer<Node>& node : before)
        if (node && !holds(now, node))
            emit node->rolledOut(pointerEvent(node, pos));
    for (auto it = now.rbegin(); it != now.rend(); ++it)
        if (*it && !holds(before, *it))
            emit(*it)->rolledOver(pointerEvent(*it, pos));
}

// --- Pinch, wheel and keys ------------------------------------------------------------------

void PointerDispatch::updatePinch(PinchEvent::Phase phase)
{
    const QPointF a = _down[_pinchIds[0]];
    const QPointF b = _down[_pinchIds[1]];
    const QPointF centre = (a + b) / 2;
    const qreal distance = QLineF(a, b).length();
    if (phase == PinchEvent::Phase::Begin)
        _pinchTarget = _stage.pointerTargetAt(centre);
    PinchEvent pinch;
    static_cast<PointerEvent&>(pinch) = pointerEvent(_pinchTarget, centre);
    pinch.phase = phase;
    // The scale is relative to the previous update, not to the start: distances of 100, 150 and
    // 180 give 1.5 and then 1.2. Fingers at the same point give no scale, and their zero distance
    // is not stored, so it never becomes a divisor.
    if (phase == PinchEvent::Phase::Update && _pinchDistance > 0 && distance > 0)
        pinch.scaleX = pinch.scaleY = distance / _pinchDistance;
    if (distance > 0)
        _pinchDistance = distance;
    if (Node* target = onStage(_pinchTarget))
        bubble(target, pinch, &Node::pinched);
}

void PointerDispatch::nativePinch(const QPointF& centre, qreal factor, PinchEvent::Phase phase)
{
    // A target deleted during the gesture is picked again under the centre.
    if (phase == PinchEvent::Phase::Begin || !_nativePinchTarget)
        _nativePinchTarget = _stage.pointerTargetAt(centre);
    PinchEvent pinch;
    static_cast<PointerEvent&>(pinch) = pointerEvent(_nativePinchTarget, centre);
    pinch.phase = phase;
    if (phase == PinchEvent::Phase::Update && std::isfinite(factor) && factor > 0)
        pinch.scaleX = pinch.scaleY = factor;
    Node* target = onStage(_nativePinchTarget);
    if (!target)
        target = &_stage;
    // Forgotten before the handlers run; the local target still carries this last event.
    if (phase == PinchEvent::Phase::End)
        _nativePinchTarget = nullptr;
    bubble(target, pinch, &Node::pinched);
}

void PointerDispatch::wheelAt(const QPointF& pos, int delta)
{
    if (delta == 0)
        return;
    Node* target = _stage.pointerTargetAt(pos);
    WheelEvent wheel;
    static_cast<PointerEvent&>(wheel) = pointerEvent(target, pos);
    wheel.delta = delta;
    bubble(target, wheel, &Node::wheel);
}

void PointerDispatch::keyDown(int key, const QString& text, Qt::KeyboardModifiers modifiers)
{
    // The Shift key itself counts as down whatever the modifiers say; keyUp() likewise counts it
    // as up. This is done before Escape can return early.
    _stage.setShiftDown(key == Qt::Key_Shift || modifiers.testFlag(Qt::ShiftModifier));
    if (key == Qt::Key_Escape && _stage.dismissTopmost())
        return;
    KeyEvent event;
    event.target = _stage.focus() ? _stage.focus() : &_stage;
    event.key = key;
    event.text = text;
    event.shift = _stage.shiftDown();
    event.control = modifiers.testFlag(Qt::ControlModifier);
    bubble(event.target.data(), event, &Node::keyPressed);
}

void PointerDispatch::keyUp(int key, Qt::KeyboardModifiers modifiers)
{
    _stage.setShiftDown(key != Qt::Key_Shift && modifiers.testFlag(Qt::ShiftModifier));
    KeyEvent event;
    event.target = _stage.focus() ? _stage.focus() : &_stage;
    event.key = key;
    event.shift = _stage.shiftDown();
    event.control = modifiers.testFlag(Qt::ControlModifier);
    bubble(event.target.data(), event, &Node::keyReleased);
}

} // namespace stage
