#include "stage/time/RealClock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QObject>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace stage {
namespace {

// Runs the event loop until `done` holds or a generous deadline passes (a safety net against a
// hang, not a measure of speed).
bool processUntil(const std::function<bool()>& done)
{
    QDeadlineTimer deadline(5000);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return done();
}

RealClock& realClock()
{
    Clock::setInstance(nullptr);
    auto* clock = dynamic_cast<RealClock*>(&Clock::instance());
    EXPECT_NE(clock, nullptr);
    return *clock;
}

TEST(RealClock, RunsScheduledCallbacksFromTheEventLoopAndSkipsCancelledOnes)
{
    RealClock& clock = realClock();
    int ran = 0;
    int cancelledRan = 0;
    const auto start = clock.now();
    clock.schedule(5, [&] { ++ran; });
    clock.cancel(clock.schedule(1, [&] { ++cancelledRan; }));
    EXPECT_EQ(ran, 0); // never synchronously
    ASSERT_TRUE(processUntil([&] { return ran == 1; }));
    EXPECT_GE(clock.now() - start, 5);
    QCoreApplication::processEvents();
    EXPECT_EQ(cancelledRan, 0);
}

TEST(RealClock, FrameTimerRunsOnlyWhileSomethingListens)
{
    RealClock& clock = realClock();
    EXPECT_FALSE(clock.framesRunning());
    int frames = 0;
    auto listener = std::make_unique<QObject>();
    QObject::connect(&clock, &Clock::frame, listener.get(), [&] { ++frames; });
    EXPECT_TRUE(clock.framesRunning());
    ASSERT_TRUE(processUntil([&] { return frames >= 2; }));

    // Destroying the listener drops its connection without an explicit disconnect.
    listener.reset();
    EXPECT_TRUE(processUntil([&] { return !clock.framesRunning(); }));
}

} // namespace
} // namespace stage
