/*
 * Checks renderInto(), which paints a node tree straight into an existing Image and returns the
 * rectangle it may have changed. Each test compares single pixels inside and outside the drawn
 * content, and several also check that rectangle. Between them they vary the blend mode, the
 * matrix, the clip and the filters.
 */
#include "DisplayTestSupport.h"
#include "stage/display/RenderToImage.h"

#include <gtest/gtest.h>

using namespace stage;
using displaytest::box;

TEST(RenderInto, PaintsOverOnlyTheRectangleTheContentTouches)
{
    Image target(50, 50, 0x00FFFFFF);
    auto node = box(10, 10, 20, 20);
    const QRect written = renderInto(target, *node);
    EXPECT_TRUE(written.contains(QRect(10, 10, 20, 20)));
    // The square ends at 30, and the result may exceed it by up to 3 pixels on each side, hence 7
    // to 33.
    EXPECT_TRUE(QRect(7, 7, 26, 26).contains(written));
    EXPECT_EQ(target.pixel(20, 20), 0xFFFF0000u);
    EXPECT_EQ(target.pixel(5, 5), 0x00FFFFFFu); // blank stays exactly blank
    EXPECT_EQ(target.pixel(31, 20), 0x00FFFFFFu);

    // Half alpha blends over what is there.
    Image green(50, 50, 0xFF00FF00);
    node->setAlpha(0.5);
    renderInto(green, *node);
    const Argb mixed = green.pixel(20, 20);
    EXPECT_EQ(mixed >> 24, 0xFFu);
    EXPECT_NEAR(qRed(mixed), 128, 2);
    EXPECT_NEAR(qGreen(mixed), 127, 2);
}

TEST(RenderInto, TheErasingBlendLowersAlphaByCoverageAndKeepsColour)
{
    Image target(50, 50, 0xFF00FF00);
    auto eraser = box(10, 10, 20, 20, 0x000000);
    // The empty braces stand for a transform that changes nothing. The eraser's black must not
    // show up, since only its coverage counts.
    renderInto(target, *eraser, {}, BlendMode::Erase);
    EXPECT_EQ(target.pixel(20, 20) >> 24, 0u);
    EXPECT_EQ(target.pixel(20, 20) & 0xFFFFFFu, 0x00FF00u);
    EXPECT_EQ(target.pixel(5, 5), 0xFF00FF00u);

    Image half(50, 50, 0xFF00FF00);
    eraser->setAlpha(0.5);
    renderInto(half, *eraser, {}, BlendMode::Erase);
    // Half coverage takes away half the alpha: 255 * 0.5 is about 128.
    EXPECT_NEAR(static_cast<int>(half.pixel(20, 20) >> 24), 128, 2);
}

TEST(RenderInto, FollowsTheMatrixAndStaysInsideTheClip)
{
    Image target(50, 50, 0x00FFFFFF);
    auto node = box(0, 0, 10, 10);
    renderInto(target, *node, QTransform::fromTranslate(30, 5).scale(2, 2));
    EXPECT_EQ(target.pixel(45, 20), 0xFFFF0000u); // (0..10) * 2 + (30, 5)
    EXPECT_EQ(target.pixel(25, 20), 0x00FFFFFFu);

    Image clipped(50, 50, 0x00FFFFFF);
    const QRect written
        = renderInto(clipped, *box(0, 0, 50, 50), {}, BlendMode::Normal, QRect(0, 0, 20, 50));
    // The node would fill the whole image, so the clip alone keeps the right part blank.
    EXPECT_TRUE(QRect(0, 0, 20, 50).contains(written));
    EXPECT_EQ(clipped.pixel(10, 10), 0xFFFF0000u);
    EXPECT_EQ(clipped.pixel(30, 10), 0x00FFFFFFu);

    // Nothing drawn, nothing written.
    Node empty;
    EXPECT_TRUE(renderInto(clipped, empty).isEmpty());
    // Has content, but all of it beyond the 50 x 50 target, so it counts as nothing written.
    auto far = box(500, 500, 10, 10);
    EXPECT_TRUE(renderInto(clipped, *far).isEmpty());
}

TEST(RenderInto, IncludesChildrenAndTheSpreadOfTheirFilters)
{
    Image target(60, 60, 0x00FFFFFF);
    Node group;
    group.setPos(10, 10);
    Node* child = group.addChild(box(10, 10, 20, 20));
    GlowFilter glow;
    glow.color = 0x0000FF;
    glow.blurX = glow.blurY = 8;
    glow.strength = 3;
    // Group and child offsets add up, so the square starts at x = 20 and the pixel at 18 below can
    // only be glow.
    child->setFilters({glow});
    const QRect written = renderInto(target, group);
    EXPECT_EQ(target.pixel(30, 30), 0xFFFF0000u);
    // The glow reaches beyond the square, and the written rectangle covers it.
    EXPECT_GT(static_cast<int>(target.pixel(18, 30) >> 24), 0);
    EXPECT_TRUE(written.contains(QPoint(18, 30)));
}
