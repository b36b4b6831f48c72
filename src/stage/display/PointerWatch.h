// Follows the pointer over the whole stage for the length of one gesture: a control starts it
// on a press and hears every move and the release wherever the pointer goes, and another
// pointer (a second finger) coming down; the watch lets go of the stage by itself at the
// release, on stop(), or when the watch is destroyed. It is meant as a member of the node or
// object that owns the gesture, so that the watch can never outlive what its handlers touch.
//
//     press ──start(stage, onMove, onRelease, onAdded)──> watching ─┬─ move ──> onMove(event)
//                                                                   ├─ another pointer down
//                                                                   │    ──> onAdded(event)
//                                                                   └─ release ──> let go,
//                                                                        then onRelease(event)
#pragma once

#include <QMetaObject>
#include <functional>

namespace stage {

class Stage;
struct PointerEvent;

class PointerWatch {
public:
    using Handler = std::function<void(const PointerEvent&)>;

    PointerWatch() = default;
    ~PointerWatch() { stop(); }
    PointerWatch(const PointerWatch&) = delete;
    PointerWatch& operator=(const PointerWatch&) = delete;

    // Watches `stage` until the next release, replacing any watch already running (whose
    // handlers then hear nothing more). Any handler may be empty. The watch has let go
    // before onRelease runs, so onRelease may start a new watch or destroy the owner; it still
    // watches while onAdded runs, which may stop it. A null stage only stops the old watch.
    void start(Stage* stage, Handler onMove, Handler onRelease = {}, Handler onAdded = {});
    // Lets go without calling anything.
    void stop();
    // Whether a watch is running: started, and not yet released, stopped or left by a
    // destroyed stage.
    bool active() const;

private:
    QMetaObject::Connection _moves, _release, _added;
};

} // namespace stage
