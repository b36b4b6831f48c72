#include "stage/time/Clock.h"

#include <map>
#include <utility>

namespace stage {

struct ManualClock::Impl {
    std::int64_t now = 0;
    Handle lastHandle = 0;
    // Due time and handle: callbacks due at the same time run in the order they were made.
    std::map<std::pair<std::int64_t, Handle>, Callback> due;
    bool framesWanted = false;
    std::int64_t nextFrame = FRAME_MS;
};

ManualClock::ManualClock()
    : impl_(std::make_unique<Impl>())
{
}

ManualClock::~ManualClock() = default;

std::int64_t ManualClock::now() const
{
    return impl_->now;
}

Clock::Handle ManualClock::schedule(int delayMs, Callback callback)
{
    const Handle handle = ++impl_->lastHandle;
    impl_->due.emplace(std::pair {impl_->now + std::max(0, delayMs), handle}, std::move(callback));
    return handle;
}

void ManualClock::cancel(Handle handle)
{
    for (auto it = impl_->due.begin(); it != impl_->due.end(); ++it) {
        if (it->first.second == handle) {
            impl_->due.erase(it);
            return;
        }
    }
}

void ManualClock::advance(int ms)
{
    const std::int64_t end = impl_->now + std::max(0, ms);
    for (;;) {
        // The earliest of the next callback and the next frame that falls within `end`;
        // callbacks scheduled while advancing run too if they are due in time.
        const bool haveCallback = !impl_->due.empty() && impl_->due.begin()->first.first <= end;
        const bool haveFrame = impl_->framesWanted && impl_->nextFrame <= end;
        if (!haveCallback && !haveFrame)
            break;
        if (haveCallback && (!haveFrame || impl_->due.begin()->first.first <= impl_->nextFrame)) {
            auto node = impl_->due.extract(impl_->due.begin());
            impl_->now = node.key().first;
            node.mapped()();
        } else {
            impl_->now = impl_->nextFrame;
            impl_->nextFrame += FRAME_MS;
            emit frame();
        }
    }
    impl_->now = end;
}

void ManualClock::setFramesWanted(bool wanted)
{
    if (wanted && !impl_->framesWanted)
        impl_->nextFrame = impl_->now + FRAME_MS;
    impl_->framesWanted = wanted;
}

} // namespace stage
