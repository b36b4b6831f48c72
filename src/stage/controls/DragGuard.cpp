/*
 * Measures how far a press on the watched node travels along one axis. A press on a stage records
 * the start and clears the flag; the stage watch then feeds measure(), which can set the flag but
 * does not clear it, so the answer is still there after the release.
 */
#include "stage/controls/DragGuard.h"

#include <cmath>

namespace stage {

DragGuard::DragGuard(Node* watched, qreal threshold, ScrollDirection axis)
    : watched_(watched)
    , threshold_(threshold)
    , axis_(axis)
{
    if (!watched)
        return;
    connect(watched, &Node::pressed, this, [this](const PointerEvent& event) {
        Stage* stage = watched_ ? watched_->stage() : nullptr;
        if (!stage)
            return;
        start_ = along(event.stagePos);
        dragged_ = false;
        const auto measure = [this](const PointerEvent& e) { this->measure(e); };
        // The release is measured as well, so a quick flick counts even without a move before it.
        watch_.start(stage, measure, measure);
    });
}

qreal DragGuard::along(const QPointF& point) const
{
    return axis_ == ScrollDirection::Vertical ? point.y() : point.x();
}

void DragGuard::measure(const PointerEvent& event)
{
    // With a threshold of 10, a travel of 10 is still a tap and 11 is a drag, even if the finger
    // comes back.
    if (std::abs(along(event.stagePos) - start_) > threshold_)
        dragged_ = true;
}

} // namespace stage
