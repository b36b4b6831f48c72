/*
 * Checks on a manual clock how one swipe becomes a run of timed ticks and how long taps stay
 * locked. A swipe gives 24 ticks, 25 ms apart, so the turn and its lock both last 600 ms.
 * Overlapping swipes keep their own ticks, which add up.
 */
#include "shell/SwipeTurns.h"

#include "stage/time/ClockFixture.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

class SwipeTurnsTest : public stage::test::ManualClockTest {
protected:
    int position = 0; // ticks forward minus ticks backward
    // Also counts ticks that cancel each other out in position.
    int ticks = 0;
    SwipeTurns turns {[this](int direction) {
        position += direction;
        ++ticks;
    }};
};

TEST_F(SwipeTurnsTest, ASwipeTicksTwentyFourTimesEveryTwentyFiveMilliseconds)
{
    turns.swipe(+1);
    clock.advance(24);
    EXPECT_EQ(ticks, 0);
    clock.advance(1);
    EXPECT_EQ(ticks, 1);
    // Advances 574 ms, to 599 in all, one short of the last tick.
    clock.advance(24 * 25 - 25 - 1);
    EXPECT_EQ(ticks, 23);
    clock.advance(1);
    EXPECT_EQ(position, 24);
    clock.advance(1000);
    EXPECT_EQ(position, 24);
    EXPECT_FALSE(turns.turning());
}

TEST_F(SwipeTurnsTest, TapsAreLockedForSixHundredMilliseconds)
{
    turns.swipe(-1);
    EXPECT_TRUE(turns.swipeOn());
    clock.advance(599);
    EXPECT_TRUE(turns.swipeOn());
    clock.advance(1);
    EXPECT_FALSE(turns.swipeOn());
    EXPECT_EQ(position, -24);
}

TEST_F(SwipeTurnsTest, SwipesDuringATurnAddUp)
{
    const struct {
        int second;
        int expected;
    } cases[] = {{+1, 48}, {-1, 0}};
    for (const auto& c : cases) {
        position = 0;
        // The second swipe comes after 12 ticks, and the first still finishes: 24 + 24 = 48, or 24
        // - 24 = 0.
        turns.swipe(+1);
        clock.advance(300);
        turns.swipe(c.second);
        clock.advance(2000);
        EXPECT_EQ(position, c.expected) << c.second;
    }
}

TEST_F(SwipeTurnsTest, TheFirstLockToRunOutUnlocksWhileALaterTurnRuns)
{
    turns.swipe(+1);
    clock.advance(400);
    turns.swipe(+1);
    // The first swipe is now 600 ms old, the second only 200.
    clock.advance(200);
    EXPECT_FALSE(turns.swipeOn());
    EXPECT_TRUE(turns.turning());
    clock.advance(400);
    EXPECT_FALSE(turns.swipeOn());
    EXPECT_EQ(position, 48);
}

TEST_F(SwipeTurnsTest, OtherDirectionsAreIgnored)
{
    for (int direction : {0, 2, -2}) {
        turns.swipe(direction);
        EXPECT_FALSE(turns.swipeOn()) << direction;
    }
    clock.advance(1000);
    EXPECT_EQ(ticks, 0);
}

TEST_F(SwipeTurnsTest, StoppingEndsTurnsAndTheLock)
{
    turns.swipe(+1);
    clock.advance(100);
    turns.stopAll();
    EXPECT_FALSE(turns.swipeOn());
    clock.advance(1000);
    // Ticks fell at 25, 50, 75 and 100 ms; stopping does not take them back.
    EXPECT_EQ(position, 4);
}

} // namespace
} // namespace shell
