/*
 * Checks the rule that tells a drag from a tap: press sets the starting height, and track marks a
 * drag that lasts until the next press.
 */
#include "shell/DragRule.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

TEST(DragRuleTest, OnlyVerticalTravelBeyondTenCountsAsADrag)
{
    // The limit of 10 itself is still a tap: from 500, a move to 510 or 490 is none, but 510.001
    // is a drag.
    const struct {
        qreal travel;
        bool drag;
    } cases[] = {{0, false}, {10, false}, {-10, false}, {10.001, true}, {11, true}, {-11, true}};
    for (const auto& c : cases) {
        DragRule rule;
        rule.press(500);
        rule.track(500 + c.travel);
        EXPECT_EQ(rule.isDragging(), c.drag) << c.travel;
    }
}

TEST(DragRuleTest, ADragStaysUntilTheNextPressEvenWhenTheFingerComesBack)
{
    DragRule rule;
    rule.press(100);
    rule.track(120);
    rule.track(100);
    EXPECT_TRUE(rule.isDragging());
    rule.press(100);
    EXPECT_FALSE(rule.isDragging());
    EXPECT_EQ(rule.dragY(), 100);
}

TEST(DragRuleTest, MovesBeforeAnyPressMarkNothing)
{
    DragRule rule;
    // With no press there is no height to measure from, so even a move to 1000 is no travel.
    rule.track(1000);
    EXPECT_FALSE(rule.isDragging());
}

} // namespace
} // namespace shell
