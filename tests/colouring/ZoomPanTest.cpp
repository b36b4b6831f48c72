#include "colouring/ZoomPan.h"

#include "stage/display/Stage.h"
#include "stage/time/ClockFixture.h"

#include <gtest/gtest.h>

namespace colouring {
namespace {

// A canvas stand-in at the colouring screen's home position on a stage on a manual clock.
class ZoomPanTest : public stage::test::ManualClockTest {
protected:
    ZoomPanTest()
        : stage(QSizeF(720, 1640))
    {
        canvas = stage.make<stage::Node>();
        canvas->setPos(0, 220);
        canvas->graphics().beginFill(0xFFFFFF);
        canvas->graphics().drawRect(0, 0, 720, 1180);
        zoom = std::make_unique<ZoomPan>(*canvas, QPointF(0, 220));
        // With zoom as the context object, Qt drops this connection when zoom is destroyed, so the
        // lambda cannot run on a reset pointer.
        QObject::connect(canvas, &stage::Node::pressed, zoom.get(),
            [this](const stage::PointerEvent& event) { zoom->onCanvasMouseDown(event.stagePos); });
    }
    ~ZoomPanTest() override { zoom.reset(); }

    // Sets the node directly, past ZoomPan, so a test can start from a view that no gesture led
    // to.
    void at(double scale, QPointF pos)
    {
        canvas->setScale(scale);
        canvas->setPos(pos.x(), pos.y());
    }
    void expectView(double scale, QPointF pos)
    {
        EXPECT_DOUBLE_EQ(canvas->scaleX(), scale);
        EXPECT_DOUBLE_EQ(canvas->scaleY(), scale);
        EXPECT_NEAR(canvas->x(), pos.x(), 1e-9);
        EXPECT_NEAR(canvas->y(), pos.y(), 1e-9);
    }

    stage::Stage stage;
    stage::Node* canvas;
    std::unique_ptr<ZoomPan> zoom;
};

TEST_F(ZoomPanTest, PinchScalesAroundTheCentreWithinOneAndTwo)
{
    // The two finger factors are averaged: 1.4 and 1.6 make 1.5, so x goes from 0 to 0 - 100 * 0.5
    // = -50 and y from 220 to 220 - 200 * 0.5 = 120.
    const struct {
        double scale;
        QPointF pos;
        double fx, fy;
        QPointF centre;
        double endScale;
        QPointF endPos;
    } cases[] = {
        // 1.5 around (100, 200): the centre stays where it was on the screen.
        {1, {0, 220}, 1.4, 1.6, {100, 200}, 1.5, {-50, 120}},
        {1.5, {-50, 120}, 1.2, 1.2, {300, 400}, 1.8, {-140, 0}},
        // Beyond 2: the scale is 2 and the canvas does not move.
        {1.5, {-50, 120}, 2, 2, {100, 200}, 2, {-50, 120}},
        // Below 1: the scale is 1 and the canvas jumps home.
        {1.5, {-300, -40}, 0.5, 0.5, {100, 200}, 1, {0, 220}},
        // Exactly reaching 1 from above also goes home.
        {2, {-200, 10}, 0.5, 0.5, {10, 10}, 1, {0, 220}},
    };
    for (const auto& c : cases) {
        at(c.scale, c.pos);
        zoom->zoomHandler(c.fx, c.fy, c.centre);
        expectView(c.endScale, c.endPos);
    }
}

TEST_F(ZoomPanTest, DoubleTapAtScaleOneAnimatesToTwoAroundThePoint)
{
    // The target is scale 2 at (0 - 100, 220 - 200) = (-100, 20). The checks fall at 250 ms, on
    // the way, and at 520 ms in all, when it must have ended.
    zoom->onCanvasDoubleClick({100, 200});
    EXPECT_TRUE(zoom->animating());
    clock.advance(250);
    EXPECT_GT(canvas->scaleX(), 1);
    EXPECT_LT(canvas->scaleX(), 2);
    clock.advance(270);
    EXPECT_FALSE(zoom->animating());
    expectView(2, {-100, 20});
}

TEST_F(ZoomPanTest, DoubleTapAtTwoZoomsOutThenSlidesHome)
{
    at(2, {-300, -100});
    zoom->onCanvasDoubleClick({200, 300}); // target 1 at (-100, 200)
    clock.advance(520);
    expectView(1, {-100, 200});
    EXPECT_TRUE(zoom->animating());
    clock.advance(520);
    EXPECT_FALSE(zoom->animating());
    expectView(1, {0, 220});
}

TEST_F(ZoomPanTest, DoubleTapThatLandsHomeNeedsNoSecondAnimation)
{
    at(2, {-100, 20});
    // Going from 2 to 1 adds the point to the position: (-100 + 100, 20 + 200) is already home, so
    // there is no slide to wait for.
    zoom->onCanvasDoubleClick({100, 200});
    clock.advance(520);
    expectView(1, {0, 220});
    EXPECT_FALSE(zoom->animating());
}

TEST_F(ZoomPanTest, DoubleTapAfterAPinchOrDuringAnAnimationZoomsToOne)
{
    at(1, {0, 220});
    zoom->zoomHandler(1.5, 1.5, {0, 0});
    zoom->onCanvasDoubleClick({0, 0});
    // Long enough for a zoom and a slide home, which the tests above allow 520 ms each.
    clock.advance(1100);
    expectView(1, {0, 220});

    zoom->onCanvasDoubleClick({100, 200});
    clock.advance(100);
    zoom->onCanvasDoubleClick({100, 200});
    clock.advance(1100);
    expectView(1, {0, 220});
}

TEST_F(ZoomPanTest, OneFingerDragMovesTheEnlargedCanvasByHalfTheTravel)
{
    at(2, {-100, 20});
    stage.pointerDown({300, 600});
    EXPECT_TRUE(zoom->isPanning());
    stage.pointerMove({350, 600}, 0);
    stage.pointerMove({400, 560}, 0);
    // The finger went (100, -40) from the press, half of which is (50, -20), added to (-100, 20).
    expectView(2, {-50, 0});
    // The release is heard anywhere on the stage; moves after it change nothing.
    stage.pointerUp({700, 10}, 0);
    EXPECT_FALSE(zoom->isPanning());
    stage.pointerMove({600, 600}, 0);
    expectView(2, {-50, 0});
}

TEST_F(ZoomPanTest, PressAtScaleOneDoesNotPan)
{
    stage.pointerDown({300, 600});
    EXPECT_FALSE(zoom->isPanning());
    stage.pointerMove({400, 700}, 0);
    stage.pointerUp({400, 700}, 0);
    expectView(1, {0, 220});
}

// A new home at (300, 10) shown at half size: the view keeps its zoom and offset relative to
// the home, and every limit follows the home's scale.
TEST_F(ZoomPanTest, ANewHomeKeepsTheViewRelativeToItAndScalesTheLimits)
{
    at(1.5, {-60, 120}); // 1.5 times enlarged, 60 left and 100 up of the home
    zoom->setHome({300, 10}, 0.5);
    expectView(0.75, {270, -40});
    EXPECT_EQ(zoom->home(), QPointF(300, 10));
    // Pinching below the new home's scale brings it there; beyond twice it, it stays.
    zoom->zoomHandler(0.1, 0.1, {0, 0});
    expectView(0.5, {300, 10});
    zoom->zoomHandler(5, 5, {0, 0});
    expectView(1, {300, 10});
    // Back to the old home: the same view as before.
    at(0.75, {270, -40});
    zoom->setHome({0, 220}, 1);
    expectView(1.5, {-60, 120});
}

TEST_F(ZoomPanTest, ANewHomeEndsADragAndFinishesAnAnimation)
{
    at(2, {-100, 20});
    stage.pointerDown({300, 600});
    ASSERT_TRUE(zoom->isPanning());
    zoom->setHome({0, 220}, 1);
    EXPECT_FALSE(zoom->isPanning());
    stage.pointerMove({400, 600}, 0);
    expectView(2, {-100, 20});
    stage.pointerUp({400, 600}, 0);

    // Half way from 2 back to 1: the animation's end, at home, is taken at once.
    zoom->onCanvasDoubleClick({200, 300});
    clock.advance(250);
    zoom->setHome({300, 10}, 0.5);
    EXPECT_FALSE(zoom->animating());
    expectView(0.5, {300, 10});
    // Half way from 1 to 2 around (100, 200): its end at (-100, 20), relative to the new home.
    zoom->setHome({0, 220}, 1);
    zoom->onCanvasDoubleClick({100, 200});
    clock.advance(250);
    zoom->setHome({300, 10}, 0.5);
    EXPECT_FALSE(zoom->animating());
    expectView(1, {250, -90});
    clock.advance(600);
    expectView(1, {250, -90});
}

} // namespace
} // namespace colouring
