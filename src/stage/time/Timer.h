// A timer with an interval and a repeat count (0 = forever): start, stop, reset, and a tick
// notification each interval, then a completion after the last tick. Runs on Clock::instance().
#pragma once

#include "stage/time/Clock.h"

namespace stage {

class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(int intervalMs, int repeatCount = 0, QObject* parent = nullptr);
    ~Timer() override;

    int interval() const { return interval_; }
    void setInterval(int ms);
    int repeatCount() const { return repeatCount_; }
    void setRepeatCount(int count);
    int currentCount() const { return currentCount_; }
    bool running() const { return handle_ != 0; }

    void start();
    void stop();
    // Stops and sets the count back to 0.
    void reset();

signals:
    void tick();
    void completed();

private:
    void scheduleNext();
    int interval_;
    int repeatCount_;
    int currentCount_ = 0;
    Clock::Handle handle_ = 0;
    Clock* clock_ = nullptr;
};

} // namespace stage
