/*
 * Checks the geometry of the carousel ring: where an angle lands on the screen, how ticks turn the
 * items, and in which order they are to be stacked. Angles run from the right (0 degrees) through
 * the back (90) and the left (180) to the front (270). A ring gets its item count from reset, is
 * turned by tick, and is then read through currentAngle, place and depthOrder.
 */
#include "shell/CarouselRing.h"

#include <QtMath>
#include <gtest/gtest.h>

namespace shell {
namespace {

// The ring as it rests after placing: every item one tick past its multiple of the step.
CarouselRing restingRing(int n)
{
    CarouselRing ring;
    ring.reset(n);
    ring.tick(+1);
    return ring;
}

TEST(CarouselRingTest, ScaleRunsFromBackToFrontAndYStaysOnTheFloor)
{
    // The figures fit scale = 2400 / (2400 + 180 sin a) and x = 300 + 180 cos a * scale, so the
    // back shrinks to about 0.930 and the front grows to about 1.081.
    const struct {
        qreal degrees, x, scale;
    } cases[] = {
        {0, 480, 1},
        {90, 300, 2400.0 / 2580},
        {180, 120, 1},
        {270, 300, 2400.0 / 2220},
    };
    for (const auto& c : cases) {
        const RingPlace p = CarouselRing::placeAt(qDegreesToRadians(c.degrees));
        EXPECT_NEAR(p.x, c.x, 1e-9) << c.degrees;
        EXPECT_NEAR(p.scale, c.scale, 1e-9) << c.degrees;
        EXPECT_DOUBLE_EQ(p.y, 230) << c.degrees;
        EXPECT_DOUBLE_EQ(p.ypos3D, 0) << c.degrees;
    }
}

TEST(CarouselRingTest, EightItemsRestOneTickPastEachMultipleOfFortyFiveDegrees)
{
    const CarouselRing ring = restingRing(8);
    for (int k = 0; k < 8; ++k)
        EXPECT_NEAR(qRadiansToDegrees(ring.currentAngle(k)), 1.875 + 45 * k, 1e-9) << k;
    // The seventh is in front, the first at the right.
    EXPECT_NEAR(ring.place(6).x, 306.4, 0.05);
    // Item 6 rests at 1.875 + 6 * 45 = 271.875 degrees, just past the front at 270.
    EXPECT_NEAR(ring.place(6).scale, 1.0810, 0.00005);
    EXPECT_NEAR(ring.place(0).x, 479.5, 0.05);
    EXPECT_NEAR(ring.place(0).scale, 0.9976, 0.00005);
}

TEST(CarouselRingTest, OneItemRestsAtFifteenDegreesAndAWholeSwipeGoesOnceAround)
{
    CarouselRing ring = restingRing(1);
    // One item makes the step a full 360 degrees, and a tick is 360 / 24 = 15.
    EXPECT_NEAR(qRadiansToDegrees(ring.currentAngle(0)), 15, 1e-9);
    EXPECT_NEAR(ring.place(0).x, 470.6, 0.05);
    EXPECT_NEAR(ring.place(0).scale, 0.9810, 0.00005);
    const RingPlace before = ring.place(0);
    for (int i = 0; i < CarouselRing::TICKS_PER_STEP; ++i)
        ring.tick(-1);
    // Places are compared here, not angles, which may differ by a whole turn.
    EXPECT_NEAR(ring.place(0).x, before.x, 1e-9);
    EXPECT_NEAR(ring.place(0).scale, before.scale, 1e-9);
}

TEST(CarouselRingTest, ForwardAndBackwardTicksCancel)
{
    CarouselRing ring = restingRing(5);
    const qreal start = ring.currentAngle(3);
    ring.tick(+1);
    ring.tick(+1);
    // angleSpeed is a whole step in radians. Item 3 of 5 goes from 219 to 225 degrees, clear of a
    // full turn, so the plain difference holds.
    EXPECT_NEAR(ring.currentAngle(3) - start, 2 * CarouselRing::angleSpeed(5) / 24, 1e-12);
    ring.tick(-1);
    ring.tick(-1);
    EXPECT_NEAR(ring.currentAngle(3), start, 1e-12);
}

TEST(CarouselRingTest, DepthOrderPutsTheFarthestFirstAndTheFrontLast)
{
    const CarouselRing ring = restingRing(8);
    const std::vector<int> order = ring.depthOrder();
    ASSERT_EQ(order.size(), 8u);
    EXPECT_EQ(order.front(), 2); // at 91.875 degrees, the back
    EXPECT_EQ(order.back(), 6); // at 271.875 degrees, the front
    // A larger zpos3D is farther away, so it must never rise along the order.
    for (std::size_t i = 1; i < order.size(); ++i)
        EXPECT_GE(ring.place(order[i - 1]).zpos3D, ring.place(order[i]).zpos3D);
}

TEST(CarouselRingTest, AnEmptyRingHasNoStepAndTicksDoNothing)
{
    CarouselRing ring;
    ring.reset(0);
    ring.tick(+1);
    EXPECT_EQ(ring.size(), 0);
    EXPECT_EQ(CarouselRing::angleSpeed(0), 0);
    EXPECT_TRUE(ring.depthOrder().empty());
}

} // namespace
} // namespace shell
