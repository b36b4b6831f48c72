/*
 * Converts between a value and a distance along the track: thumbCentre() goes from value to place
 * for drawing, valueAt() from the finger's place to a value. Distances start at the thumb's centre
 * for the minimum, and along() hides the axis and its direction from the press and drag code. A
 * press settles the grip and starts the pointer watch, and the moves that follow feed userValue(),
 * the one method that runs the change handler. The setters store their value and, where the
 * picture depends on it, redraw.
 */
#include "stage/controls/Slider.h"

#include "stage/controls/Button.h"
#include "stage/controls/Theme.h"

#include <algorithm>
#include <cmath>

namespace stage {

namespace {

// Values made of steps such as 0.1 are kept free of binary noise (0.30000000000000004).
qreal tidy(qreal value)
{
    return std::round(value * 1e9) / 1e9;
}

} // namespace

Slider::Slider(ScrollDirection direction)
    : direction_(direction)
    , skin_(make<Node>())
    , thumb_(skin_->make<Node>())
{
    setMouseChildren(false);
    setButtonMode(true);
    connect(this, &Node::pressed, this, &Slider::press);
    connect(this, &Node::removedFromStage, this, &Slider::endDrag);
    redraw();
}

void Slider::setValue(qreal value)
{
    // A NaN would slip through the clamp, since its comparisons are all false, and end up in the
    // drawing coordinates.
    if (!std::isfinite(value))
        return;
    value = std::clamp(value, minimum_, maximum_);
    if (value == value_)
        return;
    value_ = value;
    redraw();
}

void Slider::setMinimum(qreal minimum)
{
    // Raising the minimum of a 0 to 10 slider to 20 gives the range 20 to 20, and the value
    // follows to 20.
    if (std::isfinite(minimum))
        setRange(minimum, std::max(minimum, maximum_));
}

void Slider::setMaximum(qreal maximum)
{
    if (std::isfinite(maximum))
        setRange(std::min(minimum_, maximum), maximum);
}

void Slider::setRange(qreal minimum, qreal maximum)
{
    if (!std::isfinite(minimum) || !std::isfinite(maximum))
        return;
    minimum_ = minimum;
    maximum_ = std::max(minimum, maximum);
    // A value pushed in by a narrower range is not remembered: 8 becomes 5 under a maximum of 5
    // and stays 5 when the range widens again.
    value_ = std::clamp(value_, minimum_, maximum_);
    redraw();
}

void Slider::setStep(qreal step)
{
    if (std::isfinite(step) && step >= 0)
        step_ = step;
}

void Slider::setEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    showEnabled(*this, *skin_, enabled);
    if (!enabled)
        endDrag();
}

void Slider::setSize(QSizeF size)
{
    if (!size.isValid() || size == size_)
        return;
    size_ = size;
    redraw();
}

void Slider::setThumbSize(QSizeF size)
{
    if (!size.isValid() || size == thumbSize_)
        return;
    thumbSize_ = size;
    redraw();
}

void Slider::setDirection(ScrollDirection direction)
{
    if (direction == direction_)
        return;
    // The grip offset of a running drag was measured along the old axis, so the drag cannot go on.
    endDrag();
    direction_ = direction;
    redraw();
}

qreal Slider::travel() const
{
    const qreal length = direction_ == ScrollDirection::Horizontal
        ? size_.width() - thumbSize_.width()
        : size_.height() - thumbSize_.height();
    // A slider 300 long with a thumb of 50 leaves 250 to travel. A thumb longer than the slider
    // leaves 0, which pins it to the start and makes valueAt() give the minimum.
    return std::max(0.0, length);
}

qreal Slider::along(const QPointF& local) const
{
    // Local y grows downwards but a vertical value grows upwards, so that distance is taken from
    // the bottom. With height 300 and a thumb 50 high, y = 275 gives 0 and y = 25 gives 250.
    return direction_ == ScrollDirection::Horizontal
        ? local.x() - thumbSize_.width() / 2
        : size_.height() - thumbSize_.height() / 2 - local.y();
}

QPointF Slider::thumbCentre() const
{
    const qreal span = maximum_ - minimum_;
    // Equal minimum and maximum would divide by zero; the thumb then rests at the start.
    const qreal fraction = span > 0 ? (value_ - minimum_) / span : 0;
    const qreal distance = fraction * travel();
    if (direction_ == ScrollDirection::Horizontal)
        return {thumbSize_.width() / 2 + distance, size_.height() / 2};
    return {size_.width() / 2, size_.height() - thumbSize_.height() / 2 - distance};
}

qreal Slider::valueAt(qreal distance) const
{
    const qreal fraction = travel() > 0 ? std::clamp(distance / travel(), 0.0, 1.0) : 0;
    const qreal raw = minimum_ + fraction * (maximum_ - minimum_);
    if (step_ <= 0)
        return raw;
    // Steps count from the minimum, not from zero: a range of 1 to 10 in steps of 4 offers 1, 5
    // and 9. With the default range, step and size, a distance of 130 out of 250 is 5.2 and
    // becomes 5. The clamp catches rounding that lands past the maximum.
    const qreal stepped = minimum_ + std::round((raw - minimum_) / step_) * step_;
    return tidy(std::clamp(stepped, minimum_, maximum_));
}

void Slider::press(const PointerEvent& event)
{
    Stage* onStage = stage();
    if (!enabled_ || !onStage || event.pointerId != 0)
        return;
    const QPointF local = event.localPos(this);
    const QPointF centre = thumbCentre();
    const QRectF thumb(centre - QPointF(thumbSize_.width(), thumbSize_.height()) / 2, thumbSize_);
    // A finger on the thumb keeps its grip; one on the track brings the thumb under it.
    const bool onThumb = thumb.contains(local);
    // The offset is subtracted again in drag(). Without it, a thumb gripped 10 units from its
    // centre would jump by those 10 on the first move.
    grabOffset_ = onThumb ? along(local) - along(centre) : 0;
    if (!onThumb)
        userValue(valueAt(along(local)));
    endDrag();
    dragging_ = true;
    watch_.start(
        onStage, [this](const PointerEvent& e) { drag(e); },
        [this](const PointerEvent& e) {
            // The lifting point still sets the value, so this must come before the drag ends.
            drag(e);
            endDrag();
        });
}

void Slider::drag(const PointerEvent& event)
{
    if (dragging_ && enabled_)
        userValue(valueAt(along(event.localPos(this)) - grabOffset_));
}

void Slider::endDrag()
{
    dragging_ = false;
    watch_.stop();
}

void Slider::userValue(qreal value)
{
    // Many pointer moves fall on the same step; they stop here, and the handler hears of a value
    // once.
    if (value == value_)
        return;
    value_ = value;
    // The value and the picture are up to date before the handler runs, so it can read the slider
    // or set another value.
    redraw();
    onChange_(value_);
}

void Slider::redraw()
{
    const bool horizontal = direction_ == ScrollDirection::Horizontal;
    const qreal cross = horizontal ? size_.height() : size_.width();
    // The track takes 30 % of the slider's cross size within limits: 64 gives 19.2, while 30 gives
    // 12 instead of 9.
    const qreal thickness = std::clamp(cross * 0.3, 12.0, 22.0);
    const QPointF centre = thumbCentre();
    // The track's ends lie half a thumb inside the slider, where the thumb's centre rests at the
    // minimum and maximum, so the filled part ends exactly under the thumb.
    const QPointF start = horizontal
        ? QPointF(thumbSize_.width() / 2, size_.height() / 2)
        : QPointF(size_.width() / 2, size_.height() - thumbSize_.height() / 2);
    const QPointF end = horizontal
        ? QPointF(size_.width() - thumbSize_.width() / 2, size_.height() / 2)
        : QPointF(size_.width() / 2, thumbSize_.height() / 2);

    // The track, and the part of it up to the thumb filled in, drawn as round-capped lines.
    Graphics& g = skin_->graphics();
    g.clear();
    g.lineStyle(thickness, theme::TRACK, 1, false, CapsStyle::Round);
    g.moveTo(start.x(), start.y());
    g.lineTo(end.x(), end.y());
    g.lineStyle(thickness, theme::FILLED, 1, false, CapsStyle::Round);
    g.moveTo(start.x(), start.y());
    g.lineTo(centre.x(), centre.y());
    g.lineStyle();

    const qreal w = thumbSize_.width(), h = thumbSize_.height();
    const qreal radius = std::min(theme::CORNER, std::min(w, h) / 2);
    Graphics& t = thumb_->graphics();
    t.clear();
    t.beginFill(theme::THUMB_RIM);
    t.drawRoundRect(0, 0, w, h, radius);
    t.endFill();
    t.beginFill(theme::THUMB);
    // The face is shorter than the shape beneath it by the rim's height, which leaves a strip of
    // the rim colour showing along the bottom.
    t.drawRoundRect(0, 0, w, h - theme::RIM, radius);
    t.endFill();
    // Three grip lines across the thumb's length say "hold here".
    t.lineStyle(4, 0xFFFFFF, 0.9, false, CapsStyle::Round);
    const qreal gx = w / 2, gy = (h - theme::RIM) / 2;
    for (int i = -1; i <= 1; ++i) {
        if (horizontal) {
            t.moveTo(gx + i * 9, gy - h * 0.18);
            t.lineTo(gx + i * 9, gy + h * 0.18);
        } else {
            t.moveTo(gx - w * 0.18, gy + i * 9);
            t.lineTo(gx + w * 0.18, gy + i * 9);
        }
    }
    t.lineStyle();
    // The thumb is drawn from its top left corner, so half its size is taken off to put its centre
    // on the value's place.
    thumb_->setPos(centre.x() - w / 2, centre.y() - h / 2);

    // The touch target covers the whole slider.
    drawTouchTarget(*this, QRectF(QPointF(), size_));
}

} // namespace stage
