#include "stage/time/Clock.h"

#include <QElapsedTimer>
#include <QMetaMethod>
#include <QTimer>
#include <unordered_map>

namespace stage {

namespace {

// The app's clock: Qt timers on the event thread, and a precise 16 ms timer for frames that
// runs only while something listens, so an idle app does not wake up sixty times a second.
class RealClock : public Clock {
public:
    RealClock()
    {
        elapsed_.start();
        frameTimer_.setTimerType(Qt::PreciseTimer);
        frameTimer_.setInterval(16);
        QObject::connect(&frameTimer_, &QTimer::timeout, this, &Clock::frame);
    }

    std::int64_t now() const override { return elapsed_.elapsed(); }

    Handle schedule(int delayMs, Callback callback) override
    {
        const Handle handle = ++lastHandle_;
        auto* timer = new QTimer(this); // owned by this clock until it fires or is cancelled
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer, &QTimer::timeout, this, [this, handle, cb = std::move(callback)] {
            release(handle);
            cb();
        });
        timers_.emplace(handle, timer);
        timer->start(std::max(0, delayMs));
        return handle;
    }

    void cancel(Handle handle) override { release(handle); }

protected:
    void setFramesWanted(bool wanted) override
    {
        if (wanted)
            frameTimer_.start();
        else
            frameTimer_.stop();
    }

private:
    void release(Handle handle)
    {
        const auto it = timers_.find(handle);
        if (it == timers_.end())
            return;
        it->second->stop();
        it->second->deleteLater();
        timers_.erase(it);
    }

    QElapsedTimer elapsed_;
    QTimer frameTimer_;
    Handle lastHandle_ = 0;
    std::unordered_map<Handle, QTimer*> timers_;
};

Clock* installed = nullptr;

} // namespace

Clock& Clock::instance()
{
    static RealClock real;
    return installed ? *installed : real;
}

void Clock::setInstance(Clock* clock)
{
    installed = clock;
}

void Clock::connectNotify(const QMetaMethod& signal)
{
    if (signal == QMetaMethod::fromSignal(&Clock::frame) && isSignalConnected(signal))
        setFramesWanted(true);
}

void Clock::disconnectNotify(const QMetaMethod& signal)
{
    // An invalid method means "all signals" (a receiver was destroyed).
    if ((!signal.isValid() || signal == QMetaMethod::fromSignal(&Clock::frame))
        && !isSignalConnected(QMetaMethod::fromSignal(&Clock::frame)))
        setFramesWanted(false);
}

} // namespace stage
