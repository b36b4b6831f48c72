/*
 * Pins down the pixel rules of an image: straight alpha in ARGB32, transparent white as the blank
 * colour, zero for reads outside, and clipping of fills and copies. Most tests write to a small
 * image and compare it whole with one drawn as rows of letters, so a stray write anywhere shows up
 * too. Copying is checked both as plain replacement, the default, and as blending over the target.
 */
#include "stage/pixels/Image.h"

#include "support/PixelAsserts.h"

#include <gtest/gtest.h>

namespace {

using stage::Argb;
using stage::Image;
using testsupport::imageFromRows;
using testsupport::sameImages;

// The dot has the colour of a new image, so in an expected picture it also stands for a pixel that
// nothing wrote to.
const std::map<char, unsigned> palette {
    {'.', 0x00FFFFFF}, {'r', 0xFFFF0000}, {'h', 0x80FF0000}, {'b', 0xFF0000FF}, {'g', 0xFF00FF00}};

Image rows(const std::vector<std::string>& lines)
{
    return Image::fromQImage(imageFromRows(lines, palette));
}

TEST(Image, IsMadeOfOneColourAndKeepsTransparentWhite)
{
    const Image blank(3, 2);
    EXPECT_EQ(blank.size(), QSize(3, 2));
    EXPECT_FALSE(blank.opaque());
    EXPECT_EQ(blank.pixel(2, 1), 0x00FFFFFFu);
    EXPECT_EQ(blank.qimage().format(), QImage::Format_ARGB32);

    const Image red(2, 2, 0x80FF0000);
    EXPECT_EQ(red.pixel(1, 1), 0x80FF0000u);
}

TEST(Image, OpaqueImageReadsEveryWriteBackWithFullAlpha)
{
    // Each way of writing is given an alpha below full, and each must store 0xFF instead while the
    // colour stays: construction, setPixel, fillRect and copyPixels.
    Image opaque(4, 4, 0x00FFFFFF, Image::Alpha::Opaque);
    EXPECT_TRUE(opaque.opaque());
    EXPECT_EQ(opaque.pixel(0, 0), 0xFFFFFFFFu);
    opaque.setPixel(1, 1, 0x00123456);
    EXPECT_EQ(opaque.pixel(1, 1), 0xFF123456u);
    opaque.fillRect({2, 2, 1, 1}, 0x10ABCDEF);
    EXPECT_EQ(opaque.pixel(2, 2), 0xFFABCDEFu);
    opaque.copyPixels(Image(1, 1, 0x00112233), {0, 0, 1, 1}, {3, 3});
    EXPECT_EQ(opaque.pixel(3, 3), 0xFF112233u);
}

TEST(Image, PixelsOutsideReadAsZeroAndIgnoreWrites)
{
    Image image(2, 2, 0xFF000000);
    // One point just past each of the four edges.
    for (const QPoint p : {QPoint(-1, 0), QPoint(0, -1), QPoint(2, 0), QPoint(0, 2)}) {
        EXPECT_EQ(image.pixel(p.x(), p.y()), 0u);
        image.setPixel(p.x(), p.y(), 0xFFFFFFFF);
    }
    // The whole image is compared because an unchecked write can land on a valid pixel: in a row
    // of two, x = 2 is the memory of the first pixel of the next row.
    EXPECT_TRUE(sameImages(Image(2, 2, 0xFF000000).qimage(), image.qimage()));
    EXPECT_EQ(Image().pixel(0, 0), 0u);
    EXPECT_TRUE(Image(-3, 5).isNull());
}

TEST(Image, FillRectIsClippedToTheImage)
{
    Image image(4, 3);
    // The rect spans columns 2 to 6 and rows -1 to 1; columns 2 and 3 of rows 0 and 1 are what is
    // left inside.
    image.fillRect({2, -1, 5, 3}, 0xFFFF0000);
    EXPECT_TRUE(sameImages(rows({"..rr", "..rr", "...."}).qimage(), image.qimage()));
    image.fill(0xFF0000FF);
    EXPECT_TRUE(sameImages(rows({"bbbb", "bbbb", "bbbb"}).qimage(), image.qimage()));
}

TEST(Image, CopiesAreIndependentOnceWritten)
{
    Image original(2, 2, 0xFF00FF00);
    Image copy = original.copy();
    copy.setPixel(0, 0, 0xFFFF0000);
    EXPECT_EQ(original.pixel(0, 0), 0xFF00FF00u);
    EXPECT_EQ(copy.pixel(0, 0), 0xFFFF0000u);
}

TEST(Image, CopyOfAnAreaKeepsTheInsidePart)
{
    const Image image = rows({"rb..", "gr..", "...."});
    // The area spans -1 to 1 both ways, so the copy is 2 by 2: it shrinks to the part inside and
    // is not padded to 3 by 3.
    EXPECT_TRUE(sameImages(rows({"rb", "gr"}).qimage(), image.copy({-1, -1, 3, 3}).qimage()));
    EXPECT_TRUE(image.copy({10, 10, 2, 2}).isNull());
}

TEST(Image, FromQImageConvertsToNonPremultipliedArgb)
{
    QImage premultiplied(1, 1, QImage::Format_ARGB32_Premultiplied);
    // A premultiplied image stores the value as given, so full red at alpha 128 has to be written
    // as 128. Converting divides by the alpha again: 128 x 255 / 128 = 255.
    premultiplied.setPixel(0, 0, qRgba(128, 0, 0, 128)); // half-transparent full red
    const Image image = Image::fromQImage(premultiplied);
    EXPECT_EQ(image.qimage().format(), QImage::Format_ARGB32);
    EXPECT_EQ(image.pixel(0, 0), 0x80FF0000u);
    EXPECT_TRUE(Image::fromQImage(QImage()).isNull());
}

TEST(Image, CopyPixelsReplacesClippedToBothImages)
{
    const Image source = rows({"rb", "gr"});
    struct Case {
        QRect sourceArea;
        QPoint to;
        std::vector<std::string> expected;
    };
    // Clipping on one side must shift the other side equally. With the target at (-1, -1), source
    // pixel (1, 1) is the one that lands on (0, 0), hence the single r.
    const Case cases[] = {
        {{0, 0, 2, 2}, {1, 1}, {"...", ".rb", ".gr"}},
        {{0, 0, 2, 2}, {-1, -1}, {"r..", "...", "..."}},
        {{-1, -1, 3, 3}, {0, 0}, {"...", ".rb", ".gr"}}, // the part outside the source moves along
        {{1, 0, 5, 1}, {2, 2}, {"...", "...", "..b"}},
        {{0, 0, 2, 2}, {3, 0}, {"...", "...", "..."}},
    };
    for (const Case& c : cases) {
        Image target(3, 3);
        target.copyPixels(source, c.sourceArea, c.to);
        EXPECT_TRUE(sameImages(rows(c.expected).qimage(), target.qimage()))
            << c.sourceArea.x() << "," << c.sourceArea.y() << " to " << c.to.x() << "," << c.to.y();
    }
}

TEST(Image, CopyPixelsReplaceWritesAlphaAsIs)
{
    Image target(1, 1, 0xFFFF0000);
    target.copyPixels(Image(1, 1, 0x00FFFFFF), {0, 0, 1, 1}, {0, 0});
    EXPECT_EQ(target.pixel(0, 0), 0x00FFFFFFu);
}

TEST(Image, CopyPixelsOverBlendsStraightColours)
{
    struct Case {
        Argb below;
        Argb above;
        Argb expected;
    };
    // For half red over blue, red is 255 x 128 / 255 = 128 and blue is 255 x 127 / 255 = 127,
    // under full alpha. In the last case the colour is divided by the joint alpha: 255 x 128 /
    // 191.75 is about 170, or 0xAA.
    const Case cases[] = {
        {0xFF0000FF, 0x00FF0000, 0xFF0000FF}, // transparent source leaves the target
        {0xFF0000FF, 0xFFFF0000, 0xFFFF0000}, // opaque source replaces
        {0x00FFFFFF, 0x80FF0000, 0x80FF0000}, // over nothing: the source as it is
        {0xFF0000FF, 0x80FF0000, 0xFF80007F}, // half red over blue
        {0x80000000, 0x80FFFFFF, 0xC0AAAAAA}, // alphas add up: 128 + 128 * 127 / 255
    };
    for (const Case& c : cases) {
        Image target(1, 1, c.below);
        target.copyPixels(Image(1, 1, c.above), {0, 0, 1, 1}, {0, 0}, Image::Blend::Over);
        EXPECT_EQ(target.pixel(0, 0), c.expected) << std::hex << c.below << " " << c.above;
    }
}

TEST(Image, CopyPixelsWithinOneImageReadsTheOldPixels)
{
    Image image = rows({"rbg.", "...."});
    // Source and target overlap, shifted by one pixel. Copying in place from left to right would
    // read pixels already overwritten and smear the first one into "rrrr".
    image.copyPixels(image, {0, 0, 3, 1}, {1, 0});
    EXPECT_TRUE(sameImages(rows({"rrbg", "...."}).qimage(), image.qimage()));
}

} // namespace
