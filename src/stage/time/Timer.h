// A timer with an interval and a repeat count (0 = forever): start, stop, reset, and a tick
// notification each interval, then a completion right after the last tick. Runs on
// Clock::instance(); whoever creates it owns it (a Qt parent or a std::unique_ptr).
#pragma once

#include "stage/time/Clock.h"

#include <QPointer>

namespace stage {

class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(int intervalMs, int repeatCount = 0, QObject* parent = nullptr);
    ~Timer() override;

    int interval() const { return _interval; }
    void setInterval(int ms);
    int repeatCount() const { return _repeatCount; }
    // A count at or below currentCount() stops a running timer at once, without completing.
    void setRepeatCount(int count);
    int currentCount() const { return _currentCount; }
    bool running() const { return _handle != 0; }

    // Starts counting intervals from now; does nothing while running. A completed timer
    // stays completed until reset().
    void start();
    // Pauses: the count stays, and start() goes on from it.
    void stop();
    // Stops and sets the count back to 0.
    void reset();

    // Intervals shorter than this are raised to it, so a timer can never spin in place.
    static constexpr int MIN_INTERVAL_MS = 1;

signals:
    void tick();
    void completed();

private:
    void scheduleNext();
    void fire();
    bool done() const { return _repeatCount > 0 && _currentCount >= _repeatCount; }
    int _interval;
    int _repeatCount;
    int _currentCount = 0;
    Clock::Handle _handle = 0;
    // The clock the pending interval was booked on, which a test may have swapped since.
    QPointer<Clock> _clock;
};

} // namespace stage
