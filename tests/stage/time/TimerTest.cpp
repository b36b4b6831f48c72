/*
 * Runs timers on a manual clock and checks the exact times of their ticks and completions. A timer
 * counts its ticks up to the repeat count, where zero means no limit, then completes and stops.
 * Stopping keeps the count and resetting clears it, so the next start has either the remaining
 * ticks or all of them to go.
 */
#include "stage/time/Timer.h"

#include "stage/time/ClockFixture.h"

#include <memory>
#include <vector>

namespace stage {
namespace {

class TimerTest : public test::ManualClockTest {
protected:
    // Records the clock's time at every tick and completion of `timer`.
    void watch(Timer& timer)
    {
        QObject::connect(&timer, &Timer::tick, [this] { ticks.push_back(clock.now()); });
        QObject::connect(&timer, &Timer::completed, [this] { completions.push_back(clock.now()); });
    }
    // Both lists grow for the whole test and are not cleared by a reset, so later size checks
    // include the earlier runs.
    std::vector<std::int64_t> ticks;
    std::vector<std::int64_t> completions;
};

TEST_F(TimerTest, TicksRepeatCountTimesThenCompletesAndStops)
{
    Timer timer(25, 3);
    watch(timer);
    timer.start();
    EXPECT_TRUE(timer.running());
    clock.advance(1000);
    EXPECT_EQ(ticks, (std::vector<std::int64_t> {25, 50, 75}));
    // Completion comes at the time of the last tick, not one interval later.
    EXPECT_EQ(completions, (std::vector<std::int64_t> {75}));
    EXPECT_EQ(timer.currentCount(), 3);
    EXPECT_FALSE(timer.running());
}

TEST_F(TimerTest, RepeatCountZeroRunsForever)
{
    Timer timer(10, 0);
    watch(timer);
    timer.start();
    clock.advance(1000);
    EXPECT_EQ(ticks.size(), 100u);
    EXPECT_TRUE(completions.empty());
    EXPECT_TRUE(timer.running());
}

TEST_F(TimerTest, StopPausesAndStartGoesOnFromTheCount)
{
    Timer timer(10, 4);
    watch(timer);
    timer.start();
    clock.advance(25);
    timer.stop();
    EXPECT_FALSE(timer.running());
    clock.advance(100);
    EXPECT_EQ(ticks, (std::vector<std::int64_t> {10, 20}));

    timer.start(); // a full interval from now, two ticks left
    // The clock stands at 125, so the ticks come at 135 and 145. The 5 ms that ran before the stop
    // are not credited.
    clock.advance(100);
    EXPECT_EQ(ticks, (std::vector<std::int64_t> {10, 20, 135, 145}));
    EXPECT_EQ(completions, (std::vector<std::int64_t> {145}));
}

TEST_F(TimerTest, ResetStopsAndClearsTheCount)
{
    Timer timer(10, 3);
    watch(timer);
    timer.start();
    clock.advance(20);
    timer.reset();
    EXPECT_FALSE(timer.running());
    EXPECT_EQ(timer.currentCount(), 0);
    // The third tick was due at 30, and the reset must have cancelled it.
    clock.advance(50);
    EXPECT_EQ(ticks.size(), 2u);

    timer.start(); // all three ticks again
    clock.advance(100);
    EXPECT_EQ(ticks.size(), 5u);
    EXPECT_EQ(completions.size(), 1u);
}

TEST_F(TimerTest, TickHandlerCanStopOrDestroyTheTimer)
{
    Timer stopped(10, 5);
    watch(stopped);
    // Connected after watch(), so each tick is recorded before this handler can stop the timer.
    QObject::connect(&stopped, &Timer::tick, [&] {
        if (stopped.currentCount() == 2) {
            stopped.stop();
        }
    });
    auto doomed = std::make_unique<Timer>(10, 1);
    int doomedCompletions = 0;
    // The timer is destroyed in the middle of its own signal and must not touch its members
    // afterwards. With a repeat count of 1 completion would come next, so the count of 0 below
    // shows that it did not go on.
    QObject::connect(doomed.get(), &Timer::tick, [&] { doomed.reset(); });
    QObject::connect(doomed.get(), &Timer::completed, [&] { ++doomedCompletions; });

    stopped.start();
    doomed->start();
    clock.advance(100);
    EXPECT_EQ(ticks.size(), 2u);
    EXPECT_TRUE(completions.empty());
    EXPECT_EQ(doomed, nullptr);
    EXPECT_EQ(doomedCompletions, 0);
}

TEST_F(TimerTest, DestroyedTimerNeverFires)
{
    int fired = 0;
    {
        Timer timer(10, 1);
        QObject::connect(&timer, &Timer::tick, [&] { ++fired; });
        // The tick due at 10 is still pending when the scope ends and the timer is destroyed.
        timer.start();
    }
    clock.advance(100);
    EXPECT_EQ(fired, 0);
}

TEST_F(TimerTest, NewIntervalWhileRunningCountsFromNow)
{
    Timer timer(100, 1);
    watch(timer);
    timer.start();
    clock.advance(30);
    // The new interval starts at 30, so the tick comes at 40. The time already waited does not
    // count, and the old tick at 100 is gone.
    timer.setInterval(10);
    clock.advance(100);
    EXPECT_EQ(ticks, (std::vector<std::int64_t> {40}));
}

TEST_F(TimerTest, LoweringTheRepeatCountBelowTheTicksSoFarStopsAtOnce)
{
    Timer timer(10, 0);
    watch(timer);
    timer.start();
    clock.advance(30);
    timer.setRepeatCount(5); // still ahead: runs on to five
    clock.advance(100);
    EXPECT_EQ(ticks.size(), 5u);
    EXPECT_EQ(completions.size(), 1u);

    timer.reset();
    timer.setRepeatCount(0);
    timer.start();
    clock.advance(30);
    // Three ticks are already past the new limit of 2, so the timer stops inside this call. It
    // does not report completion: the count stays at 1 from the first run, and the ticks are 5 + 3
    // = 8.
    timer.setRepeatCount(2);
    EXPECT_FALSE(timer.running());
    clock.advance(100);
    EXPECT_EQ(ticks.size(), 8u);
    EXPECT_EQ(completions.size(), 1u);
}

TEST_F(TimerTest, IntervalBelowOneMillisecondIsRaised)
{
    Timer timer(0, 0);
    EXPECT_EQ(timer.interval(), Timer::MIN_INTERVAL_MS);
    watch(timer);
    timer.start();
    clock.advance(5); // would never return if a zero interval re-fired in place
    // Five ticks in 5 ms show that the raised interval is the one used, not just the one reported.
    EXPECT_EQ(ticks.size(), 5u);
}

} // namespace
} // namespace stage
