// The motion of scrolled content along one axis, shared by the touch scroll container and the
// touch scroll area: a press on the handle node starts a drag that the content follows, a
// flick keeps it gliding and slowing down until it stops, either end stops it at once, and the
// mouse wheel over the handle moves it by lines. Frames and time come from Clock::instance(),
// so tests step a glide exactly. The scroller that drives it owns it.
//
// Positions are the content's x or y in its parent's coordinates; `range` gives the lowest and
// highest allowed (the highest is the unscrolled start, the lowest shows the content's far end).
#pragma once

#include "stage/display/Node.h"
#include "stage/display/PointerWatch.h"

#include <QPointer>
#include <cstdint>
#include <deque>
#include <functional>
#include <utility>

namespace stage {

enum class ScrollDirection { Vertical, Horizontal };

class ScrollMotion : public QObject {
    Q_OBJECT
public:
    using Range = std::function<std::pair<qreal, qreal>()>;

    // How a glide slows down: its speed falls by a factor e every GLIDE_TIME_MS.
    static constexpr qreal GLIDE_TIME_MS = 325;
    // A release slower than this (units per ms) does not glide, and a glide ends below it.
    static constexpr qreal MIN_GLIDE_SPEED = 0.1;
    // Only the finger's moves of this last span count towards the speed of a flick.
    static constexpr int FLICK_WINDOW_MS = 100;
    // One line of the wheel, in units; a common wheel's notch is three lines.
    static constexpr qreal WHEEL_LINE = 30;

    // Presses and wheel turns on `handle` (or its children) move `content`. Neither is owned.
    ScrollMotion(Node* handle, Node* content, ScrollDirection direction, Range range);

    ScrollDirection direction() const { return _direction; }
    void setDirection(ScrollDirection direction);
    // The content's position on the axis.
    qreal position() const;
    // Puts the content at `position`, held within the range; a glide stops.
    void scrollTo(qreal position);
    // Stops a glide where it is.
    void stop();
    bool dragging() const { return _dragging; }
    bool gliding() const { return _gliding; }

private:
    struct Sample {
        std::int64_t time;
        qreal pointer;
    };
    void press(const PointerEvent& event);
    void drag(const PointerEvent& event);
    void release(const PointerEvent& event);
    void onWheel(const WheelEvent& event);
    // The pointer's coordinate on the axis, in the content's parent's coordinates.
    qreal pointerAt(const PointerEvent& event) const;
    void moveTo(qreal position);
    void record(qreal pointer);
    void step();
    void endDrag();

    QPointer<Node> _handle;
    QPointer<Node> _content;
    ScrollDirection _direction;
    Range _range;
    bool _dragging = false;
    bool _gliding = false;
    qreal _startPointer = 0;
    qreal _startPosition = 0;
    std::deque<Sample> _samples;
    qreal _speed = 0; // units per ms, while gliding
    std::int64_t _lastFrame = 0;
    QMetaObject::Connection _frames;
    PointerWatch _watch;
};

} // namespace stage
