/*
 * Checks ellipsePath() through the command list and flat coordinate list it returns. One test
 * takes several boxes, with negative and zero radii among them, and looks at shape, closure and
 * extent. The other takes a circle, where the place of a control point can be worked out by hand.
 */
#include "scrivel/converters/EllipsePath.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace scrivel::degrafa;

namespace {

TEST(EllipsePath, OneMoveAndEightCurvesThatCloseAndFillTheBoxExactly)
{
    const struct {
        double cx, cy, rx, ry;
    } cases[] = {{50, 20, 50, 20}, {0, 0, -10, 5}, {3, 4, 0, 0}, {-7.5, 2, 7.5, -30}};
    for (const auto& c : cases) {
        const PathData path = ellipsePath(c.cx, c.cy, c.rx, c.ry);
        ASSERT_EQ(path.commands, (QList<int> {1, 3, 3, 3, 3, 3, 3, 3, 3}));
        ASSERT_EQ(path.drawingData.size(), 2 + 8 * 4);
        // The start must match exactly; the closing anchor, the last pair of the 34 numbers, may
        // carry rounding error. With rx = -10 the path starts at the left, at x = -10.
        EXPECT_EQ(path.drawingData[0], c.cx + c.rx);
        EXPECT_EQ(path.drawingData[1], c.cy);
        EXPECT_NEAR(path.drawingData[32], c.cx + c.rx, 1e-9);
        EXPECT_NEAR(path.drawingData[33], c.cy, 1e-9);
        double minX = HUGE_VAL, maxX = -HUGE_VAL, minY = HUGE_VAL, maxY = -HUGE_VAL;
        for (qsizetype i = 0; i < path.drawingData.size(); i += 2) {
            minX = std::min(minX, path.drawingData[i]);
            maxX = std::max(maxX, path.drawingData[i]);
            minY = std::min(minY, path.drawingData[i + 1]);
            maxY = std::max(maxY, path.drawingData[i + 1]);
        }
        // Control points count in this box too, yet do not widen it: the first one lies at x = r /
        // cos(22.5°) * cos(22.5°) = r.
        EXPECT_NEAR(minX, c.cx - std::abs(c.rx), 1e-9);
        EXPECT_NEAR(maxX, c.cx + std::abs(c.rx), 1e-9);
        EXPECT_NEAR(minY, c.cy - std::abs(c.ry), 1e-9);
        EXPECT_NEAR(maxY, c.cy + std::abs(c.ry), 1e-9);
    }
}

TEST(EllipsePath, AnchorsLieOnTheEllipseAndControlsOnTheirTangents)
{
    const PathData path = ellipsePath(10, 10, 10, 10);
    // The first curve, control at 22.5° and anchor at 45°, for a circle of radius 10.
    EXPECT_NEAR(path.drawingData[4], 10 + 10 * std::cos(M_PI / 4), 1e-9);
    EXPECT_NEAR(path.drawingData[5], 10 + 10 * std::sin(M_PI / 4), 1e-9);
    const double controlDistance = std::hypot(path.drawingData[2] - 10, path.drawingData[3] - 10);
    EXPECT_NEAR(controlDistance, 10 / std::cos(M_PI / 8), 1e-9);
}

} // namespace
