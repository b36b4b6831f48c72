#include "scrivel/CanvasFill.h"

#include "scrivel/fill/LineArt.h"
#include "support/PixelAsserts.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using scrivel::canvasPixel;
using scrivel::fillRegion;
using scrivel::FillSettings;
using stage::Argb;
using stage::Image;
using testsupport::imageFromRows;
using testsupport::sameImages;

constexpr Argb blank = 0x00FFFFFF;

const std::map<char, unsigned> palette {{'.', blank}, {'#', 0xFF000000}, {'R', 0x80FF0000},
    {'B', 0xFF0000FF}, {'b', 0xC00000FF}, {'r', 0x40FF0000}};

Image rows(const std::vector<std::string>& lines)
{
    return Image::fromQImage(imageFromRows(lines, palette));
}

FillSettings hard(Argb color)
{
    return {color, false, 8};
}

FillSettings soft(Argb color, int strength = 8)
{
    return {color, true, strength};
}

TEST(CanvasFill, PointsInsideTheCanvasGiveTheirWholePixel)
{
    const QSize size(720, 1180);
    const qreal nan = std::numeric_limits<qreal>::quiet_NaN();
    struct Case {
        QPointF point;
        std::optional<QPoint> pixel;
    };
    const Case cases[] = {
        {{0, 0}, QPoint(0, 0)},
        {{3.9, 2.2}, QPoint(3, 2)},
        {{719.99, 1179.5}, QPoint(719, 1179)},
        {{720, 10}, std::nullopt},
        {{10, 1180}, std::nullopt},
        {{-0.5, 10}, std::nullopt},
        {{10, -3}, std::nullopt},
        {{nan, 10}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(canvasPixel(c.point, size), c.pixel) << c.point.x() << "," << c.point.y();
}

TEST(CanvasFill, ColoursWithoutAlphaFillOpaquely)
{
    EXPECT_EQ(scrivel::fillColour(0x00FF0000), 0xFFFF0000u);
    EXPECT_EQ(scrivel::fillColour(0x00000000), 0xFF000000u);
    EXPECT_EQ(scrivel::fillColour(0x80FF0000), 0x80FF0000u);
    EXPECT_EQ(scrivel::fillColour(0x01123456), 0x01123456u);

    Image raster(8, 8);
    fillRegion(raster, raster, {2, 2}, hard(0x00FF0000));
    EXPECT_TRUE(sameImages(Image(8, 8, 0xFFFF0000).qimage(), raster.qimage()));
}

TEST(CanvasFill, NothingHappensWhenTheRegionHasTheColourOrTheSeedIsOutside)
{
    const Image red(10, 10, 0xFFFF0000);
    struct Case {
        const char* what;
        QPoint seed;
        FillSettings settings;
    };
    const Case cases[] = {
        {"same colour, soft", {4, 4}, soft(0xFFFF0000)},
        {"same colour given without alpha", {4, 4}, hard(0x00FF0000)},
        {"seed left of the image", {-1, 4}, soft(0xFF00FF00)},
        {"seed below the image", {4, 10}, hard(0xFF00FF00)},
    };
    for (const Case& c : cases) {
        Image raster = red;
        EXPECT_TRUE(fillRegion(raster, raster, c.seed, c.settings).isEmpty()) << c.what;
        EXPECT_TRUE(sameImages(red.qimage(), raster.qimage())) << c.what;
    }
}

TEST(CanvasFill, HardFillPaintsExactlyTheFourConnectedRegion)
{
    // The outside touches the inside diagonally at (7, 1), which must not leak.
    const std::vector<std::string> picture {
        "..#####..",
        "..#...#..",
        "..#....#.",
        "..######.",
        ".........",
    };
    Image raster = rows(picture);
    const QRect written = fillRegion(raster, raster, {3, 1}, hard(0x80FF0000));
    EXPECT_TRUE(sameImages(rows({
                                    "..#####..",
                                    "..#RRR#..",
                                    "..#RRRR#.",
                                    "..######.",
                                    ".........",
                                })
                               .qimage(),
        raster.qimage()));
    EXPECT_EQ(written, QRect(3, 1, 4, 2));
}

TEST(CanvasFill, HardFillBlendsOverWhatIsThere)
{
    // Opaque blue under half-transparent red; and a region whose colour differs from the fill
    // in its alpha only, which is painted as far as the alpha changes.
    struct Case {
        const char* what;
        Argb before;
        Argb color;
        Argb after;
    };
    const Case cases[] = {
        {"over opaque blue", 0xFF0000FF, 0x80FF0000, 0xFF80007F},
        {"alpha only, 0x80 to 0xFF", 0x80FF0000, 0xFFFF0000, 0xBFFF0000},
        {"over transparent white", blank, 0x80FF0000, 0x80FF0000},
    };
    for (const Case& c : cases) {
        Image raster(4, 3, c.before);
        fillRegion(raster, raster, {1, 1}, hard(c.color));
        EXPECT_EQ(raster.pixel(1, 1), c.after) << c.what;
        EXPECT_EQ(raster.pixel(3, 2), c.after) << c.what;
    }
}

TEST(CanvasFill, SoftFillGivesTheInsideThePaintsAlphaSquared)
{
    // The mask the paint goes through is the paint's own alpha: 0x80 inside becomes
    // 0x80 * 0x80 / 255, while an opaque colour stays opaque.
    struct Case {
        Argb color;
        Argb inside;
    };
    const Case cases[]
        = {{0x80FF0000, 0x40FF0000}, {0xFF3366CC, 0xFF3366CC}, {0x0000FF00, 0xFF00FF00}};
    for (const Case& c : cases) {
        Image raster(40, 30);
        fillRegion(raster, raster, {20, 15}, soft(c.color));
        EXPECT_EQ(raster.pixel(20, 15), c.inside) << std::hex << c.color;
        EXPECT_EQ(raster.pixel(0, 0), c.inside) << std::hex << c.color;
    }
}

// The alphas of row 5 from x = 0 on, after filling the left part of a picture whose wall
// stands at x = 10 into a blank raster: the wall bounds the region in the source while the
// paint goes into the raster under it.
std::vector<int> alphasAcrossWall(const FillSettings& settings)
{
    Image source(24, 11);
    source.fillRect(QRect(10, 0, 1, 11), 0xFF000000);
    Image raster(24, 11);
    fillRegion(raster, source, {2, 5}, settings);
    std::vector<int> alphas;
    for (int x = 0; x < 24; ++x)
        alphas.push_back(static_cast<int>(raster.pixel(x, 5) >> 24));
    return alphas;
}

TEST(CanvasFill, SoftFillPaintsAFadingFringeOutsideTheRegion)
{
    const std::vector<int> alphas = alphasAcrossWall(soft(0xFFFF0000));
    for (int x = 0; x < 10; ++x)
        EXPECT_EQ(alphas[x], 255) << x;
    EXPECT_GT(alphas[10], 0); // under the wall
    EXPECT_GT(alphas[11], 0);
    for (int x = 11; x < 24; ++x)
        EXPECT_LE(alphas[x], alphas[x - 1]) << x;
    EXPECT_LT(alphas[12], 255);
    for (int x = 14; x < 24; ++x)
        EXPECT_EQ(alphas[x], 0) << x;
}

TEST(CanvasFill, HardFillHasNoFringe)
{
    const std::vector<int> alphas = alphasAcrossWall(hard(0xFFFF0000));
    for (int x = 0; x < 24; ++x)
        EXPECT_EQ(alphas[x], x < 10 ? 255 : 0) << x;
}

TEST(CanvasFill, LowerStrengthSoftensTheEdge)
{
    const std::vector<int> strong = alphasAcrossWall(soft(0xFFFF0000, 8));
    const std::vector<int> weak = alphasAcrossWall(soft(0xFFFF0000, 1));
    EXPECT_LT(weak[9], strong[9]); // inside, next to the wall
    EXPECT_LT(weak[11], strong[11]);
    EXPECT_EQ(weak[5], 255); // far enough from every edge
}

TEST(CanvasFill, LineArtBoundsTheRegionAndPaintGoesUnderIt)
{
    const Image art = testsupport::lineArt();
    for (const bool advanced : {false, true}) {
        Image raster(art.width(), art.height());
        const QRect written
            = fillRegion(raster, art, testsupport::insideRing, {0xFF3366CC, advanced, 8});
        SCOPED_TRACE(advanced ? "soft" : "hard");
        // The ring's centre and a point just inside its line are painted; the square, the
        // triangle and the open page are not.
        EXPECT_EQ(raster.pixel(30, 30), 0xFF3366CCu);
        EXPECT_EQ(raster.pixel(30, 14), 0xFF3366CCu);
        for (const QPoint other : {testsupport::insideSquare, testsupport::insideTriangle,
                 testsupport::onBackground, QPoint(30, 5)})
            EXPECT_EQ(raster.pixel(other.x(), other.y()), blank) << other.x() << "," << other.y();
        // The soft fill also reaches under the inner rim of the outline; the hard one stops
        // short of every pixel the outline touches.
        const Argb underRim = raster.pixel(30, 11);
        EXPECT_NE(art.pixel(30, 11) >> 24, 0u);
        if (advanced) {
            EXPECT_NE(underRim >> 24, 0u);
        } else {
            EXPECT_EQ(underRim, blank);
        }
        // The work stays near the ring.
        EXPECT_TRUE(QRect(6, 6, 49, 49).contains(written))
            << written.x() << "," << written.y() << " " << written.width() << "x"
            << written.height();
    }
}

TEST(CanvasFill, PixelsTheFillDoesNotReachStayExactlyAsTheyWere)
{
    const Image art = testsupport::lineArt();
    Image raster(art.width(), art.height(), 0x7F123456);
    const Image before = raster;
    const QRect written = fillRegion(raster, art, testsupport::insideSquare, soft(0xFFFF0000));
    ASSERT_FALSE(written.isEmpty());
    for (int y = 0; y < raster.height(); ++y)
        for (int x = 0; x < raster.width(); ++x)
            if (!written.contains(x, y)) {
                ASSERT_EQ(raster.pixel(x, y), before.pixel(x, y)) << x << "," << y;
            }
}

} // namespace

namespace {

// A page larger than the first window the fill looks through, with outlines that cross the
// windows' edges.
Image largePage()
{
    Image page(700, 500);
    for (int x = 0; x < 700; ++x) {
        page.setPixel(x, 250 + static_cast<int>(100 * std::sin(x / 50.0)), 0xFF000000);
        page.setPixel(x, 251 + static_cast<int>(100 * std::sin(x / 50.0)), 0x80000000);
    }
    page.fillRect(QRect(300, 20, 60, 40), 0xFF000000);
    page.fillRect(QRect(310, 30, 40, 20), blank);
    return page;
}

TEST(CanvasFill, ASourceDrawnOnDemandGivesTheSameFillAsAWholeOne)
{
    const Image page = largePage();
    struct Case {
        const char* what;
        QPoint seed;
        FillSettings settings;
        bool small;
        // Times the source may be drawn: an area that fills the first window is large, and is
        // drawn whole at once rather than through ever wider windows.
        int draws;
    };
    const Case cases[] = {
        {"above the wave, soft", {20, 20}, soft(0xFF3366CC), false, 2},
        {"below the wave, hard", {600, 480}, hard(0x80FF0000), false, 2},
        {"inside the small box", {330, 40}, soft(0xFF00AA00), true, 1},
        {"on the wave", {0, 250}, soft(0xFF000000), false, 3},
    };
    for (const Case& c : cases) {
        Image whole(700, 500, 0x40102030);
        Image drawn = whole;
        const QRect expected = fillRegion(whole, page, c.seed, c.settings);
        QRect widest;
        int draws = 0;
        const auto sourceArea = [&](const QRect& area) {
            widest |= area;
            ++draws;
            return page.copy(area);
        };
        EXPECT_EQ(fillRegion(drawn, sourceArea, c.seed, c.settings), expected) << c.what;
        EXPECT_TRUE(sameImages(whole.qimage(), drawn.qimage())) << c.what;
        EXPECT_LE(draws, c.draws) << c.what;
        if (c.small) {
            EXPECT_LE(widest.width() * widest.height(), 256 * 256) << c.what;
        }
    }
}

} // namespace

#include "stage/pixels/Composite.h"
#include "stage/pixels/FloodFill.h"
#include "stage/pixels/Glow.h"

#include <random>

namespace {

// The fill built step by step from the pixel kernels: flood-fill a copy of the source for the
// change mask, then the hard paint through it, or the knocked-out glow's paint through its own
// alpha.
Image referenceFill(Image raster, Image source, QPoint seed, const FillSettings& settings)
{
    const Argb colour = scrivel::fillColour(settings.color);
    stage::Mask changes;
    const QRect region = stage::floodFill(source, seed, colour, &changes);
    if (region.isEmpty())
        return raster;
    if (!settings.useAdvancedFill) {
        stage::copyThroughMask(raster, Image(region.width(), region.height(), colour),
            changes.copy(region), region.topLeft(), Image::Blend::Over);
        return raster;
    }
    const Argb rgb = colour & 0x00FFFFFF;
    const stage::Gradient gradient({{rgb, 0, 0}, {rgb, (colour >> 24) / 255.0, 255}});
    stage::GlowSettings glow;
    glow.strength = settings.smoothStrength;
    const stage::Glow paint = stage::gradientGlow(changes, region, gradient, glow);
    stage::copyThroughMask(raster, paint.paint, stage::Mask::alphaOf(paint.paint.qimage()),
        paint.at, Image::Blend::Over);
    return raster;
}

TEST(CanvasFill, EveryPixelIsTheGlowOrTheHardPaintBlendedThroughItsMask)
{
    // A raster of every kind of pixel, and a source with a blob of one colour, a blob that
    // differs from it in alpha only, and walls with gaps.
    std::mt19937 random(11);
    Image raster(90, 70);
    for (int y = 0; y < 70; ++y)
        for (int x = 0; x < 90; ++x) {
            const Argb alphas[] = {0, 0x30, 0x80, 0xFF};
            raster.setPixel(x, y, alphas[random() % 4] << 24 | (random() & 0xFFFFFF));
        }
    Image source(90, 70, 0x80336699);
    source.fillRect(QRect(30, 0, 2, 60), 0xFF000000);
    source.fillRect(QRect(60, 10, 2, 60), 0xFF000000);
    source.fillRect(QRect(5, 5, 20, 20), 0x40336699);
    struct Case {
        QPoint seed;
        FillSettings settings;
    };
    const Case cases[] = {
        {{40, 30}, soft(0xFF3366CC)},
        {{40, 30}, soft(0x80FF0000, 3)},
        {{10, 10}, soft(0xFF336699)}, // the alpha alone changes
        {{10, 10}, hard(0x20336699)},
        {{80, 5}, hard(0xC000FF00)},
        {{80, 5}, soft(0x0000FF00, 1)},
        {{0, 69}, soft(0xFFFFFFFF, 20)},
    };
    for (const Case& c : cases) {
        const Image expected = referenceFill(raster, source, c.seed, c.settings);
        Image filled = stage::Image::fromQImage(raster.qimage().copy());
        fillRegion(filled, source, c.seed, c.settings);
        EXPECT_TRUE(sameImages(expected.qimage(), filled.qimage()))
            << c.seed.x() << "," << c.seed.y() << " " << std::hex << c.settings.color;
    }
}

} // namespace
