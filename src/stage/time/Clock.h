// The one source of time for timers, frame ticks and tweens, all on the event thread. The app
// runs on the real clock (Qt timers); tests install a ManualClock and advance it by hand, so
// delays, frames and animations can be stepped exactly.
#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>

namespace stage {

class Clock : public QObject {
    Q_OBJECT
public:
    using Callback = std::function<void()>;
    using Handle = std::uint64_t; // 0 is never a valid handle

    // The clock in use; the real clock until a test sets another.
    static Clock& instance();
    // Installs `clock` for the rest of the process (or until set again); null restores the
    // real clock. The caller keeps ownership.
    static void setInstance(Clock* clock);

    // Milliseconds since an arbitrary start, never going backwards.
    virtual std::int64_t now() const = 0;
    // Calls `callback` once after `delayMs` on the event thread, unless cancelled first.
    virtual Handle schedule(int delayMs, Callback callback) = 0;
    virtual void cancel(Handle handle) = 0;

    bool hasFrameListeners() const;

signals:
    // Emitted once per displayed frame while anything listens to it.
    void frame();

protected:
    void connectNotify(const QMetaMethod& signal) override;
    // Subclasses start their frame source when the first listener arrives. Qt forbids asking
    // about connections while a disconnection runs (it deadlocks), so a frame source stops
    // itself at its first frame with nobody listening (hasFrameListeners()).
    virtual void setFramesWanted(bool wanted) = 0;
};

// A clock for tests: time stands still until advance() moves it, firing every scheduled
// callback and frame in time order. Frames fall on every multiple of FRAME_MS; a callback due
// at the same moment as a frame runs first. The test owns it; destroying the installed manual
// clock puts the real clock back.
class ManualClock : public Clock {
    Q_OBJECT
public:
    ManualClock();
    ~ManualClock() override;
    std::int64_t now() const override;
    Handle schedule(int delayMs, Callback callback) override;
    void cancel(Handle handle) override;
    // Moves time forward by `ms` (negative counts as 0), running what falls due on the way,
    // including what those calls schedule inside the advanced span.
    void advance(int ms);
    bool framesWanted() const;
    static constexpr int FRAME_MS = 16;

protected:
    void setFramesWanted(bool wanted) override;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace stage
