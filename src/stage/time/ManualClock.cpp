/*
 * Simulates time for tests with a queue of callbacks ordered by due time and a fixed grid of
 * frames. Scheduling and cancelling only edit the queue; callbacks and frames run inside
 * advance(), on its caller's stack, and see now() at their exact moment.
 */
#include "stage/time/Clock.h"

#include <algorithm>
#include <map>
#include <utility>

namespace stage {

struct ManualClock::Impl {
    std::int64_t now = 0;
    Handle lastHandle = 0;
    bool framesWanted = false;
    // Keyed by (due time, handle): handles grow, so equal times keep scheduling order.
    std::map<std::pair<std::int64_t, Handle>, Callback> pending;
};

ManualClock::ManualClock()
    : _impl(std::make_unique<Impl>())
{
}

ManualClock::~ManualClock()
{
    // Another clock may have been installed since, and that one must stay.
    if (&Clock::instance() == this) {
        Clock::setInstance(nullptr);
    }
}

std::int64_t ManualClock::now() const
{
    return _impl->now;
}

Clock::Handle ManualClock::schedule(int delayMs, Callback callback)
{
    // Incremented before use, so the first handle is 1 and 0 stays invalid.
    const Handle handle = ++_impl->lastHandle;
    // A delay of 0 or less is due at once but still waits for the next advance(), for which even
    // advance(0) will do.
    _impl->pending.emplace(
        std::pair {_impl->now + std::max(0, delayMs), handle}, std::move(callback));
    return handle;
}

void ManualClock::cancel(Handle handle)
{
    auto& pending = _impl->pending;
    // The map is sorted by time first, so a handle has to be searched for; one that has already
    // run is not found and nothing happens.
    const auto it = std::find_if(pending.begin(), pending.end(),
        [handle](const auto& entry) { return entry.first.second == handle; });
    if (it != pending.end()) {
        pending.erase(it);
    }
}

void ManualClock::advance(int ms)
{
    const std::int64_t end = _impl->now + std::max(0, ms);
    // The first frame boundary strictly after the current time.
    std::int64_t nextFrame = (_impl->now / FRAME_MS + 1) * FRAME_MS;
    // Each pass runs the earliest event left: advance(40) from 0 with a callback due at 20 gives a
    // frame at 16, the callback, a frame at 32, and ends at 40.
    while (true) {
        auto& pending = _impl->pending;
        const bool callbackDue = !pending.empty() && pending.begin()->first.first <= end;
        const std::int64_t callbackTime = callbackDue ? pending.begin()->first.first : end + 1;
        if (callbackDue && callbackTime <= nextFrame) {
            _impl->now = callbackTime;
            // Taken out of the queue before the call, so the callback may schedule or cancel
            // freely.
            Callback callback = std::move(pending.begin()->second);
            pending.erase(pending.begin());
            callback();
        } else if (nextFrame <= end) {
            _impl->now = nextFrame;
            nextFrame += FRAME_MS;
            if (hasFrameListeners()) {
                emit frame();
            } else {
                _impl->framesWanted = false;
            }
        } else {
            break;
        }
    }
    _impl->now = end;
}

bool ManualClock::framesWanted() const
{
    return _impl->framesWanted && hasFrameListeners();
}

void ManualClock::setFramesWanted(bool wanted)
{
    _impl->framesWanted = wanted;
}

} // namespace stage
