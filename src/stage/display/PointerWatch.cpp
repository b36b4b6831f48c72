#include "stage/display/PointerWatch.h"

#include "stage/display/Stage.h"

namespace stage {

// The handlers live in the connections' slot objects rather than in the watch: Qt keeps a slot
// object alive while it runs, so a handler that destroys the watch's owner still returns safely.
void PointerWatch::start(Stage* stage, Handler onMove, Handler onRelease, Handler onAdded)
{
    stop();
    if (!stage)
        return;
    if (onMove)
        _moves = QObject::connect(stage, &Stage::pointerMovedAnywhere, std::move(onMove));
    if (onAdded)
        _added = QObject::connect(stage, &Stage::pointerAddedAnywhere, std::move(onAdded));
    _release = QObject::connect(stage, &Stage::pointerReleasedAnywhere,
        [this, onRelease = std::move(onRelease)](const PointerEvent& event) {
            stop();
            if (onRelease)
                onRelease(event);
        });
}

void PointerWatch::stop()
{
    QObject::disconnect(_moves);
    QObject::disconnect(_release);
    QObject::disconnect(_added);
}

bool PointerWatch::active() const
{
    return static_cast<bool>(_release);
}

} // namespace stage
