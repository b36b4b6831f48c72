/*
 * Checks touch scrolling in two forms: a container that moves a node up and down, and an area that
 * shows its content through a window in either direction. Both are driven by pointer and wheel
 * events on the stage, while a manual clock makes finger speeds and glides repeatable. Content
 * follows the finger, a quick release starts a glide that runs on as the clock advances, and the
 * offset is held between 0 and maxScroll(). For the container, the list's y is its starting 100
 * less the offset.
 */
#include "ControlsFixture.h"
#include "stage/controls/TouchScrollArea.h"
#include "stage/controls/TouchScrollContainer.h"
#include "stage/display/DisplayTestSupport.h"

#include <vector>

namespace controlstest {
namespace {

using stage::ScrollMotion;
using stage::TouchScrollContainer;

// A list 1500 high at y 100, seen through a viewport 500 high: it scrolls up to 1000 units.
class TouchScrollContainerTest : public ControlsTest {
public:
    TouchScrollContainerTest()
        : list(stage.make<stage::Node>())
    {
        list->setPos(0, 100);
        list->graphics().beginFill(0x3366FF);
        list->graphics().drawRect(0, 0, 720, 1500);
        list->graphics().endFill();
        scroller = std::make_unique<TouchScrollContainer>(list, 500);
    }

    // Runs frames until the glide ends (or a long time has passed), recording each frame's y.
    std::vector<qreal> glide()
    {
        std::vector<qreal> ys;
        // The frame limit keeps a glide that never ends from hanging the test; callers check
        // gliding() afterwards to tell the two apart.
        for (int i = 0; i < 1000 && scroller->gliding(); ++i) {
            clock.advance(stage::ManualClock::FRAME_MS);
            ys.push_back(list->y());
        }
        return ys;
    }

    stage::Node* list;
    // A member of the derived fixture, so it is destroyed before the base fixture's stage and the
    // list that stands on it.
    std::unique_ptr<TouchScrollContainer> scroller;
};

TEST_F(TouchScrollContainerTest, TheContentFollowsTheFingerAndStopsAtBothEnds)
{
    EXPECT_EQ(scroller->maxScroll(), 1000);
    struct Case {
        qreal travel; // of the finger, downwards
        qreal offset; // scrolled afterwards
    };
    // Each drag starts from the offset the last one left, so the order matters: 700 + 600 is held
    // at 1000, 1000 - 250 gives 750, and 750 - 900 is held at 0.
    const Case cases[] = {{-300, 300}, {-400, 700}, {-600, 1000}, {250, 750}, {900, 0}};
    for (const Case& c : cases) {
        placedDrag({360, 400}, {360, 400 + c.travel});
        EXPECT_FALSE(scroller->gliding());
        EXPECT_EQ(scroller->scrollOffset(), c.offset) << c.travel;
    }
}

TEST_F(TouchScrollContainerTest, AFlickGlidesOnSlowingDownUntilItStops)
{
    // 200 units in 80 ms: 2.5 units per ms upwards.
    drag({360, 900}, {360, 700}, 5, 16);
    const qreal released = scroller->scrollOffset();
    ASSERT_TRUE(scroller->gliding());
    const std::vector<qreal> ys = glide();
    // Comparing two frame steps takes three positions; with fewer, the loop below would check
    // nothing and still pass.
    ASSERT_GE(ys.size(), 3u);
    EXPECT_FALSE(scroller->gliding());
    EXPECT_GT(scroller->scrollOffset(), released + 200);
    // Ending short of 1000 shows that the glide slowed to a stop by itself and was not cut off by
    // the end of the list.
    EXPECT_LT(scroller->scrollOffset(), 1000);
    // Each frame moves it less far than the one before.
    for (std::size_t i = 2; i < ys.size(); ++i)
        EXPECT_LT(ys[i - 1] - ys[i], ys[i - 2] - ys[i - 1]) << i;
}

TEST_F(TouchScrollContainerTest, AHardFlickStopsExactlyAtTheEnd)
{
    scroller->setScrollOffset(800); // the list now covers y -700 to 800
    // 100 units in 20 ms takes the offset to 900 at 5 units per ms, so the glide has far more
    // speed than the last 100 units need.
    drag({360, 700}, {360, 600}, 2, 10);
    glide();
    EXPECT_FALSE(scroller->gliding());
    EXPECT_EQ(scroller->scrollOffset(), 1000);
    EXPECT_EQ(list->y(), -900);
    // Flicked back towards the start, it stops there.
    drag({360, 300}, {360, 600}, 3, 10);
    glide();
    EXPECT_EQ(scroller->scrollOffset(), 0);
    EXPECT_EQ(list->y(), 100);
}

TEST_F(TouchScrollContainerTest, AFingerThatRestedBeforeLiftingThrowsNothing)
{
    stage.pointerDown({360, 900});
    clock.advance(16);
    stage.pointerMove({360, 700});
    // The last move was fast, 200 units in 16 ms, but the rest before lifting has to cancel that
    // speed.
    clock.advance(300);
    stage.pointerUp({360, 700});
    EXPECT_FALSE(scroller->gliding());
    EXPECT_EQ(scroller->scrollOffset(), 200);
}

TEST_F(TouchScrollContainerTest, APressCatchesAGlide)
{
    drag({360, 900}, {360, 700}, 5, 16);
    clock.advance(48);
    const qreal caught = scroller->scrollOffset();
    stage.pointerDown({360, 600});
    EXPECT_FALSE(scroller->gliding());
    // Long enough for a glide that was still running to move the list visibly.
    clock.advance(500);
    EXPECT_EQ(scroller->scrollOffset(), caught);
    stage.pointerUp({360, 600});
}

TEST_F(TouchScrollContainerTest, TheWheelScrollsByLinesWithinTheEnds)
{
    stage.wheelAt({360, 400}, -3); // one notch towards the end
    EXPECT_EQ(scroller->scrollOffset(), 3 * ScrollMotion::WHEEL_LINE);
    stage.wheelAt({360, 400}, 3);
    stage.wheelAt({360, 400}, 3);
    EXPECT_EQ(scroller->scrollOffset(), 0);
    // 120 lines in all, enough to run past the end and be held there.
    for (int i = 0; i < 20; ++i)
        stage.wheelAt({360, 400}, -6);
    EXPECT_EQ(scroller->scrollOffset(), 1000);
}

TEST_F(TouchScrollContainerTest, AWheelTurnAtAnEndGoesOnToTheParents)
{
    int stageWheels = 0;
    // Counts only the turns that the scroller leaves unused and passes up to the stage.
    QObject::connect(&stage, &stage::Node::wheel, &stage, [&] { ++stageWheels; });
    stage.wheelAt({360, 400}, -3);
    EXPECT_EQ(stageWheels, 0);
    stage.wheelAt({360, 400}, 3);
    stage.wheelAt({360, 400}, 3); // already at the start
    EXPECT_EQ(stageWheels, 1);
}

TEST_F(TouchScrollContainerTest, ContentThatFitsDoesNotScroll)
{
    scroller->setViewportHeight(2000);
    // 1500 - 2000 is negative, and the range is held at 0 instead.
    EXPECT_EQ(scroller->maxScroll(), 0);
    drag({360, 900}, {360, 300}, 3, 16);
    glide();
    stage.wheelAt({360, 400}, -3);
    EXPECT_EQ(list->y(), 100);
}

TEST_F(TouchScrollContainerTest, TheRangeFollowsContentThatGrows)
{
    list->graphics().beginFill(0x3366FF);
    list->graphics().drawRect(0, 1500, 720, 500);
    list->graphics().endFill();
    // The drawing is now 2000 high, so the range is 2000 - 500, found without telling the scroller
    // that the list has changed.
    EXPECT_EQ(scroller->maxScroll(), 1500);
    scroller->setScrollOffset(5000);
    EXPECT_EQ(scroller->scrollOffset(), 1500);
}

TEST_F(TouchScrollContainerTest, ButtonsInTheContentStillGetTheirTaps)
{
    auto* button = list->make<stage::Node>();
    button->graphics().beginFill(0xFF0000);
    button->graphics().drawRect(100, 100, 200, 100);
    button->graphics().endFill();
    int taps = 0;
    QObject::connect(button, &stage::Node::clicked, button, [&] { ++taps; });
    // The list stands at y 100, so the button covers y 200 to 300 on the stage and this is its
    // centre.
    tap({200, 250});
    EXPECT_EQ(taps, 1);
}

// The page picker's row of tiles: 20 tiles 200 wide, 220 apart, in a window 720 wide.
class TouchScrollAreaTest : public ControlsTest {
public:
    TouchScrollAreaTest()
        : area(stage.make<stage::TouchScrollArea>())
    {
        area->setWindow({0, 300, 720, 400});
        area->setDirection(stage::ScrollDirection::Horizontal);
        for (int i = 0; i < 20; ++i) {
            auto* tile = area->content()->make<stage::Node>();
            tile->graphics().beginFill(0xFFAA00);
            tile->graphics().drawRect(220 * i, 50, 200, 300);
            tile->graphics().endFill();
        }
    }
    stage::TouchScrollArea* area;
};

TEST_F(TouchScrollAreaTest, DragsAlongTheLayoutsDirectionAnywhereInTheWindow)
{
    // The last tile starts at 220 * 19 = 4180 and ends at 4380; less the window's 720 that leaves
    // 3660.
    EXPECT_EQ(area->maxScroll(), 220 * 19 + 200 - 720);
    // From a gap between tiles, to the left.
    placedDrag({210, 500}, {10, 560});
    // Only the 200 units along x count; the finger's 60 units downwards are ignored.
    EXPECT_EQ(area->scrollOffset(), 200);
    EXPECT_EQ(area->content()->y(), 0);
}

TEST_F(TouchScrollAreaTest, AVerticalAreaScrollsItsHeightInstead)
{
    area->setDirection(stage::ScrollDirection::Vertical);
    EXPECT_EQ(area->maxScroll(), 0); // 350 high in a window 400 high
    area->setWindow({0, 300, 720, 200});
    EXPECT_EQ(area->maxScroll(), 150);
    stage.wheelAt({100, 400}, -6);
    EXPECT_EQ(area->scrollOffset(), 150);
}

TEST_F(TouchScrollAreaTest, NothingOutsideTheWindowIsHitOrScrolled)
{
    // The window covers y 300 to 700, so both points lie 10 units outside it and hit the stage
    // itself.
    EXPECT_EQ(stage.pointerTargetAt({100, 290}), &stage);
    EXPECT_EQ(stage.pointerTargetAt({100, 710}), &stage);
    placedDrag({100, 250}, {-100, 250});
    EXPECT_EQ(area->scrollOffset(), 0);
}

TEST_F(TouchScrollAreaTest, AFlickEndsAtTheFarEnd)
{
    area->setScrollOffset(area->maxScroll() - 100);
    // The finger travels 200 units with only 100 left, so the offset has to be held at the end
    // during the drag as well as after it.
    drag({500, 500}, {300, 500}, 4, 10);
    for (int i = 0; i < 200 && area->gliding(); ++i)
        clock.advance(16);
    EXPECT_FALSE(area->gliding());
    EXPECT_EQ(area->scrollOffset(), area->maxScroll());
}

TEST_F(TouchScrollAreaTest, NewContentStartsUnscrolled)
{
    area->setScrollOffset(300);
    // The area takes ownership of the new node and returns a plain pointer to it.
    stage::Node* content = area->setContent(displaytest::box(0, 0, 2000, 100, 0));
    EXPECT_EQ(area->content(), content);
    EXPECT_EQ(area->scrollOffset(), 0);
    EXPECT_EQ(area->maxScroll(), 2000 - 720);
    placedDrag({500, 400}, {400, 400});
    EXPECT_EQ(area->scrollOffset(), 100);
}

} // namespace
} // namespace controlstest
