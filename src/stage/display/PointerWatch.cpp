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
        moves_ = QObject::connect(stage, &Stage::pointerMovedAnywhere, std::move(onMove));
    if (onAdded)
        added_ = QObject::connect(stage, &Stage::pointerAddedAnywhere, std::move(onAdded));
    release_ = QObject::connect(stage, &Stage::pointerReleasedAnywhere,
        [this, onRelease = std::move(onRelease)](const PointerEvent& event) {
            stop();
            if (onRelease)
                onRelease(event);
        });
}

void PointerWatch::stop()
{
    QObject::disconnect(moves_);
    QObject::disconnect(release_);
    QObject::disconnect(added_);
}

bool PointerWatch::active() const
{
    return static_cast<bool>(release_);
}

} // namespace stage
