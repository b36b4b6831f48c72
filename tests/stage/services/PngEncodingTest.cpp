/*
 * Checks that encodePng() loses nothing, by decoding its bytes with Qt's own PNG reader and
 * comparing pixels, alpha included.
 */
#include "stage/platform/PngEncoding.h"

#include <QImage>
#include <gtest/gtest.h>

namespace stage {
namespace {

Image decode(const QByteArray& bytes)
{
    QImage image;
    // A failed decode is recorded but does not stop the caller, which then sees an image of the
    // wrong size.
    EXPECT_TRUE(image.loadFromData(bytes, "PNG"));
    return Image::fromQImage(image);
}

TEST(PngEncoding, ReadsBackPixelForPixelIncludingTransparentColours)
{
    Image image(5, 4, 0x00FFFFFF); // transparent white, the canvas's blank pixel
    image.setPixel(0, 0, 0xFF000000);
    image.setPixel(4, 3, 0x80FF8000);
    // With an alpha of 1, premultiplying would round each colour channel to 0, so this pixel
    // exposes any such detour.
    image.setPixel(2, 1, 0x01123456);
    const QByteArray bytes = encodePng(image);
    ASSERT_TRUE(bytes.startsWith("\x89PNG"));
    const Image back = decode(bytes);
    ASSERT_EQ(back.size(), image.size());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            EXPECT_EQ(back.pixel(x, y), image.pixel(x, y)) << x << "," << y;
        }
    }
}

TEST(PngEncoding, AnOpaqueSavedPictureIsCompressedAndStaysOpaque)
{
    Image image(720, 1180, 0xFFFFFFFF, Image::Alpha::Opaque);
    image.fillRect(QRect(100, 100, 200, 300), 0xFFFF0000);
    const QByteArray bytes = encodePng(image);
    // The bound is 8496 bytes, against 3398400 raw at four bytes a pixel.
    EXPECT_LT(bytes.size(), 720 * 1180 / 100); // flat colour packs far below raw size
    const Image back = decode(bytes);
    EXPECT_EQ(back.size(), QSize(720, 1180));
    EXPECT_EQ(back.pixel(150, 150), 0xFFFF0000u);
    EXPECT_EQ(back.pixel(0, 1179), 0xFFFFFFFFu);
}

TEST(PngEncoding, ANullImageGivesNoBytes)
{
    EXPECT_TRUE(encodePng(Image()).isEmpty());
}

} // namespace
} // namespace stage
