/*
 * Moves a content node along one axis in answer to drags, wheel turns and a glide after a flick. A
 * press starts a drag, release may turn it into a glide, and step then advances that on each clock
 * frame until it slows down or reaches an end. Position changes go through moveTo, which keeps
 * them in range. A press or wheel turn stops a running glide first, so the two never pull at the
 * content together.
 */
#include "stage/controls/ScrollMotion.h"

#include "stage/time/Clock.h"

#include <algorithm>
#include <cmath>

namespace stage {

ScrollMotion::ScrollMotion(Node* handle, Node* content, ScrollDirection direction, Range range)
    : _handle(handle)
    , _content(content)
    , _direction(direction)
    , _range(std::move(range))
{
    if (!handle)
        return;
    connect(handle, &Node::pressed, this, &ScrollMotion::press);
    connect(handle, &Node::wheel, this, &ScrollMotion::onWheel);
    connect(handle, &Node::removedFromStage, this, [this] {
        endDrag();
        stop();
    });
}

// The drag's start values and the glide's speed belong to the old axis, so both end before the
// switch.
void ScrollMotion::setDirection(ScrollDirection direction)
{
    if (direction == _direction)
        return;
    endDrag();
    stop();
    _direction = direction;
}

qreal ScrollMotion::position() const
{
    if (!_content)
        return 0;
    return _direction == ScrollDirection::Vertical ? _content->y() : _content->x();
}

void ScrollMotion::moveTo(qreal position)
{
    if (!_content)
        return;
    const auto [low, high] = _range();
    // std::clamp needs its bounds in order. If low exceeds high, say 40 and 0, both bounds become
    // 0 and the content stays at `high`.
    position = std::clamp(position, std::min(low, high), high);
    if (_direction == ScrollDirection::Vertical)
        _content->setY(position);
    else
        _content->setX(position);
}

void ScrollMotion::scrollTo(qreal position)
{
    stop();
    moveTo(position);
}

// Measured in the parent's space, which stays put while the content scrolls; in the content's own
// space each move would shift the next reading.
qreal ScrollMotion::pointerAt(const PointerEvent& event) const
{
    const Node* space = _content ? _content->parentNode() : nullptr;
    const QPointF point = space ? space->globalToLocal(event.stagePos) : event.stagePos;
    return _direction == ScrollDirection::Vertical ? point.y() : point.x();
}

void ScrollMotion::record(qreal pointer)
{
    const std::int64_t now = Clock::instance().now();
    _samples.push_back({now, pointer});
    // Two samples are kept however old they are, so release has two points to compare.
    while (_samples.size() > 2 && now - _samples.front().time > FLICK_WINDOW_MS)
        _samples.pop_front();
}

void ScrollMotion::press(const PointerEvent& event)
{
    Stage* stage = _handle ? _handle->stage() : nullptr;
    if (!stage || !_content || event.pointerId != 0)
        return;
    stop();
    endDrag();
    _dragging = true;
    _startPointer = pointerAt(event);
    _startPosition = position();
    _samples.clear();
    record(_startPointer);
    _watch.start(
        stage, [this](const PointerEvent& e) { drag(e); },
        [this](const PointerEvent& e) { release(e); });
}

void ScrollMotion::drag(const PointerEvent& event)
{
    if (!_dragging)
        return;
    const qreal pointer = pointerAt(event);
    record(pointer);
    // Counted from the press, not from the last move: pressed at 100 with the content at -50, a
    // pointer at 130 gives -20. A pointer dragged past an end must come back that far before the
    // content moves again.
    moveTo(_startPosition + pointer - _startPointer);
}

void ScrollMotion::endDrag()
{
    _dragging = false;
    _watch.stop();
}

void ScrollMotion::release(const PointerEvent& event)
{
    if (!_dragging)
        return;
    drag(event);
    endDrag();
    const Sample& first = _samples.front();
    const Sample& last = _samples.back();
    const auto elapsed = static_cast<qreal>(last.time - first.time);
    // Only the moves of the last FLICK_WINDOW_MS count, so a finger that rested before lifting
    // throws little or nothing.
    if (elapsed <= 0)
        return;
    // In units per millisecond: from 100 to 160 in 50 ms is 1.2. The return above keeps the
    // divisor from being zero.
    const qreal speed = (last.pointer - first.pointer) / elapsed;
    const auto [low, high] = _range();
    const qreal at = position();
    // A flick towards an end already reached starts no glide.
    const bool atEnd = (speed > 0 && at >= high) || (speed < 0 && at <= std::min(low, high));
    if (std::abs(speed) < MIN_GLIDE_SPEED || atEnd)
        return;
    _speed = speed;
    _gliding = true;
    _lastFrame = Clock::instance().now();
    _frames = connect(&Clock::instance(), &Clock::frame, this, &ScrollMotion::step);
}

void ScrollMotion::step()
{
    const std::int64_t now = Clock::instance().now();
    const auto dt = static_cast<qreal>(now - _lastFrame);
    _lastFrame = now;
    if (dt <= 0)
        return;
    // The exact distance of an exponentially slowing glide over dt, so that frame timing does
    // not change where it ends.
    const qreal decay = std::exp(-dt / GLIDE_TIME_MS);
    // The decays of successive frames multiply, so two steps of 8 ms land where one of 16 ms does.
    // The whole glide covers less than the starting speed times GLIDE_TIME_MS.
    const qreal target = position() + _speed * GLIDE_TIME_MS * (1 - decay);
    _speed *= decay;
    moveTo(target);
    const auto [low, high] = _range();
    const qreal at = position();
    const bool hitEnd = (_speed > 0 && at >= high) || (_speed < 0 && at <= std::min(low, high));
    if (hitEnd || std::abs(_speed) < MIN_GLIDE_SPEED || !_content)
        stop();
}

void ScrollMotion::stop()
{
    // Callers need not check for a glide first; without one this does nothing.
    if (!_gliding)
        return;
    _gliding = false;
    _speed = 0;
    disconnect(_frames);
}

void ScrollMotion::onWheel(const WheelEvent& event)
{
    if (!_content)
        return;
    stop();
    const qreal before = position();
    moveTo(before + event.delta * WHEEL_LINE);
    // A wheel turn that moved this content is used up; one at an end goes on to the parents.
    if (position() != before)
        event.stopPropagation();
}

} // namespace stage
