#include "stage/pixels/Glow.h"

#include "stage/pixels/Composite.h"
#include "stage/pixels/FloodFill.h"
#include "support/PixelAsserts.h"

#include <gtest/gtest.h>

namespace {

using stage::Argb;
using stage::Gradient;
using stage::GradientStop;
using stage::Image;
using stage::Mask;

Gradient fading(Argb colour, qreal alpha)
{
    return Gradient({{colour, 0, 0}, {colour, alpha, 255}});
}

// A 40 x 40 mask with a filled 20 x 20 square at (10, 10).
Mask square()
{
    Mask mask(40, 40);
    for (int y = 10; y < 30; ++y)
        for (int x = 10; x < 30; ++x)
            mask.setValue(x, y, 255);
    return mask;
}

TEST(Gradient, MapsCoverageThroughTheStops)
{
    const Gradient red = fading(0xFF0000, 1);
    EXPECT_EQ(red.at(0), 0x00FF0000u);
    EXPECT_EQ(red.at(128), 0x80FF0000u);
    EXPECT_EQ(red.at(255), 0xFFFF0000u);

    // Stops given out of order; before the first and after the last the ends hold.
    const Gradient three({{0x0000FF, 0.5, 200}, {0x000000, 1, 50}, {0xFFFFFF, 1, 150}});
    EXPECT_EQ(three.at(0), 0xFF000000u);
    EXPECT_EQ(three.at(50), 0xFF000000u);
    EXPECT_EQ(three.at(100), 0xFF808080u);
    EXPECT_EQ(three.at(150), 0xFFFFFFFFu);
    EXPECT_EQ(three.at(175), 0xC08080FFu);
    EXPECT_EQ(three.at(255), 0x800000FFu);

    EXPECT_EQ(Gradient().at(200), 0u);
    EXPECT_EQ(Gradient({{0x123456, 2.0, 900}}).at(3), 0xFF123456u); // clamped values
}

TEST(Glow, KnockedOutFullGlowCoversTheShapeAndAFadingFringe)
{
    const Mask shape = square();
    stage::GlowSettings settings; // 2 x 2, three passes, knockout
    settings.strength = 8;
    const auto glow = stage::gradientGlow(shape, {10, 10, 20, 20}, fading(0x00FF00, 1), settings);
    EXPECT_EQ(glow.at, QPoint(7, 7));
    EXPECT_EQ(glow.paint.size(), QSize(26, 26));
    const auto alphaAt = [&](int x, int y) { return glow.paint.pixel(x - 7, y - 7) >> 24; };
    EXPECT_EQ(glow.paint.pixel(20 - 7, 20 - 7), 0xFF00FF00u);
    EXPECT_EQ(alphaAt(10, 20), 255u); // the border of the region, boosted by the strength
    EXPECT_EQ(alphaAt(9, 20), 255u);
    EXPECT_GT(alphaAt(8, 20), 0u);
    EXPECT_LT(alphaAt(8, 20), 255u);
    EXPECT_GT(alphaAt(8, 20), alphaAt(7, 20));
    EXPECT_EQ(glow.paint.pixel(9 - 7, 20 - 7) & 0xFFFFFF, 0x00FF00u);
}

TEST(Glow, StrengthScalesCoverageBeforeTheClamp)
{
    const Mask shape = square();
    stage::GlowSettings weak;
    weak.strength = 1;
    stage::GlowSettings strong = weak;
    strong.strength = 3;
    const auto a = stage::gradientGlow(shape, {}, fading(0xFFFFFF, 1), weak);
    const auto b = stage::gradientGlow(shape, {}, fading(0xFFFFFF, 1), strong);
    EXPECT_EQ(a.at, QPoint(0, 0));
    // The first pixel inside the border keeps 42/64 of its coverage after three passes.
    EXPECT_NEAR(a.paint.pixel(10, 20) >> 24, 167u, 3u);
    EXPECT_EQ(b.paint.pixel(10, 20) >> 24, 255u);
    const Argb faint = a.paint.pixel(8, 20) >> 24;
    EXPECT_GT(faint, 0u);
    EXPECT_EQ(b.paint.pixel(8, 20) >> 24, 3 * faint);
}

TEST(Glow, WithoutKnockoutTheSourceLiesOverTheGlow)
{
    const Mask shape = square();
    Image source(40, 40, 0x00FFFFFF);
    for (int y = 10; y < 30; ++y)
        for (int x = 10; x < 30; ++x)
            source.setPixel(x, y, 0x800000FF);
    stage::GlowSettings settings;
    settings.knockout = false;
    const auto glow = stage::gradientGlow(shape, {}, fading(0xFF0000, 1), settings, &source);
    const auto knockedOut = [&] {
        stage::GlowSettings k = settings;
        k.knockout = true;
        return stage::gradientGlow(shape, {}, fading(0xFF0000, 1), k, &source);
    }();
    // Inside, half-transparent blue over the red glow; with knockout, the red glow alone.
    EXPECT_EQ(glow.paint.pixel(20, 20), 0xFF7F0080u);
    EXPECT_EQ(knockedOut.paint.pixel(20, 20), 0xFFFF0000u);
    EXPECT_EQ(glow.paint.pixel(8, 20), knockedOut.paint.pixel(8, 20)); // the fringe alone
}

TEST(Glow, TransparentStopsWithoutKnockoutGiveTheSourceBack)
{
    Image paint(12, 9, 0x00FFFFFF);
    paint.fillRect({3, 2, 5, 4}, 0x80FF0000);
    paint.setPixel(2, 2, 0x10FF0000);
    const Mask alpha = Mask::alphaOf(paint.qimage());
    stage::GlowSettings settings;
    settings.knockout = false;
    settings.strength = 8;
    const Gradient clear({{0xFF0000, 0, 0}, {0xFF0000, 0, 255}});
    const auto glow = stage::gradientGlow(alpha, {}, clear, settings, &paint);
    EXPECT_EQ(Mask::alphaOf(glow.paint.qimage()), alpha);
    EXPECT_EQ(glow.paint.pixel(4, 3), 0x80FF0000u);
    EXPECT_EQ(glow.paint.pixel(2, 2), 0x10FF0000u);
}

TEST(Glow, ReadsOnlyTheAreaOfTheShape)
{
    Mask shape = square();
    shape.setValue(1, 1, 255); // outside the area: no glow from it
    const auto glow = stage::gradientGlow(shape, {10, 10, 20, 20}, fading(0xFF0000, 1), {});
    const auto whole = [&] {
        Mask clean = square();
        return stage::gradientGlow(clean, {}, fading(0xFF0000, 1), {});
    }();
    EXPECT_TRUE(
        testsupport::sameImages(whole.paint.copy({7, 7, 26, 26}).qimage(), glow.paint.qimage()));
    EXPECT_TRUE(stage::gradientGlow(shape, {50, 50, 4, 4}, fading(0xFF0000, 1), {}).paint.isNull());
}

TEST(Glow, SoftFillPaintGoesInThroughItsOwnAlpha)
{
    // The soft fill: region -> change mask -> knocked-out glow -> paint over the layer through
    // the paint's own alpha, so that a fill alpha of a gives a^2 inside.
    Image layer(30, 30, 0x00FFFFFF);
    Image lines = layer;
    for (int i = 5; i < 25; ++i) { // a closed box of line art
        lines.setPixel(i, 5, 0xFF000000);
        lines.setPixel(i, 24, 0xFF000000);
        lines.setPixel(5, i, 0xFF000000);
        lines.setPixel(24, i, 0xFF000000);
    }
    const Argb colour = 0x80FF0000;
    Mask changes;
    const QRect region = stage::floodFill(lines, {15, 15}, colour, &changes);
    ASSERT_EQ(region, QRect(6, 6, 18, 18));
    stage::GlowSettings settings;
    settings.strength = 8;
    const auto glow
        = stage::gradientGlow(changes, region, fading(colour & 0xFFFFFF, 128 / 255.0), settings);
    stage::copyThroughMask(
        layer, glow.paint, Mask::alphaOf(glow.paint.qimage()), glow.at, Image::Blend::Over);
    EXPECT_EQ(layer.pixel(15, 15), 0x40FF0000u); // (128/255)^2
    EXPECT_EQ(layer.pixel(6, 15), 0x40FF0000u);
    EXPECT_GT(layer.pixel(5, 15) >> 24, 0u); // the fringe runs under the line art
    EXPECT_EQ(layer.pixel(2, 15), 0x00FFFFFFu);
    EXPECT_EQ(layer.pixel(0, 0), 0x00FFFFFFu);
}

} // namespace
