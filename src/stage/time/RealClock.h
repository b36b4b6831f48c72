// The clock the app runs on: scheduled callbacks are precise Qt timers on the event thread, and
// frames come from a ~16 ms timer that runs only while something listens to them. Clock owns
// the one instance; nothing else creates it.
#pragma once

#include "stage/time/Clock.h"

#include <QElapsedTimer>
#include <QTimer>
#include <unordered_map>

namespace stage {

class RealClock final : public Clock {
    Q_OBJECT
public:
    RealClock();
    ~RealClock() override;

    std::int64_t now() const override;
    Handle schedule(int delayMs, Callback callback) override;
    void cancel(Handle handle) override;
    bool framesRunning() const { return _frameTimer.isActive(); }

    static constexpr int FRAME_MS = 16;

protected:
    void setFramesWanted(bool wanted) override;
    void timerEvent(QTimerEvent* event) override;

private:
    struct Pending {
        Handle handle;
        Callback callback;
    };
    void onFrameTimer();

    QElapsedTimer _elapsed;
    QTimer _frameTimer;
    Handle _lastHandle = 0;
    std::unordered_map<int, Pending> _byTimerId;
    std::unordered_map<Handle, int> _timerIdByHandle;
};

} // namespace stage
