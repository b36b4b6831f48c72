/*
 * Steps a manual clock by hand and checks when and in which order it runs callbacks and frames.
 * While advance() works towards its target, now() stands at the due time of whatever is running,
 * and it ends on the target itself. Frames fall on multiples of FRAME_MS, but only while something
 * is connected to the signal.
 */
#include "stage/time/ClockFixture.h"

#include <QObject>
#include <string>
#include <vector>

namespace stage {
namespace {

using test::ManualClockTest;

TEST_F(ManualClockTest, RunsCallbacksInTimeOrderAtTheirDueTime)
{
    std::vector<std::pair<std::string, std::int64_t>> calls;
    auto record = [&](std::string name) {
        return [&calls, name, this] { calls.emplace_back(name, clock.now()); };
    };
    clock.schedule(30, record("c"));
    clock.schedule(10, record("a"));
    clock.schedule(10, record("b")); // same time: scheduling order
    clock.schedule(31, record("late"));

    // The callback due at 31 is one millisecond past the target and must wait for the next
    // advance.
    clock.advance(30);
    EXPECT_EQ(calls, (decltype(calls) {{"a", 10}, {"b", 10}, {"c", 30}}));
    EXPECT_EQ(clock.now(), 30);
    clock.advance(1);
    EXPECT_EQ(calls.back(), (std::pair<std::string, std::int64_t> {"late", 31}));
}

TEST_F(ManualClockTest, CancelledCallbackNeverRuns)
{
    int runs = 0;
    const auto handle = clock.schedule(5, [&] { ++runs; });
    EXPECT_NE(handle, 0u);
    clock.cancel(handle);
    clock.cancel(handle); // twice is harmless
    clock.advance(100);
    EXPECT_EQ(runs, 0);
}

TEST_F(ManualClockTest, CallbackScheduledWhileAdvancingRunsWithinTheSameAdvance)
{
    std::vector<std::int64_t> times;
    clock.schedule(10, [&] {
        times.push_back(clock.now());
        // This delay counts from 10, the time inside the outer callback, so it is due at 20.
        // Counted from the target of 25 it would fall at 35 and be missed.
        clock.schedule(10, [&] { times.push_back(clock.now()); });
    });
    clock.advance(25);
    EXPECT_EQ(times, (std::vector<std::int64_t> {10, 20}));
}

TEST_F(ManualClockTest, FramesFallOnFrameBoundariesOnlyWhileListenedTo)
{
    EXPECT_FALSE(clock.framesWanted());
    std::vector<std::int64_t> frames;
    QObject listener;
    auto connection = QObject::connect(
        &clock, &Clock::frame, &listener, [&] { frames.push_back(clock.now()); });
    EXPECT_TRUE(clock.framesWanted());

    clock.advance(5);
    // The clock goes from 5 to 50. The uneven steps do not shift the frames, which stay at 16, 32
    // and 48; the next would be at 64.
    clock.advance(45);
    EXPECT_EQ(frames, (std::vector<std::int64_t> {16, 32, 48}));

    QObject::disconnect(connection);
    EXPECT_FALSE(clock.framesWanted());
    clock.advance(100);
    EXPECT_EQ(frames.size(), 3u);
    EXPECT_FALSE(clock.framesWanted()); // the first frame without listeners stopped them
}

TEST_F(ManualClockTest, CallbackDueWithAFrameRunsBeforeIt)
{
    std::vector<std::string> order;
    QObject listener;
    QObject::connect(&clock, &Clock::frame, &listener, [&] { order.push_back("frame"); });
    clock.schedule(ManualClock::FRAME_MS, [&] { order.push_back("callback"); });
    clock.advance(ManualClock::FRAME_MS);
    EXPECT_EQ(order, (std::vector<std::string> {"callback", "frame"}));
}

TEST(ClockInstance, DestroyingTheInstalledManualClockRestoresTheRealClock)
{
    Clock* real = &Clock::instance();
    {
        ManualClock manual;
        Clock::setInstance(&manual);
        EXPECT_EQ(&Clock::instance(), &manual);
    }
    // Nothing here calls setInstance(nullptr), so the manual clock's destructor must have taken it
    // out of use.
    EXPECT_EQ(&Clock::instance(), real);
}

} // namespace
} // namespace stage
