#include "stage/time/RealClock.h"

#include <QTimerEvent>
#include <algorithm>

namespace stage {

RealClock::RealClock()
{
    _elapsed.start();
    _frameTimer.setTimerType(Qt::PreciseTimer);
    _frameTimer.setInterval(FRAME_MS);
    connect(&_frameTimer, &QTimer::timeout, this, &RealClock::onFrameTimer);
}

RealClock::~RealClock() = default;

std::int64_t RealClock::now() const
{
    return _elapsed.elapsed();
}

Clock::Handle RealClock::schedule(int delayMs, Callback callback)
{
    const int timerId = startTimer(std::max(0, delayMs), Qt::PreciseTimer);
    if (timerId == 0) {
        return 0;
    }
    const Handle handle = ++_lastHandle;
    _byTimerId.emplace(timerId, Pending {handle, std::move(callback)});
    _timerIdByHandle.emplace(handle, timerId);
    return handle;
}

void RealClock::cancel(Handle handle)
{
    const auto it = _timerIdByHandle.find(handle);
    if (it == _timerIdByHandle.end()) {
        return;
    }
    killTimer(it->second);
    _byTimerId.erase(it->second);
    _timerIdByHandle.erase(it);
}

void RealClock::timerEvent(QTimerEvent* event)
{
    const auto it = _byTimerId.find(event->timerId());
    if (it == _byTimerId.end()) {
        Clock::timerEvent(event);
        return;
    }
    killTimer(event->timerId());
    // Taken out before the call, so the callback may schedule or cancel freely.
    Callback callback = std::move(it->second.callback);
    _timerIdByHandle.erase(it->second.handle);
    _byTimerId.erase(it);
    callback();
}

void RealClock::setFramesWanted(bool wanted)
{
    if (wanted && !_frameTimer.isActive()) {
        _frameTimer.start();
    } else if (!wanted) {
        _frameTimer.stop();
    }
}

void RealClock::onFrameTimer()
{
    // A listener destroyed with its connection does not always pass through
    // disconnectNotify, so each tick checks that someone still listens.
    if (!hasFrameListeners()) {
        _frameTimer.stop();
        return;
    }
    emit frame();
}

} // namespace stage
