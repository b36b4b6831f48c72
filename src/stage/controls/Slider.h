// A slider: a value between a minimum and a maximum in steps, shown by a thumb on a track,
// horizontal (the value grows to the right) or vertical (it grows upwards). Dragging the thumb,
// or pressing the track and dragging on, moves the value in steps and runs the change handler
// on every new value; setting the value, range, step, size or direction from code runs
// nothing. Owned by its parent node.
#pragma once

#include "stage/controls/Handler.h"
#include "stage/controls/ScrollMotion.h"
#include "stage/display/Node.h"
#include "stage/display/PointerWatch.h"

namespace stage {

class Slider : public Node {
    Q_OBJECT
public:
    explicit Slider(ScrollDirection direction = ScrollDirection::Horizontal);

    // Runs with the new value each time the user moves it to another step.
    Handler<qreal>& onChange() { return _onChange; }

    qreal value() const { return _value; }
    // Held within the range; not rounded to a step, so a slider can show any value.
    void setValue(qreal value);
    qreal minimum() const { return _minimum; }
    qreal maximum() const { return _maximum; }
    // A minimum above the maximum lifts the maximum to it, and the other way round; the value
    // is held within the new range. Values that are not finite are ignored.
    void setMinimum(qreal minimum);
    void setMaximum(qreal maximum);
    void setRange(qreal minimum, qreal maximum);
    // The user's values are minimum + k · step; 0 lets them take any value. Negative and
    // non-finite steps are ignored.
    qreal step() const { return _step; }
    void setStep(qreal step);

    bool enabled() const { return _enabled; }
    // A disabled slider shows at 50 % opacity and ignores the pointer.
    void setEnabled(bool enabled);

    QSizeF size() const { return _size; }
    void setSize(QSizeF size);
    QSizeF thumbSize() const { return _thumbSize; }
    void setThumbSize(QSizeF size);
    ScrollDirection direction() const { return _direction; }
    void setDirection(ScrollDirection direction);

    // The thumb's centre for the current value, in the slider's coordinates.
    QPointF thumbCentre() const;
    bool dragging() const { return _dragging; }

private:
    // The length along which the thumb's centre travels, and where it starts.
    qreal travel() const;
    qreal along(const QPointF& local) const;
    qreal valueAt(qreal along) const;
    void press(const PointerEvent& event);
    void drag(const PointerEvent& event);
    void endDrag();
    void userValue(qreal value);
    void redraw();

    qreal _value = 0, _minimum = 0, _maximum = 10, _step = 1;
    QSizeF _size {300, 64};
    QSizeF _thumbSize {50, 64};
    ScrollDirection _direction;
    bool _enabled = true;
    bool _dragging = false;
    qreal _grabOffset = 0; // from the thumb's centre to the finger, along the track
    Node* _skin;
    Node* _thumb;
    Handler<qreal> _onChange;
    PointerWatch _watch;
};

} // namespace stage
