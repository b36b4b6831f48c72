/*
 * Turns presses and drags into a value within a range, and draws the track and thumb that show it.
 * A pointer position becomes a distance along the track, then a fraction of the thumb's travel,
 * then a value; thumbCentre() does the reverse for drawing. Setters store their change without
 * calling the handler, while pointer input goes through userValue(), which does call it. A press
 * starts the pointer watch that feeds drag(), and endDrag() stops it.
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

// The class declares _skin before _thumb, so the skin exists by the time the thumb is made as its
// child.
Slider::Slider(ScrollDirection direction)
    : _direction(direction)
    , _skin(make<Node>())
    , _thumb(_skin->make<Node>())
{
    setMouseChildren(false);
    setButtonMode(true);
    connect(this, &Node::pressed, this, &Slider::press);
    connect(this, &Node::removedFromStage, this, &Slider::endDrag);
    redraw();
}

void Slider::setValue(qreal value)
{
    // NaN would pass through std::clamp unchanged and spoil the thumb's position.
    if (!std::isfinite(value))
        return;
    value = std::clamp(value, _minimum, _maximum);
    if (value == _value)
        return;
    _value = value;
    redraw();
}

void Slider::setMinimum(qreal minimum)
{
    if (std::isfinite(minimum))
        setRange(minimum, std::max(minimum, _maximum));
}

void Slider::setMaximum(qreal maximum)
{
    if (std::isfinite(maximum))
        setRange(std::min(_minimum, maximum), maximum);
}

void Slider::setRange(qreal minimum, qreal maximum)
{
    if (!std::isfinite(minimum) || !std::isfinite(maximum))
        return;
    _minimum = minimum;
    // A reversed pair collapses onto its minimum: (5, 2) becomes 5 to 5. This keeps the bounds in
    // the order std::clamp requires.
    _maximum = std::max(minimum, maximum);
    _value = std::clamp(_value, _minimum, _maximum);
    redraw();
}

void Slider::setStep(qreal step)
{
    // The current value stays as it is; a new step counts from the user's next move.
    if (std::isfinite(step) && step >= 0)
        _step = step;
}

void Slider::setEnabled(bool enabled)
{
    if (enabled == _enabled)
        return;
    _enabled = enabled;
    showEnabled(*this, *_skin, enabled);
    if (!enabled)
        endDrag();
}

void Slider::setSize(QSizeF size)
{
    if (!size.isValid() || size == _size)
        return;
    _size = size;
    redraw();
}

void Slider::setThumbSize(QSizeF size)
{
    if (!size.isValid() || size == _thumbSize)
        return;
    _thumbSize = size;
    redraw();
}

void Slider::setDirection(ScrollDirection direction)
{
    if (direction == _direction)
        return;
    // _grabOffset was measured along the old axis and means nothing on the new one.
    endDrag();
    _direction = direction;
    redraw();
}

// The thumb stays inside the slider, so its centre covers the length less one thumb: 300 - 50 =
// 250 by default. A thumb longer than the slider gives 0, not a negative length.
qreal Slider::travel() const
{
    const qreal length = _direction == ScrollDirection::Horizontal
        ? _size.width() - _thumbSize.width()
        : _size.height() - _thumbSize.height();
    return std::max(0.0, length);
}

// Distance of a point from where the thumb's centre stands at the minimum. The vertical case
// subtracts from the bottom because y grows downwards while the value grows upwards.
qreal Slider::along(const QPointF& local) const
{
    return _direction == ScrollDirection::Horizontal
        ? local.x() - _thumbSize.width() / 2
        : _size.height() - _thumbSize.height() / 2 - local.y();
}

QPointF Slider::thumbCentre() const
{
    const qreal span = _maximum - _minimum;
    // An empty range would divide by zero; its thumb rests at the start. By default, value 4 of 0
    // to 10 gives 0.4 · 250 = 100, so the centre is at x = 125.
    const qreal fraction = span > 0 ? (_value - _minimum) / span : 0;
    const qreal distance = fraction * travel();
    if (_direction == ScrollDirection::Horizontal)
        return {_thumbSize.width() / 2 + distance, _size.height() / 2};
    return {_size.width() / 2, _size.height() - _thumbSize.height() / 2 - distance};
}

// Distances beyond either end are clamped, so a finger may leave the track. By default, distance
// 110 gives 0.44, raw 4.4 and, with step 1, the value 4.
qreal Slider::valueAt(qreal distance) const
{
    const qreal fraction = travel() > 0 ? std::clamp(distance / travel(), 0.0, 1.0) : 0;
    const qreal raw = _minimum + fraction * (_maximum - _minimum);
    if (_step <= 0)
        return raw;
    // Steps count from the minimum, not from zero. Rounding can overshoot: with 0 to 10 and step
    // 4, raw 10 rounds to 12 and is clamped back to 10.
    const qreal stepped = _minimum + std::round((raw - _minimum) / _step) * _step;
    return tidy(std::clamp(stepped, _minimum, _maximum));
}

void Slider::press(const PointerEvent& event)
{
    Stage* onStage = stage();
    if (!_enabled || !onStage || event.pointerId != 0)
        return;
    const QPointF local = event.localPos(this);
    const QPointF centre = thumbCentre();
    const QRectF thumb(centre - QPointF(_thumbSize.width(), _thumbSize.height()) / 2, _thumbSize);
    // A finger on the thumb keeps its grip; one on the track brings the thumb under it.
    const bool onThumb = thumb.contains(local);
    // With the thumb's centre at x = 125, a press at 140 stores 15; drag() subtracts it, so the
    // thumb does not jump to centre itself on the finger.
    _grabOffset = onThumb ? along(local) - along(centre) : 0;
    if (!onThumb)
        userValue(valueAt(along(local)));
    endDrag();
    _dragging = true;
    _watch.start(
        onStage, [this](const PointerEvent& e) { drag(e); },
        [this](const PointerEvent& e) {
            // The release position counts as a last move before the drag closes.
            drag(e);
            endDrag();
        });
}

void Slider::drag(const PointerEvent& event)
{
    if (_dragging && _enabled)
        userValue(valueAt(along(event.localPos(this)) - _grabOffset));
}

void Slider::endDrag()
{
    _dragging = false;
    _watch.stop();
}

// The new value is stored and drawn before the handler runs, so a handler that reads value() sees
// it. Moves that stay within one step end at the comparison and report nothing.
void Slider::userValue(qreal value)
{
    if (value == _value)
        return;
    _value = value;
    redraw();
    _onChange(_value);
}

void Slider::redraw()
{
    const bool horizontal = _direction == ScrollDirection::Horizontal;
    const qreal cross = horizontal ? _size.height() : _size.width();
    const qreal thickness = std::clamp(cross * 0.3, 12.0, 22.0);
    const QPointF centre = thumbCentre();
    // The track runs between the two extreme positions of the thumb's centre, half a thumb in from
    // each edge, so the filled part ends exactly under the thumb.
    const QPointF start = horizontal
        ? QPointF(_thumbSize.width() / 2, _size.height() / 2)
        : QPointF(_size.width() / 2, _size.height() - _thumbSize.height() / 2);
    const QPointF end = horizontal
        ? QPointF(_size.width() - _thumbSize.width() / 2, _size.height() / 2)
        : QPointF(_size.width() / 2, _thumbSize.height() / 2);

    // The track, and the part of it up to the thumb filled in, drawn as round-capped lines.
    Graphics& g = _skin->graphics();
    g.clear();
    g.lineStyle(thickness, theme::TRACK, 1, false, CapsStyle::Round);
    g.moveTo(start.x(), start.y());
    g.lineTo(end.x(), end.y());
    g.lineStyle(thickness, theme::FILLED, 1, false, CapsStyle::Round);
    g.moveTo(start.x(), start.y());
    g.lineTo(centre.x(), centre.y());
    g.lineStyle();

    const qreal w = _thumbSize.width(), h = _thumbSize.height();
    // Half the shorter side caps the radius, so a small thumb does not get corners larger than
    // itself.
    const qreal radius = std::min(theme::CORNER, std::min(w, h) / 2);
    Graphics& t = _thumb->graphics();
    t.clear();
    t.beginFill(theme::THUMB_RIM);
    t.drawRoundRect(0, 0, w, h, radius);
    t.endFill();
    t.beginFill(theme::THUMB);
    // The face is shorter than the plate beneath by theme::RIM, which leaves the darker rim
    // showing along the bottom edge.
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
    // The thumb is drawn from its own origin, so it is placed by its top left corner, half its
    // size back from the centre.
    _thumb->setPos(centre.x() - w / 2, centre.y() - h / 2);

    // The touch target covers the whole slider.
    drawTouchTarget(*this, QRectF(QPointF(), _size));
}

} // namespace stage
