#include "stage/time/Timer.h"

#include <algorithm>

namespace stage {

Timer::Timer(int intervalMs, int repeatCount, QObject* parent)
    : QObject(parent)
    , _interval(std::max(MIN_INTERVAL_MS, intervalMs))
    , _repeatCount(std::max(0, repeatCount))
{
}

Timer::~Timer()
{
    stop();
}

void Timer::setInterval(int ms)
{
    _interval = std::max(MIN_INTERVAL_MS, ms);
    if (running()) {
        stop();
        scheduleNext();
    }
}

void Timer::setRepeatCount(int count)
{
    _repeatCount = std::max(0, count);
    // A running timer that has already ticked that often stops without another tick.
    if (done()) {
        stop();
    }
}

void Timer::start()
{
    if (running()) {
        return;
    }
    if (done()) {
        return;
    }
    scheduleNext();
}

void Timer::stop()
{
    if (_handle != 0 && _clock) {
        _clock->cancel(_handle);
    }
    _handle = 0;
}

void Timer::reset()
{
    stop();
    _currentCount = 0;
}

void Timer::scheduleNext()
{
    _clock = &Clock::instance();
    _handle = _clock->schedule(_interval, [this] { fire(); });
}

void Timer::fire()
{
    _handle = 0;
    ++_currentCount;
    const bool last = done();
    // The next interval is booked before the tick, so a tick handler can stop or reset it.
    if (!last) {
        scheduleNext();
    }
    QPointer<Timer> self(this);
    emit tick();
    if (last && self) {
        emit completed();
    }
}

} // namespace stage
