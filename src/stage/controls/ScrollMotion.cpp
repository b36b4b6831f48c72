/*
 * Turns presses, pointer moves and wheel turns into one coordinate of the content. A press notes
 * where the pointer and the content are, drags place the content relative to those notes, and the
 * release takes a speed from the recent samples and may hand over to step(), which runs on clock
 * frames until stop() disconnects it. Every movement goes through moveTo(), which asks for the
 * range afresh. A drag and a glide exclude each other: a press stops the glide, and a release ends
 * the drag before one starts.
 */
#include "stage/controls/ScrollMotion.h"

#include "stage/time/Clock.h"

#include <algorithm>
#include <cmath>

namespace stage {

ScrollMotion::ScrollMotion(Node* handle, Node* content, ScrollDirection direction, Range range)
    : handle_(handle)
    , content_(content)
    , direction_(direction)
    , range_(std::move(range))
{
    // Without a handle nothing is connected, and the content moves through scrollTo() alone.
    if (!handle)
        return;
    connect(handle, &Node::pressed, this, &ScrollMotion::press);
    connect(handle, &Node::wheel, this, &ScrollMotion::onWheel);
    connect(handle, &Node::removedFromStage, this, [this] {
        endDrag();
        stop();
    });
}

void ScrollMotion::setDirection(ScrollDirection direction)
{
    if (direction == direction_)
        return;
    // The start values and samples of a drag, and the speed of a glide, belong to the old axis and
    // mean nothing on the new one.
    endDrag();
    stop();
    direction_ = direction;
}

qreal ScrollMotion::position() const
{
    if (!content_)
        return 0;
    return direction_ == ScrollDirection::Vertical ? content_->y() : content_->x();
}

void ScrollMotion::moveTo(qreal position)
{
    if (!content_)
        return;
    const auto [low, high] = range_();
    // Content shorter than its window can give a low above the high, and std::clamp needs ordered
    // bounds. A range of (40, 0) is treated as (0, 0), so the content stays at its start.
    position = std::clamp(position, std::min(low, high), high);
    if (direction_ == ScrollDirection::Vertical)
        content_->setY(position);
    else
        content_->setX(position);
}

void ScrollMotion::scrollTo(qreal position)
{
    stop();
    moveTo(position);
}

qreal ScrollMotion::pointerAt(const PointerEvent& event) const
{
    // The content's parent stays put while the content scrolls. Measured inside the content
    // itself, the pointer's reading would shift with each move it causes.
    const Node* space = content_ ? content_->parentNode() : nullptr;
    const QPointF point = space ? space->globalToLocal(event.stagePos) : event.stagePos;
    return direction_ == ScrollDirection::Vertical ? point.y() : point.x();
}

void ScrollMotion::record(qreal pointer)
{
    const std::int64_t now = Clock::instance().now();
    samples_.push_back({now, pointer});
    // Two samples are kept however old the first is, so that a speed can still be taken: times 0,
    // 10, 20 and 400 leave 20 and 400.
    while (samples_.size() > 2 && now - samples_.front().time > FLICK_WINDOW_MS)
        samples_.pop_front();
}

void ScrollMotion::press(const PointerEvent& event)
{
    Stage* stage = handle_ ? handle_->stage() : nullptr;
    if (!stage || !content_ || event.pointerId != 0)
        return;
    // The glide must end before the start position is read, so a touch catches the content where
    // it is.
    stop();
    endDrag();
    dragging_ = true;
    startPointer_ = pointerAt(event);
    startPosition_ = position();
    samples_.clear();
    record(startPointer_);
    watch_.start(
        stage, [this](const PointerEvent& e) { drag(e); },
        [this](const PointerEvent& e) { release(e); });
}

void ScrollMotion::drag(const PointerEvent& event)
{
    if (!dragging_)
        return;
    const qreal pointer = pointerAt(event);
    record(pointer);
    // Counting from the start of the drag, not from the last move, keeps finger and content
    // together: after pulling 50 units past an end, the finger must come back those 50 before the
    // content moves again.
    moveTo(startPosition_ + pointer - startPointer_);
}

void ScrollMotion::endDrag()
{
    dragging_ = false;
    watch_.stop();
}

void ScrollMotion::release(const PointerEvent& event)
{
    if (!dragging_)
        return;
    // The lifting point counts as a last move, which also guarantees a sample for the speed below.
    drag(event);
    endDrag();
    const Sample& first = samples_.front();
    const Sample& last = samples_.back();
    const auto elapsed = static_cast<qreal>(last.time - first.time);
    // Only the moves of the last FLICK_WINDOW_MS count, so a finger that rested before lifting
    // throws little or nothing.
    if (elapsed <= 0)
        return;
    // A finger that goes from 300 to 240 in 50 ms gives -1.2 units per ms; the sign is the
    // direction of the glide.
    const qreal speed = (last.pointer - first.pointer) / elapsed;
    const auto [low, high] = range_();
    const qreal at = position();
    const bool atEnd = (speed > 0 && at >= high) || (speed < 0 && at <= std::min(low, high));
    if (std::abs(speed) < MIN_GLIDE_SPEED || atEnd)
        return;
    speed_ = speed;
    gliding_ = true;
    lastFrame_ = Clock::instance().now();
    frames_ = connect(&Clock::instance(), &Clock::frame, this, &ScrollMotion::step);
}

void ScrollMotion::step()
{
    const std::int64_t now = Clock::instance().now();
    const auto dt = static_cast<qreal>(now - lastFrame_);
    lastFrame_ = now;
    if (dt <= 0)
        return;
    // The exact distance of an exponentially slowing glide over dt, so that frame timing does
    // not change where it ends.
    const qreal decay = std::exp(-dt / GLIDE_TIME_MS);
    // This is the integral of the decaying speed over dt: from 1 unit per ms, a 16 ms frame moves
    // about 15.6 units and leaves a speed near 0.95.
    const qreal target = position() + speed_ * GLIDE_TIME_MS * (1 - decay);
    speed_ *= decay;
    moveTo(target);
    const auto [low, high] = range_();
    const qreal at = position();
    const bool hitEnd = (speed_ > 0 && at >= high) || (speed_ < 0 && at <= std::min(low, high));
    if (hitEnd || std::abs(speed_) < MIN_GLIDE_SPEED || !content_)
        stop();
}

void ScrollMotion::stop()
{
    if (!gliding_)
        return;
    gliding_ = false;
    speed_ = 0;
    disconnect(frames_);
}

void ScrollMotion::onWheel(const WheelEvent& event)
{
    if (!content_)
        return;
    stop();
    // The position is compared after clamping, so a turn that asks to go past an end counts as
    // movement just when the content really moved.
    const qreal before = position();
    moveTo(before + event.delta * WHEEL_LINE);
    // A wheel turn that moved this content is used up; one at an end goes on to the parents.
    if (position() != before)
        event.stopPropagation();
}

} // namespace stage
