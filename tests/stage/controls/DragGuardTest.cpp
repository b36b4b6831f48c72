/*
 * Checks, through the stage's pointer events, when a DragGuard on a 400 by 400 box reports a drag,
 * reading its flag after the finger has lifted.
 */
#include "stage/controls/DragGuard.h"

#include "ControlsFixture.h"
#include "stage/display/DisplayTestSupport.h"

namespace controlstest {
namespace {

TEST_F(ControlsTest, ATapCountsAfterTenUnitsOfTravelButNotAfterMore)
{
    auto* item = stage.addChild(displaytest::box(0, 0, 400, 400, 0));
    stage::DragGuard guard(item);
    struct Case {
        QPointF travel;
        bool dragged;
    };
    // The limit applies to vertical travel in either direction: 150 units sideways stay a tap,
    // while 10.5 down already drag.
    const Case cases[] = {{{0, 10}, false}, {{0, -10}, false}, {{0, 11}, true}, {{0, -11}, true},
        {{150, 0}, false}, {{0, 10.5}, true}};
    // One guard serves every case, so the false expected for {150, 0} also needs the true left by
    // {0, -11} to be cleared.
    for (const Case& c : cases) {
        drag({200, 200}, QPointF(200, 200) + c.travel, 1);
        EXPECT_EQ(guard.isDragging(), c.dragged) << c.travel.x() << ", " << c.travel.y();
    }
}

TEST_F(ControlsTest, ADragThatComesBackStillCountsAsADrag)
{
    auto* item = stage.addChild(displaytest::box(0, 0, 400, 400, 0));
    stage::DragGuard guard(item);
    stage.pointerDown({200, 200});
    stage.pointerMove({200, 260});
    // Back at the start the net travel is 0, so the 60 units reached before must be remembered.
    stage.pointerMove({200, 200});
    stage.pointerUp({200, 200});
    EXPECT_TRUE(guard.isDragging());
    tap({200, 200}); // the next press starts afresh
    EXPECT_FALSE(guard.isDragging());
}

} // namespace
} // namespace controlstest
