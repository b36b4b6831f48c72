// Pointer, wheel, gesture and key dispatch of the stage.
//
// The primary pointer (the mouse or the first finger, id 0) drives press, move, release, click,
// roll-over and roll-out. A press picks its target by the exact hit test; until the release,
// every move and the release go to that target, wherever the pointer is, and to the stage-wide
// watchers. The release also recognises a swipe (a quick sideways drag), a tap (press and
// release on the same node) and a double tap (two taps close in time and place). A second
// pointer makes the two a pinch. Events bubble from the target through its parents to the
// stage; the path is fixed before the first handler runs, so handlers may change the tree.
#include "stage/display/Stage.h"
#include "stage/display/StageGestures.h"
#include "stage/time/Clock.h"

#include <QLineF>
#include <cmath>

namespace stage {

namespace {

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

Node* Stage::pointerTargetAt(const QPointF& pos) const
{
    bool hit = false;
    Node* target = pointerTarget(globalToLocal(pos), hit);
    return target ? target : const_cast<Stage*>(this);
}

bool Stage::overButton() const
{
    for (const QPointer<Node>& node : _gestures->hover)
        if (node && node->buttonMode() && node->mouseEnabled())
            return true;
    return false;
}

bool Stage::pointerIsDown() const
{
    return !_gestures->down.empty();
}

QPointF Stage::pointerPosition() const
{
    return _gestures->primaryPos;
}

PointerEvent Stage::pointerEvent(Node* target, const QPointF& pos, int pointerId) const
{
    PointerEvent event;
    event.target = target;
    event.stagePos = pos;
    event.shift = _shift;
    event.pointerId = pointerId;
    return event;
}

// --- Entry points ---------------------------------------------------------------------------

void Stage::pointerDown(const QPointF& pos, int pointerId)
{
    Gestures& g = *_gestures;
    if (g.down.count(pointerId))
        return; // a second press without a release: the first one stands
    g.down[pointerId] = pos;
    if (pointerId == 0)
        primaryDown(pos);
    if (g.down.size() >= 2) {
        g.severalPointers = true;
        emit pointerAddedAnywhere(pointerEvent(nullptr, pos, pointerId));
        if (!g.pinching) {
            g.pinching = true;
            g.pinchIds[0] = g.down.begin()->first;
            g.pinchIds[1] = std::next(g.down.begin())->first;
            updatePinch(PinchEvent::Phase::Begin);
        }
    }
}

void Stage::pointerMove(const QPointF& pos, int pointerId)
{
    Gestures& g = *_gestures;
    const auto found = g.down.find(pointerId);
    if (found != g.down.end())
        found->second = pos;
    else if (pointerId != 0)
        return; // a finger that is not down does not hover
    if (g.pinching && (pointerId == g.pinchIds[0] || pointerId == g.pinchIds[1]))
        updatePinch(PinchEvent::Phase::Update);
    if (pointerId == 0)
        primaryMove(pos);
    // Strokes follow the finger: what this move changed is shown now, not at the next frame.
    if (!_dirty.isEmpty())
        emit repaintNow();
}

void Stage::pointerUp(const QPointF& pos, int pointerId)
{
    Gestures& g = *_gestures;
    const auto found = g.down.find(pointerId);
    if (found == g.down.end())
        return;
    found->second = pos;
    if (g.pinching && (pointerId == g.pinchIds[0] || pointerId == g.pinchIds[1])) {
        updatePinch(PinchEvent::Phase::End);
        g.pinching = false;
    }
    g.down.erase(pointerId);
    if (pointerId == 0)
        primaryUp(pos, false);
}

void Stage::pointerCancel(int pointerId)
{
    Gestures& g = *_gestures;
    const auto found = g.down.find(pointerId);
    if (found == g.down.end())
        return;
    const QPointF pos = found->second;
    if (g.pinching && (pointerId == g.pinchIds[0] || pointerId == g.pinchIds[1])) {
        updatePinch(PinchEvent::Phase::End);
        g.pinching = false;
    }
    g.down.erase(found);
    if (pointerId == 0)
        primaryUp(pos, true);
}

// --- The primary pointer --------------------------------------------------------------------

void Stage::primaryDown(const QPointF& pos)
{
    Gestures& g = *_gestures;
    g.primaryPos = pos;
    updateHover(pos);
    Node* target = pointerTargetAt(pos);
    g.pressed = true;
    g.pressTarget = target;
    g.pressPos = pos;
    g.pressTime = now();
    g.severalPointers = g.down.size() > 1;
    bubble(target, pointerEvent(target, pos), &Node::pressed);
}

void Stage::primaryMove(const QPointF& pos)
{
    Gestures& g = *_gestures;
    g.primaryPos = pos;
    updateHover(pos);
    Node* target = pointerTargetAt(pos);
    if (g.pressed) {
        // A held press follows its target even outside it, while the target is on the stage.
        target = g.pressTarget && g.pressTarget->stage() == this ? g.pressTarget.data() : nullptr;
    }
    const PointerEvent event = pointerEvent(target ? target : this, pos);
    if (target)
        bubble(target, event, &Node::moved);
    emit pointerMovedAnywhere(event);
}

void Stage::primaryUp(const QPointF& pos, bool cancelled)
{
    Gestures& g = *_gestures;
    if (!g.pressed)
        return;
    g.pressed = false;
    if (!cancelled)
        g.primaryPos = pos;
    // Handlers may delete the target, so it is watched.
    const QPointer<Node> target
        = g.pressTarget && g.pressTarget->stage() == this ? g.pressTarget.data() : nullptr;
    const PointerEvent event = pointerEvent(target ? target.data() : this, pos);

    const QPointF travel = pos - g.pressPos;
    const bool quick = now() - g.pressTime <= SWIPE_MAX_MS;
    if (!cancelled && target && !g.severalPointers && quick
        && std::abs(travel.x()) >= SWIPE_MIN_DISTANCE
        && std::abs(travel.y()) <= std::abs(travel.x()) / 2) {
        SwipeEvent swipe;
        static_cast<PointerEvent&>(swipe) = event;
        swipe.direction = travel.x() > 0 ? 1 : -1;
        bubble(target, swipe, &Node::swiped);
    }
    if (target)
        bubble(target, event, &Node::released);
    emit pointerReleasedAnywhere(event);
    if (cancelled || !target || target->stage() != this)
        return;

    Node* under = pointerTargetAt(pos);
    if (!target->contains(under))
        return;
    bubble(target, event, &Node::clicked);
    if (!target || QLineF(g.pressPos, pos).length() > DOUBLE_TAP_DISTANCE)
        return;
    const bool second = g.tapWaiting && g.tapTarget == target
        && g.pressTime - g.tapTime <= DOUBLE_TAP_MS
        && QLineF(g.tapPos, g.pressPos).length() <= DOUBLE_TAP_DISTANCE;
    if (second) {
        g.tapWaiting = false;
        bubble(target, event, &Node::doubleTapped);
    } else {
        g.tapWaiting = true;
        g.tapTarget = target;
        g.tapPos = g.pressPos;
        g.tapTime = g.pressTime;
    }
}

void Stage::updateHover(const QPointF& pos)
{
    Gestures& g = *_gestures;
    std::vector<QPointer<Node>> now;
    for (Node* n = pointerTargetAt(pos); n && n != this; n = n->parentNode())
        now.emplace_back(n);
    const auto holds = [](const std::vector<QPointer<Node>>& chain, const Node* node) {
        return std::any_of(chain.begin(), chain.end(),
            [node](const QPointer<Node>& n) { return n.data() == node; });
    };
    const std::vector<QPointer<Node>> before = std::exchange(g.hover, now);
    for (const QPointer<Node>& node : before)
        if (node && !holds(now, node))
            emit node->rolledOut(pointerEvent(node, pos));
    for (auto it = now.rbegin(); it != now.rend(); ++it)
        if (*it && !holds(before, *it))
            emit(*it)->rolledOver(pointerEvent(*it, pos));
}

// --- Pinch, wheel and keys ------------------------------------------------------------------

void Stage::updatePinch(PinchEvent::Phase phase)
{
    Gestures& g = *_gestures;
    const QPointF a = g.down[g.pinchIds[0]];
    const QPointF b = g.down[g.pinchIds[1]];
    const QPointF centre = (a + b) / 2;
    const qreal distance = QLineF(a, b).length();
    if (phase == PinchEvent::Phase::Begin)
        g.pinchTarget = pointerTargetAt(centre);
    PinchEvent pinch;
    static_cast<PointerEvent&>(pinch) = pointerEvent(g.pinchTarget, centre);
    pinch.phase = phase;
    if (phase == PinchEvent::Phase::Update && g.pinchDistance > 0 && distance > 0)
        pinch.scaleX = pinch.scaleY = distance / g.pinchDistance;
    if (distance > 0)
        g.pinchDistance = distance;
    if (g.pinchTarget && g.pinchTarget->stage() == this)
        bubble(g.pinchTarget.data(), pinch, &Node::pinched);
}

void Stage::nativePinch(const QPointF& centre, qreal factor, PinchEvent::Phase phase)
{
    Gestures& g = *_gestures;
    if (phase == PinchEvent::Phase::Begin || !g.nativePinchTarget)
        g.nativePinchTarget = pointerTargetAt(centre);
    PinchEvent pinch;
    static_cast<PointerEvent&>(pinch) = pointerEvent(g.nativePinchTarget, centre);
    pinch.phase = phase;
    if (phase == PinchEvent::Phase::Update && std::isfinite(factor) && factor > 0)
        pinch.scaleX = pinch.scaleY = factor;
    Node* target = g.nativePinchTarget && g.nativePinchTarget->stage() == this
        ? g.nativePinchTarget.data()
        : this;
    if (phase == PinchEvent::Phase::End)
        g.nativePinchTarget = nullptr;
    bubble(target, pinch, &Node::pinched);
}

void Stage::wheelAt(const QPointF& pos, int delta)
{
    if (delta == 0)
        return;
    Node* target = pointerTargetAt(pos);
    WheelEvent wheel;
    static_cast<PointerEvent&>(wheel) = pointerEvent(target, pos);
    wheel.delta = delta;
    bubble(target, wheel, &Node::wheel);
}

void Stage::keyDown(int key, const QString& text, Qt::KeyboardModifiers modifiers)
{
    _shift = key == Qt::Key_Shift || modifiers.testFlag(Qt::ShiftModifier);
    if (key == Qt::Key_Escape && dismissTopmost())
        return;
    KeyEvent event;
    event.target = _focus ? _focus.data() : this;
    event.key = key;
    event.text = text;
    event.shift = _shift;
    event.control = modifiers.testFlag(Qt::ControlModifier);
    bubble(event.target.data(), event, &Node::keyPressed);
}

void Stage::keyUp(int key, Qt::KeyboardModifiers modifiers)
{
    _shift = key != Qt::Key_Shift && modifiers.testFlag(Qt::ShiftModifier);
    KeyEvent event;
    event.target = _focus ? _focus.data() : this;
    event.key = key;
    event.shift = _shift;
    event.control = modifiers.testFlag(Qt::ControlModifier);
    bubble(event.target.data(), event, &Node::keyReleased);
}

} // namespace stage
