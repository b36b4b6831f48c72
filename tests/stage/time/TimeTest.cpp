// Timers, frames and tweens, stepped exactly on a manual clock.
#include "stage/time/Timer.h"
#include "stage/time/Tween.h"

#include <QVariant>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Makes a manual clock the shared instance for one test. Timers and tweens are not handed a clock,
// so they find it through that instance. They are locals of the test body and are gone before
// TearDown takes the clock out.
class TimeTest : public ::testing::Test {
protected:
    void SetUp() override { stage::Clock::setInstance(&clock); }
    void TearDown() override { stage::Clock::setInstance(nullptr); }
    stage::ManualClock clock;
};

// One row of the table below. A repeatCount of 0 means no limit, and expectedCompleted also
// decides whether the timer must still be running at the end.
struct TimerCase {
    int interval;
    int repeatCount;
    int advanceMs;
    int expectedTicks;
    bool expectedCompleted;
};

class TimerRepeatTest : public TimeTest, public ::testing::WithParamInterface<TimerCase> { };

TEST_P(TimerRepeatTest, TicksUpToItsRepeatCountThenCompletesOnce)
{
    const auto c = GetParam();
    stage::Timer timer(c.interval, c.repeatCount);
    int ticks = 0;
    int completions = 0;
    QObject::connect(&timer, &stage::Timer::tick, [&] { ++ticks; });
    QObject::connect(&timer, &stage::Timer::completed, [&] { ++completions; });
    timer.start();
    clock.advance(c.advanceMs);
    EXPECT_EQ(ticks, c.expectedTicks);
    EXPECT_EQ(timer.currentCount(), c.expectedTicks);
    EXPECT_EQ(completions, c.expectedCompleted ? 1 : 0);
    EXPECT_EQ(timer.running(), !c.expectedCompleted);
}

// 24 ticks of 25 ms end at 600. At 599 only 23 are done, at 600 the last tick also completes the
// timer, and by 5000 nothing more has come. Without a limit, 1050 ms hold ten full intervals of
// 100.
INSTANTIATE_TEST_SUITE_P(Counts, TimerRepeatTest,
    ::testing::Values(TimerCase {25, 24, 599, 23, false}, TimerCase {25, 24, 600, 24, true},
        TimerCase {25, 24, 5000, 24, true}, TimerCase {100, 0, 1050, 10, false},
        TimerCase {10, 1, 10, 1, true}));

TEST_F(TimeTest, StopHoldsTheCountAndResetStartsAgainFromZero)
{
    stage::Timer timer(10, 5);
    timer.start();
    clock.advance(25);
    timer.stop();
    clock.advance(100);
    EXPECT_EQ(timer.currentCount(), 2);
    // The count goes on from 2, so three more ticks in 30 ms reach the limit of 5 and stop the
    // timer.
    timer.start();
    clock.advance(30);
    EXPECT_EQ(timer.currentCount(), 5);
    EXPECT_FALSE(timer.running());
    timer.start(); // a completed timer stays completed until reset
    clock.advance(30);
    EXPECT_EQ(timer.currentCount(), 5);
    timer.reset();
    EXPECT_EQ(timer.currentCount(), 0);
    timer.start();
    clock.advance(10);
    EXPECT_EQ(timer.currentCount(), 1);
}

TEST_F(TimeTest, ATimerStoppedInsideItsTickTicksNoMore)
{
    stage::Timer timer(10);
    int ticks = 0;
    QObject::connect(&timer, &stage::Timer::tick, [&] {
        // The third tick is at 30 ms. If the stop had no effect, 200 ms would bring 20 ticks.
        if (++ticks == 3)
            timer.stop();
    });
    timer.start();
    clock.advance(200);
    EXPECT_EQ(ticks, 3);
}

TEST_F(TimeTest, ScheduledCallbacksRunInTimeOrderAndCancelledOnesNever)
{
    std::vector<int> order;
    clock.schedule(30, [&] { order.push_back(3); });
    clock.schedule(10, [&] { order.push_back(1); });
    const auto cancelled = clock.schedule(20, [&] { order.push_back(2); });
    // Due at 10 like the callback that adds 1, and scheduled after it, so it runs second. What it
    // schedules is due at 15 and still comes before the one at 30.
    clock.schedule(10, [&] {
        order.push_back(11);
        clock.schedule(5, [&] { order.push_back(15); }); // due within the same advance
    });
    clock.cancel(cancelled);
    clock.advance(40);
    EXPECT_EQ(order, (std::vector<int> {1, 11, 15, 3}));
    EXPECT_EQ(clock.now(), 40);
}

TEST_F(TimeTest, FramesComeOnlyWhileSomethingListens)
{
    int frames = 0;
    // No receiver object is given whose end would drop the connection, so it is kept and
    // disconnected by hand.
    auto connection = QObject::connect(&clock, &stage::Clock::frame, [&] { ++frames; });
    clock.advance(stage::ManualClock::FRAME_MS * 5);
    EXPECT_EQ(frames, 5);
    QObject::disconnect(connection);
    clock.advance(stage::ManualClock::FRAME_MS * 5);
    EXPECT_EQ(frames, 5);
}

TEST_F(TimeTest, ATweenEndsExactlyOnItsEndValueAndReportsOnce)
{
    qreal value = -1;
    int finished = 0;
    // 512 ms is a whole number of frames, so a frame falls exactly on the middle.
    stage::Tween tween([&](qreal v) { value = v; }, 10, 110, 512, QEasingCurve::InOutBack);
    QObject::connect(&tween, &stage::Tween::finished, [&] { ++finished; });
    tween.start();
    // start() sets the start value at once, before any frame; otherwise the value would still be
    // -1.
    EXPECT_EQ(value, 10);
    // 256 ms is 16 frames of 16 ms and half of the tween, so the value is 10 + 0.5 * 100 = 60.
    clock.advance(256);
    EXPECT_NEAR(value, 60, 1e-9); // the back ease is symmetric about its middle
    EXPECT_TRUE(tween.running());
    clock.advance(300);
    // The clock is now at 556, past the end at 512. The value must be 110 exactly, with no
    // rounding left over from the easing.
    EXPECT_EQ(value, 110);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(tween.running());
    clock.advance(500);
    EXPECT_EQ(finished, 1);
}

TEST_F(TimeTest, TheBackEaseOvershootsBothEnds)
{
    qreal lowest = 0;
    qreal highest = 0;
    stage::Tween tween(
        [&](qreal v) {
            // Both extremes are kept over the whole run, because the overshoot lies between the
            // start and end values that a single check would see.
            lowest = std::min(lowest, v);
            highest = std::max(highest, v);
        },
        0, 1, 1000, QEasingCurve::InOutBack);
    tween.start();
    clock.advance(1000);
    EXPECT_LT(lowest, 0);
    EXPECT_GT(highest, 1);
}

TEST_F(TimeTest, APropertyTweenStopsWhenItsTargetIsDestroyed)
{
    auto target = std::make_unique<QObject>();
    target->setProperty("level", 0.0);
    int finished = 0;
    stage::Tween tween(target.get(), "level", 0, 1, 100);
    QObject::connect(&tween, &stage::Tween::finished, [&] { ++finished; });
    tween.start();
    clock.advance(50);
    EXPECT_GT(target->property("level").toReal(), 0);
    // The target goes away halfway. The tween must notice this by itself, stop writing the
    // property and not report an end it never reached.
    target.reset();
    clock.advance(100);
    EXPECT_FALSE(tween.running());
    EXPECT_EQ(finished, 0);
}

TEST_F(TimeTest, StopLeavesTheValueWhereItIsAndFinishJumpsToTheEnd)
{
    qreal value = 0;
    int finished = 0;
    stage::Tween tween([&](qreal v) { value = v; }, 0, 100, 1000);
    QObject::connect(&tween, &stage::Tween::finished, [&] { ++finished; });
    tween.start();
    // 480 ms is 30 whole frames, so the last update falls on the moment of the stop.
    clock.advance(480);
    tween.stop();
    const qreal held = value;
    clock.advance(1000);
    EXPECT_EQ(value, held);
    EXPECT_EQ(finished, 0);
    // finish() works on a stopped tween too: it sets the end value and reports, which stop() did
    // not.
    tween.finish();
    EXPECT_EQ(value, 100);
    EXPECT_EQ(finished, 1);
}

} // namespace
