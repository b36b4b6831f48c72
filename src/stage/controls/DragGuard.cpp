/*
 * A press stores its place along the axis, and the pointer events that follow are measured against
 * it. The answer outlasts the release, so a click handler can still ask for it.
 */
#include "stage/controls/DragGuard.h"

#include <cmath>

namespace stage {

DragGuard::DragGuard(Node* watched, qreal threshold, ScrollDirection axis)
    : _watched(watched)
    , _dragThresh(threshold)
    , _axis(axis)
{
    if (!watched)
        return;
    connect(watched, &Node::pressed, this, [this](const PointerEvent& event) {
        Stage* stage = _watched ? _watched->stage() : nullptr;
        if (!stage)
            return;
        _dragY = along(event.stagePos);
        _isDragging = false;
        const auto measure = [this](const PointerEvent& e) { this->measure(e); };
        _watch.start(stage, measure, measure);
    });
}

qreal DragGuard::along(const QPointF& point) const
{
    return _axis == ScrollDirection::Vertical ? point.y() : point.x();
}

void DragGuard::measure(const PointerEvent& event)
{
    // With a threshold of 10, moving from 100 to 110 is still a tap and to 111 a drag. Moving back
    // does not clear the flag.
    if (std::abs(along(event.stagePos) - _dragY) > _dragThresh)
        _isDragging = true;
}

} // namespace stage
