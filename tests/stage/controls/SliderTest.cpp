#include "stage/controls/Slider.h"

#include "ControlsFixture.h"

#include <limits>
#include <vector>

namespace controlstest {
namespace {

using stage::ScrollDirection;
using stage::Slider;

// A horizontal slider 300 wide with a thumb 50 wide: the thumb's centre travels from x 25 to
// x 275, 250 units for the range 0 to 10 in steps of 1, so one step is 25 units.
class SliderTest : public ControlsTest {
public:
    SliderTest()
        : slider(stage.make<Slider>())
    {
        slider->setPos(50, 100);
        slider->setSize({300, 64});
        slider->setThumbSize({50, 64});
        slider->setRange(0, 10);
        slider->setStep(1);
        slider->onChange().connect([this](qreal value) { changes.push_back(value); });
    }
    QPointF track(qreal x) const { return at(*slider, {x, 32}); }

    Slider* slider;
    std::vector<qreal> changes;
};

TEST_F(SliderTest, TappingTheTrackMovesToTheNearestStepAndHoldsWithinTheRange)
{
    struct Case {
        qreal x;
        qreal value;
    };
    const Case cases[] = {{25, 0}, {275, 10}, {100, 3}, {112, 3}, {113, 4}, {5, 0}, {299, 10}};
    for (const Case& c : cases) {
        slider->setValue(5);
        tap(track(c.x));
        EXPECT_EQ(slider->value(), c.value) << "x " << c.x;
    }
}

TEST_F(SliderTest, DraggingTheThumbRunsTheHandlerOncePerNewStep)
{
    slider->setValue(2);
    // The thumb's centre is at x 75; the finger takes it to x 175, four steps on, and beyond
    // the far end, where the value stays at the maximum.
    drag(track(75), track(175), 20);
    EXPECT_EQ(changes, (std::vector<qreal> {3, 4, 5, 6}));
    drag(track(175), track(600), 5);
    EXPECT_EQ(slider->value(), 10);
    EXPECT_EQ(changes.back(), 10);
    EXPECT_FALSE(slider->dragging());
}

TEST_F(SliderTest, AGripOffTheThumbsCentreDoesNotMakeItJump)
{
    slider->setValue(4); // centre at x 125; the finger takes the thumb at x 140
    stage.pointerDown(track(140));
    EXPECT_EQ(slider->value(), 4);
    stage.pointerMove(track(165));
    EXPECT_EQ(slider->value(), 5);
    stage.pointerUp(track(165));
    EXPECT_EQ(changes, (std::vector<qreal> {5}));
}

TEST_F(SliderTest, ValuesSetFromCodeRunNoHandler)
{
    slider->setValue(7);
    slider->setRange(0, 5);
    slider->setStep(0.5);
    slider->setMinimum(6);
    slider->setMaximum(4);
    EXPECT_TRUE(changes.empty());
}

TEST_F(SliderTest, CodeHoldsTheValueWithinTheRangeButKeepsItOffSteps)
{
    slider->setValue(2.5);
    EXPECT_EQ(slider->value(), 2.5);
    slider->setValue(40);
    EXPECT_EQ(slider->value(), 10);
    slider->setRange(2, 8);
    EXPECT_EQ(slider->value(), 8);
    slider->setValue(std::numeric_limits<qreal>::quiet_NaN());
    EXPECT_EQ(slider->value(), 8);
}

TEST_F(SliderTest, AnInvertedRangeMovesTheOtherEnd)
{
    slider->setMinimum(20);
    EXPECT_EQ(slider->minimum(), 20);
    EXPECT_EQ(slider->maximum(), 20);
    slider->setMaximum(5);
    EXPECT_EQ(slider->minimum(), 5);
    EXPECT_EQ(slider->maximum(), 5);
    slider->setStep(-1);
    EXPECT_EQ(slider->step(), 1);
}

TEST_F(SliderTest, FractionalStepsGiveCleanValues)
{
    slider->setRange(0, 1);
    slider->setStep(0.1);
    tap(track(25 + 250 * 0.3));
    EXPECT_EQ(slider->value(), 0.3);
    tap(track(25 + 250 * 0.7));
    EXPECT_EQ(slider->value(), 0.7);
}

TEST_F(SliderTest, ADisabledSliderIgnoresTheFinger)
{
    slider->setValue(5);
    slider->setEnabled(false);
    tap(track(25));
    drag(track(150), track(275));
    EXPECT_EQ(slider->value(), 5);
    EXPECT_TRUE(changes.empty());
}

TEST_F(SliderTest, DisablingDuringADragStopsIt)
{
    stage.pointerDown(track(150));
    slider->setEnabled(false);
    stage.pointerMove(track(275));
    stage.pointerUp(track(275));
    EXPECT_EQ(slider->value(), 5);
}

TEST_F(SliderTest, ADisconnectedSliderStillMovesButReportsNothing)
{
    slider->onChange().disconnect();
    tap(track(275));
    EXPECT_EQ(slider->value(), 10);
    EXPECT_TRUE(changes.empty());
}

TEST_F(SliderTest, AVerticalSliderGrowsUpwards)
{
    // The colouring screen's sliders: 90 by 150 with a thumb 50 wide and 65 high, so the
    // thumb's centre travels from y 117.5 (minimum) up to y 32.5 (maximum).
    slider->setDirection(ScrollDirection::Vertical);
    slider->setSize({90, 150});
    slider->setThumbSize({50, 65});
    slider->setRange(2, 40);
    slider->setStep(1);
    slider->setValue(40); // the thumb stands at the top, clear of the taps below
    tap(at(*slider, {45, 117.5}));
    EXPECT_EQ(slider->value(), 2);
    tap(at(*slider, {45, 32.5}));
    EXPECT_EQ(slider->value(), 40);
    tap(at(*slider, {45, 75}));
    EXPECT_EQ(slider->value(), 21);
    EXPECT_EQ(slider->thumbCentre(), QPointF(45, 75));
}

} // namespace
} // namespace controlstest
