#include "stage/time/Timer.h"

namespace stage {

Timer::Timer(int intervalMs, int repeatCount, QObject* parent)
    : QObject(parent)
    , interval_(std::max(0, intervalMs))
    , repeatCount_(std::max(0, repeatCount))
{
}

Timer::~Timer()
{
    stop();
}

void Timer::setInterval(int ms)
{
    interval_ = std::max(0, ms);
    if (running()) {
        stop();
        start();
    }
}

void Timer::setRepeatCount(int count)
{
    repeatCount_ = std::max(0, count);
    if (running() && repeatCount_ != 0 && currentCount_ >= repeatCount_)
        stop();
}

void Timer::start()
{
    if (running())
        return;
    if (repeatCount_ != 0 && currentCount_ >= repeatCount_)
        return;
    scheduleNext();
}

void Timer::stop()
{
    if (!running())
        return;
    clock_->cancel(handle_);
    handle_ = 0;
}

void Timer::reset()
{
    stop();
    currentCount_ = 0;
}

void Timer::scheduleNext()
{
    // The clock that holds the callback is the one it must be cancelled on, even if a test
    // installs another clock in between.
    clock_ = &Clock::instance();
    handle_ = clock_->schedule(interval_, [this] {
        handle_ = 0;
        ++currentCount_;
        const bool last = repeatCount_ != 0 && currentCount_ >= repeatCount_;
        if (!last)
            scheduleNext();
        // A handler may stop, reset or even restart the timer; the next tick is already
        // scheduled (or not) so that its choice wins.
        emit tick();
        if (last)
            emit completed();
    });
}

} // namespace stage
