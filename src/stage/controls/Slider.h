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
    Handler<qreal>& onChange() { return onChange_; }

    qreal value() const { return value_; }
    // Held within the range; not rounded to a step, so a slider can show any value.
    void setValue(qreal value);
    qreal minimum() const { return minimum_; }
    qreal maximum() const { return maximum_; }
    // A minimum above the maximum lifts the maximum to it, and the other way round; the value
    // is held within the new range. Values that are not finite are ignored.
    void setMinimum(qreal minimum);
    void setMaximum(qreal maximum);
    void setRange(qreal minimum, qreal maximum);
    // The user's values are minimum + k · step; 0 lets them take any value. Negative and
    // non-finite steps are ignored.
    qreal step() const { return step_; }
    void setStep(qreal step);

    bool enabled() const { return enabled_; }
    // A disabled slider shows at 50 % opacity and ignores the pointer.
    void setEnabled(bool enabled);

    QSizeF size() const { return size_; }
    void setSize(QSizeF size);
    QSizeF thumbSize() const { return thumbSize_; }
    void setThumbSize(QSizeF size);
    ScrollDirection direction() const { return direction_; }
    void setDirection(ScrollDirection direction);

    // The thumb's centre for the current value, in the slider's coordinates.
    QPointF thumbCentre() const;
    bool dragging() const { return dragging_; }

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

    qreal value_ = 0, minimum_ = 0, maximum_ = 10, step_ = 1;
    QSizeF size_ {300, 64};
    QSizeF thumbSize_ {50, 64};
    ScrollDirection direction_;
    bool enabled_ = true;
    bool dragging_ = false;
    qreal grabOffset_ = 0; // from the thumb's centre to the finger, along the track
    Node* skin_;
    Node* thumb_;
    Handler<qreal> onChange_;
    PointerWatch watch_;
};

} // namespace stage
