/*
 * Takes snapshots of random rasters, restores them into images with other content and compares
 * every pixel. It covers a snapshot built on a previous one, targets of another size, and a
 * disposed snapshot, which must leave its target alone.
 */
#include "scrivel/CanvasHistoryPoint.h"

#include "support/PixelAsserts.h"

#include <gtest/gtest.h>
#include <random>

namespace {

using scrivel::CanvasHistoryPoint;
using stage::Image;
using testsupport::sameImages;

// Random in all four channels and repeatable by seed; a target made with another seed cannot match
// before the restore.
Image noise(int width, int height, unsigned seed)
{
    std::mt19937 random(seed);
    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, static_cast<stage::Argb>(random()));
    return image;
}

TEST(CanvasHistoryPoint, RestoresTheRasterAndTheObjectsExactly)
{
    const Image raster = noise(130, 70, 1);
    const CanvasHistoryPoint first(raster, "<objects/>");
    Image changed = raster;
    changed.fillRect(QRect(100, 60, 30, 10), 0x00FFFFFF);
    // With 64-pixel tiles the change touches four of the six, so this snapshot mixes tiles of its
    // own with ones equal to the first's.
    const CanvasHistoryPoint second(changed, "<more/>", &first);

    Image target = noise(130, 70, 2);
    first.restoreInto(target);
    EXPECT_TRUE(sameImages(raster.qimage(), target.qimage()));
    second.restoreInto(target);
    EXPECT_TRUE(sameImages(changed.qimage(), target.qimage()));
    EXPECT_TRUE(sameImages(changed.qimage(), second.image().qimage()));
    EXPECT_EQ(first.objectData(), "<objects/>");
    EXPECT_EQ(second.objectData(), "<more/>");
    EXPECT_EQ(second.size(), QSize(130, 70));
}

TEST(CanvasHistoryPoint, ARasterOfAnotherSizeIsCutOrBorderedWithTransparentWhite)
{
    const Image raster = noise(70, 40, 3);
    const CanvasHistoryPoint point(raster, {});

    Image smaller = noise(30, 20, 4);
    point.restoreInto(smaller);
    EXPECT_TRUE(sameImages(raster.copy(QRect(0, 0, 30, 20)).qimage(), smaller.qimage()));

    Image larger = noise(90, 50, 5);
    // The target is noise beforehand, so a border left unwritten would show.
    point.restoreInto(larger);
    Image expected(90, 50);
    expected.copyPixels(raster, raster.rect(), {0, 0});
    EXPECT_TRUE(sameImages(expected.qimage(), larger.qimage()));
}

TEST(CanvasHistoryPoint, DisposeReleasesImageAndDocument)
{
    CanvasHistoryPoint point(noise(64, 64, 6), "<objects/>");
    EXPECT_FALSE(point.disposed());
    // One tile of noise at four bytes a pixel: 16384 bytes.
    EXPECT_EQ(point.tiles().bytes(), 64u * 64u * 4u);
    point.dispose();
    EXPECT_TRUE(point.disposed());
    EXPECT_TRUE(point.objectData().isEmpty());
    EXPECT_EQ(point.tiles().bytes(), 0u);
    Image target = noise(8, 8, 7);
    const Image before = target;
    point.restoreInto(target);
    EXPECT_TRUE(sameImages(before.qimage(), target.qimage()));
}

} // namespace
