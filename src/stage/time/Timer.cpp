#include "stage/time/Timer.h"

#include <algorithm>

namespace stage {

Timer::Timer(int intervalMs, int repeatCount, QObject* parent)
    : QObject(parent)
    , interval_(std::max(MIN_INTERVAL_MS, intervalMs))
    , repeatCount_(std::max(0, repeatCount))
{
}

Timer::~Timer()
{
    stop();
}

void Timer::setInterval(int ms)
{
    interval_ = std::max(MIN_INTERVAL_MS, ms);
    if (running()) {
        stop();
        scheduleNext();
    }
}

void Timer::setRepeatCount(int count)
{
    repeatCount_ = std::max(0, count);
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
    if (handle_ != 0 && clock_) {
        clock_->cancel(handle_);
    }
    handle_ = 0;
}

void Timer::reset()
{
    stop();
    currentCount_ = 0;
}

void Timer::scheduleNext()
{
    clock_ = &Clock::instance();
    handle_ = clock_->schedule(interval_, [this] { fire(); });
}

void Timer::fire()
{
    handle_ = 0;
    ++currentCount_;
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
