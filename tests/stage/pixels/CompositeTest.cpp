/*
 * Checks the ways of combining pixels with a target image: blending over it, erasing from it,
 * copying through a mask and blending through a colour table. Targets hold straight ARGB while
 * QImage sources are mostly premultiplied, so many expected values hinge on the conversion between
 * the two. Small hand-computed tables pin the rounding, and QPainter or a second route through the
 * same module serves as the reference for larger sets. Clipping and opaque targets are tested
 * beside the arithmetic.
 */
#include "stage/pixels/Composite.h"

#include "support/PixelAsserts.h"

#include <QPainter>
#include <gtest/gtest.h>
#include <random>

namespace {

using stage::Argb;
using stage::Image;
using stage::Mask;

// The value must already be premultiplied: setPixel stores it unconverted in this format, so a
// straight colour would give a pixel whose channels exceed its alpha.
QImage premultipliedPixel(Argb premultiplied)
{
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    image.setPixel(0, 0, premultiplied);
    return image;
}

TEST(Composite, OverMathsAtTheEdgesOfTheRange)
{
    struct Case {
        Argb target; // straight
        Argb source; // premultiplied
        Argb expected; // straight
    };
    // Worked for the last case: alpha is 128 + 128 x 127/255 = 192. Premultiplied red 128 and blue
    // 64 are then divided by that alpha, giving 170 (0xAA) and 85 (0x55).
    const Case cases[] = {
        {0xFF0000FF, 0x00000000, 0xFF0000FF}, // source alpha 0: untouched
        {0xFF0000FF, 0xFFFF0000, 0xFFFF0000}, // source alpha 255: replaced
        {0x00FFFFFF, 0x80800000, 0x80FF0000}, // over nothing: unpremultiplied source
        {0x00FFFFFF, 0x01010000, 0x01FF0000}, // the faintest source keeps its colour
        {0xFF0000FF, 0x80800000, 0xFF80007F}, // half red over opaque blue
        {0xFF0000FF, 0xFE000000, 0xFF000001}, // nearly opaque black
        {0x800000FF, 0x80800000, 0xC0AA0055}, // half over half: alpha 192
    };
    for (const Case& c : cases) {
        Image target(1, 1, c.target);
        stage::compositeOver(target, premultipliedPixel(c.source), {0, 0});
        EXPECT_EQ(target.pixel(0, 0), c.expected) << std::hex << c.target << " " << c.source;
    }
}

TEST(Composite, OverAgreesWithQPainterOnPremultipliedPixels)
{
    // Every source alpha over an opaque and a half-transparent target, against Qt's maths.
    for (const Argb below : {0xFF336699u, 0x80336699u}) {
        // Steps of 5 include both ends of the range, since 255 is 51 x 5.
        for (int a = 0; a < 256; a += 5) {
            const Argb source = qPremultiply(qRgba(200, 100, 50, a));
            Image target(1, 1, below);
            stage::compositeOver(target, premultipliedPixel(source), {0, 0});

            QImage expected(1, 1, QImage::Format_ARGB32_Premultiplied);
            expected.setPixel(0, 0, qPremultiply(below));
            QPainter painter(&expected);
            painter.drawImage(0, 0, premultipliedPixel(source));
            // Painting has to be finished before the image is read for the comparison.
            painter.end();
            EXPECT_TRUE(testsupport::closeImages(expected, target.qimage(), 2, QString()))
                << "alpha " << a << " over " << std::hex << below;
        }
    }
}

TEST(Composite, OverIsClippedAndPlacedAtThePoint)
{
    QImage source(2, 2, QImage::Format_ARGB32_Premultiplied);
    source.fill(0xFFFF0000);
    // In turn: only the top left pixel is covered, only the bottom right one, then none because
    // the source lies wholly to the right, and none because it lies wholly above.
    for (const QPoint at : {QPoint(-1, -1), QPoint(2, 2), QPoint(3, 0), QPoint(0, -2)}) {
        Image target(3, 3, 0xFF0000FF);
        stage::compositeOver(target, source, at);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x) {
                const bool covered = QRect(at, QSize(2, 2)).contains(x, y);
                EXPECT_EQ(target.pixel(x, y), covered ? 0xFFFF0000u : 0xFF0000FFu)
                    << at.x() << "," << at.y() << " pixel " << x << "," << y;
            }
    }
}

TEST(Composite, OverIntoAnOpaqueImageStaysOpaque)
{
    Image target(1, 1, 0xFFFFFFFF, Image::Alpha::Opaque);
    // Red is 64 + 191 = 255, while green and blue keep 255 x 191/255 = 191 (0xBF).
    stage::compositeOver(target, premultipliedPixel(0x40400000), {0, 0});
    EXPECT_EQ(target.pixel(0, 0) >> 24, 0xFFu);
    EXPECT_EQ(target.pixel(0, 0), 0xFFFFBFBFu);
}

TEST(Composite, EraseLowersAlphaByCoverageAndKeepsColour)
{
    struct Case {
        Argb target;
        unsigned coverage;
        Argb expected;
    };
    // The new alpha is the old one times (255 - coverage)/255: 255 gives 127 (0x7F) and 128 gives
    // 63.75, rounded to 64 (0x40). The colour bits survive even when alpha reaches 0.
    const Case cases[] = {
        {0xFF123456, 0, 0xFF123456},
        {0xFF123456, 255, 0x00123456},
        {0xFF123456, 128, 0x7F123456},
        {0x80123456, 128, 0x40123456},
        {0x00FFFFFF, 200, 0x00FFFFFF},
    };
    for (const Case& c : cases) {
        Image target(1, 1, c.target);
        // The colour of the erasing content does not matter, only its coverage.
        stage::compositeErase(
            target, premultipliedPixel(qPremultiply(qRgba(9, 200, 30, c.coverage))), {0, 0});
        EXPECT_EQ(target.pixel(0, 0), c.expected) << std::hex << c.target << " " << c.coverage;
    }
}

TEST(Composite, EraseTouchesOnlyWhereTheSourceLands)
{
    QImage source(1, 1, QImage::Format_ARGB32_Premultiplied);
    source.fill(0xFF000000);
    Image target(3, 1, 0xFF00FF00);
    stage::compositeErase(target, source, {1, 0});
    EXPECT_EQ(target.pixel(0, 0), 0xFF00FF00u);
    EXPECT_EQ(target.pixel(1, 0), 0x0000FF00u);
    EXPECT_EQ(target.pixel(2, 0), 0xFF00FF00u);

    // An opaque image has no alpha to lower, so even full coverage leaves the pixel as it was.
    Image opaque(1, 1, 0xFF00FF00, Image::Alpha::Opaque);
    stage::compositeErase(opaque, source, {0, 0});
    EXPECT_EQ(opaque.pixel(0, 0), 0xFF00FF00u);
}

TEST(Composite, SourcesInOtherFormatsAreTakenAsTheirColours)
{
    // Straight 0x80FF0000 is 0x80800000 when premultiplied, so the result must equal the half red
    // over opaque blue case above. Reading the bits as premultiplied would leave red at 255.
    QImage straight(1, 1, QImage::Format_ARGB32);
    straight.setPixel(0, 0, 0x80FF0000);
    Image target(1, 1, 0xFF0000FF);
    stage::compositeOver(target, straight, {0, 0});
    EXPECT_EQ(target.pixel(0, 0), 0xFF80007Fu);
}

TEST(Composite, CopyThroughMaskMultipliesAlpha)
{
    Image source(3, 1, 0xFFFF0000);
    source.setPixel(2, 0, 0x80FF0000);
    Mask mask(3, 1);
    mask.setValue(0, 0, 0);
    mask.setValue(1, 0, 128);
    mask.setValue(2, 0, 128);

    // Without a blend argument the target is replaced, not blended: a mask value of 0 still writes
    // the source colour at alpha 0. The third pixel gets 128 x 128/255 = 64 (0x40) as its alpha.
    Image replaced(3, 1, 0xFF0000FF);
    stage::copyThroughMask(replaced, source, mask, {0, 0});
    EXPECT_EQ(replaced.pixel(0, 0), 0x00FF0000u);
    EXPECT_EQ(replaced.pixel(1, 0), 0x80FF0000u);
    EXPECT_EQ(replaced.pixel(2, 0), 0x40FF0000u);

    // With Over, a mask value of 0 keeps the target. The third pixel has source alpha 64, so red
    // is 64 (0x40) and blue 191 (0xBF).
    Image blended(3, 1, 0xFF0000FF);
    stage::copyThroughMask(blended, source, mask, {0, 0}, Image::Blend::Over);
    EXPECT_EQ(blended.pixel(0, 0), 0xFF0000FFu);
    EXPECT_EQ(blended.pixel(1, 0), 0xFF80007Fu);
    EXPECT_EQ(blended.pixel(2, 0), 0xFF4000BFu);
}

TEST(Composite, CopyThroughMaskCoversOnlyWhereSourceAndMaskBothAre)
{
    const Image source(3, 3, 0xFFFF0000);
    const Mask mask(2, 2, 255);
    Image target(4, 4, 0x00FFFFFF);
    // The 2 x 2 mask, smaller than the source, sets the extent: columns 2 to 3 and rows -1 to 0,
    // of which only row 0 is inside the target.
    stage::copyThroughMask(target, source, mask, {2, -1}, Image::Blend::Over);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(target.pixel(x, y), x >= 2 && y == 0 ? 0xFFFF0000u : 0x00FFFFFFu)
                << x << "," << y;
}

// A table of one colour per mask value blends exactly as a paint image of those colours through
// a mask of their alphas would, over every kind of target pixel, opaque targets included.
TEST(Composite, BlendThroughTableIsAPaintImageThroughItsAlpha)
{
    std::mt19937 random(21);
    std::array<Argb, 256> colours {};
    for (Argb& c : colours) {
        // Alphas at the ends and around the middle are favoured because rounding and shortcuts
        // differ there; the seventh entry brings in arbitrary ones.
        const Argb alphas[] = {0, 1, 0x7F, 0x80, 0xFE, 0xFF, static_cast<Argb>(random() & 0xFF)};
        c = alphas[random() % 7] << 24 | (random() & 0xFFFFFF);
    }
    Mask mask(40, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            mask.setValue(x, y, static_cast<std::uint8_t>(random()));
    for (const auto alpha : {Image::Alpha::Transparent, Image::Alpha::Opaque}) {
        Image target(50, 35, 0, alpha);
        for (int y = 0; y < 35; ++y)
            for (int x = 0; x < 50; ++x) {
                const Argb alphas[] = {0, 0x40, 0xC0, 0xFF};
                target.setPixel(x, y, alphas[random() % 4] << 24 | (random() & 0xFFFFFF));
            }
        // The reference: the paint of the part of the mask at (5, 4) to (34, 23), through a
        // mask of the paint's alphas, put at (12, 9) + (5, 4) in the target.
        const QRect area(5, 4, 30, 20);
        Image paint(area.width(), area.height());
        Mask alphas(area.width(), area.height());
        for (int y = 0; y < area.height(); ++y)
            for (int x = 0; x < area.width(); ++x) {
                const Argb c = colours[mask.value(area.x() + x, area.y() + y)];
                // The paint is made opaque so that alpha enters only through the mask. Keeping it
                // in both places would multiply it by itself.
                paint.setPixel(x, y, c | 0xFF000000u);
                alphas.setValue(x, y, static_cast<std::uint8_t>(c >> 24));
            }
        // The deep copy keeps the reference blend from touching the target that the table blend
        // starts from.
        Image expected = Image::fromQImage(target.qimage().copy());
        stage::copyThroughMask(
            expected, paint, alphas, QPoint(12, 9) + area.topLeft(), Image::Blend::Over);
        // The point {12, 9} is where the mask's own origin lands, not the corner of the area. The
        // area therefore starts at (17, 13) and ends at (46, 32), inside the 50 x 35 target, so
        // clipping plays no part here.
        stage::blendThroughTable(target, mask, area, {12, 9}, colours);
        EXPECT_TRUE(testsupport::sameImages(expected.qimage(), target.qimage()))
            << (alpha == Image::Alpha::Opaque ? "opaque" : "transparent");
    }
}

TEST(Composite, BlendThroughTableStaysInsideTheAreaAndTheTarget)
{
    const Mask mask(6, 6, 1);
    // The mask holds 1 throughout, so only entry 1 of the table is used.
    std::array<Argb, 256> colours {};
    colours[1] = 0xFFFF0000;
    Image target(4, 4, 0x00FFFFFF);
    // Mask pixels (1, 1) to (4, 4) land on target pixels (3, -2) to (6, 1).
    stage::blendThroughTable(target, mask, QRect(1, 1, 4, 4), {2, -3}, colours);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(target.pixel(x, y), x == 3 && y <= 1 ? 0xFFFF0000u : 0x00FFFFFFu)
                << x << "," << y;
}

} // namespace
