#include "stage/time/RealClock.h"

#include <QTimerEvent>
#include <algorithm>

namespace stage {

RealClock::RealClock()
{
    elapsed_.start();
    frameTimer_.setTimerType(Qt::PreciseTimer);
    frameTimer_.setInterval(FRAME_MS);
    connect(&frameTimer_, &QTimer::timeout, this, &RealClock::onFrameTimer);
}

RealClock::~RealClock() = default;

std::int64_t RealClock::now() const
{
    return elapsed_.elapsed();
}

Clock::Handle RealClock::schedule(int delayMs, Callback callback)
{
    const int timerId = startTimer(std::max(0, delayMs), Qt::PreciseTimer);
    if (timerId == 0) {
        return 0;
    }
    const Handle handle = ++lastHandle_;
    byTimerId_.emplace(timerId, Pending {handle, std::move(callback)});
    timerIdByHandle_.emplace(handle, timerId);
    return handle;
}

void RealClock::cancel(Handle handle)
{
    const auto it = timerIdByHandle_.find(handle);
    if (it == timerIdByHandle_.end()) {
        return;
    }
    killTimer(it->second);
    byTimerId_.erase(it->second);
    timerIdByHandle_.erase(it);
}

void RealClock::timerEvent(QTimerEvent* event)
{
    const auto it = byTimerId_.find(event->timerId());
    if (it == byTimerId_.end()) {
        Clock::timerEvent(event);
        return;
    }
    killTimer(event->timerId());
    // Taken out before the call, so the callback may schedule or cancel freely.
    Callback callback = std::move(it->second.callback);
    timerIdByHandle_.erase(it->second.handle);
    byTimerId_.erase(it);
    callback();
}

void RealClock::setFramesWanted(bool wanted)
{
    if (wanted && !frameTimer_.isActive()) {
        frameTimer_.start();
    } else if (!wanted) {
        frameTimer_.stop();
    }
}

void RealClock::onFrameTimer()
{
    // A listener destroyed with its connection does not always pass through
    // disconnectNotify, so each tick checks that someone still listens.
    if (!hasFrameListeners()) {
        frameTimer_.stop();
        return;
    }
    emit frame();
}

} // namespace stage
