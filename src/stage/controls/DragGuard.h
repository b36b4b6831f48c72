// Tells a tap from a drag on a list that scrolls under the finger: from a press on the watched
// node until the next press, the guard reports a drag once the pointer has travelled more than
// the threshold (strictly) along the list's axis, wherever on the stage it went. A tap on an
// item of the list then acts only while isDragging() is false. Owned by whoever owns the list.
#pragma once

#include "stage/controls/ScrollMotion.h"
#include "stage/display/PointerWatch.h"

#include <QObject>
#include <QPointer>

namespace stage {

class DragGuard : public QObject {
    Q_OBJECT
public:
    static constexpr qreal DRAG_THRESHOLD = 10;

    explicit DragGuard(Node* watched, qreal threshold = DRAG_THRESHOLD,
        ScrollDirection axis = ScrollDirection::Vertical);
    // Whether the pointer has travelled farther than the threshold since the last press.
    bool isDragging() const { return _isDragging; }

private:
    void measure(const PointerEvent& event);
    qreal along(const QPointF& point) const;

    QPointer<Node> _watched;
    qreal _dragThresh;
    ScrollDirection _axis;
    qreal _dragY = 0; // where the press was along the axis (y for the usual upright list)
    bool _isDragging = false;
    PointerWatch _watch;
};

} // namespace stage
