/*
 * Drives an 80-unit button on a 300 by 200 stage through pointer calls and reads back the label of
 * the look it shows. The fixture builds a fresh stage and button for each of its tests, and the
 * look depends on the calls made so far: selection, where the pointer is and whether a press is
 * still open. The last test needs no stage and checks the look container alone, by label and by
 * number.
 */
#include "colouring/ItemButton.h"

#include "colouring/Icons.h"
#include "stage/display/Stage.h"
#include "stage/time/ClockFixture.h"

#include <gtest/gtest.h>

namespace colouring {
namespace {

class ItemButtonTest : public stage::test::ManualClockTest {
protected:
    ItemButtonTest()
        : stage(QSizeF(300, 200))
    {
        // The stage takes over the unique_ptr, so the fixture's plain pointer is good only while
        // the stage lives.
        button
            = stage.addChild(std::make_unique<ItemButton>(QSizeF(80, 80), colouringIcon("brush")));
        button->setPos(100, 50);
    }
    QString look() const { return button->button_states_mc().currentLabel(); }

    stage::Stage stage;
    ItemButton* button;
    // The centre of the button: 100 + 40 and 50 + 40.
    const QPointF inside {140, 90};
    const QPointF outside {20, 20};
};

TEST_F(ItemButtonTest, StartsUpAndShowsSelectedWhenSelected)
{
    EXPECT_FALSE(button->selected());
    EXPECT_EQ(look(), "up");
    EXPECT_EQ(button->button_states_mc().objectName(), "button_states_mc");
    button->setSelected(true);
    EXPECT_EQ(look(), "selected");
    button->setSelected(false);
    EXPECT_EQ(look(), "up");
}

TEST_F(ItemButtonTest, RollingOverShowsOverOnlyWhenNotSelectedAndNoButtonHeld)
{
    stage.pointerMove(inside);
    EXPECT_EQ(look(), "over");
    stage.pointerMove(outside);
    EXPECT_EQ(look(), "up");

    button->setSelected(true);
    stage.pointerMove(inside);
    EXPECT_EQ(look(), "selected");
    stage.pointerMove(outside);
    EXPECT_EQ(look(), "selected");

    // Dragging over it with the button held keeps the look it had.
    button->setSelected(false);
    // The press starts outside, so the move that follows arrives with the button held.
    stage.pointerDown(outside);
    stage.pointerMove(inside);
    EXPECT_EQ(look(), "up");
    stage.pointerUp(inside);
}

TEST_F(ItemButtonTest, TapsReachTheButtonItselfWhereverTheyLand)
{
    int clicks = 0;
    QObject::connect(button, &stage::Node::clicked, [&](const stage::PointerEvent& event) {
        EXPECT_EQ(event.target, button);
        ++clicks;
    });
    stage.pointerDown(inside);
    stage.pointerUp(inside);
    stage.pointerDown({102, 90}); // on the rim, beside the icon
    stage.pointerUp({102, 90});
    stage.pointerDown(outside);
    stage.pointerUp(outside);
    EXPECT_EQ(clicks, 2);
}

TEST(ButtonLooksTest, LooksByLabelOrNumberAndUnknownOnesIgnored)
{
    ButtonLooks looks;
    looks.addLook("one", std::make_unique<stage::Node>());
    looks.addLook("two", std::make_unique<stage::Node>());
    EXPECT_EQ(looks.currentNumber(), 1);
    EXPECT_TRUE(looks.childAt(0)->visible());
    EXPECT_FALSE(looks.childAt(1)->visible());
    // Numbers count from 1, so look 2 is childAt(1).
    looks.gotoLook(2);
    EXPECT_EQ(looks.currentLabel(), "two");
    EXPECT_FALSE(looks.childAt(0)->visible());
    // With two looks, 3 and 0 lie just outside the range; like the unknown label, they leave look
    // 2 showing.
    looks.gotoLook(3);
    looks.gotoLook(0);
    looks.gotoLook("three");
    EXPECT_EQ(looks.currentLabel(), "two");
    looks.gotoLook("one");
    EXPECT_EQ(looks.currentNumber(), 1);
    EXPECT_TRUE(looks.childAt(0)->visible());
}

} // namespace
} // namespace colouring
