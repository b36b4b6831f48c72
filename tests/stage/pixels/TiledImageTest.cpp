#include "stage/pixels/TiledImage.h"

#include "support/PixelAsserts.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace {

using stage::Image;
using stage::TiledImage;
using testsupport::sameImages;

// A full tile at 4 bytes a pixel: 16384 bytes.
constexpr std::size_t tileBytes = 64 * 64 * 4;

// The same size and seed give the same picture again, and random pixels keep larger tiles from
// being of one colour, which would cost a single pixel and upset the byte counts.
Image noise(int width, int height, unsigned seed)
{
    std::mt19937 random(seed);
    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, static_cast<stage::Argb>(random()));
    return image;
}

// A horizontal stroke 10 pixels high across the whole width, as a brush would leave it.
void stroke(Image& image, int y, stage::Argb colour)
{
    // Every seventh pixel along a row has its alpha cut to 0x80, so the stroke is not one flat
    // colour.
    for (int row = y; row < y + 10; ++row)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, row, (x + row) % 7 == 0 ? colour & 0x80FFFFFF : colour);
}

TEST(TiledImage, RestoresExactlyAtAnySize)
{
    // The sizes cover a single pixel, exactly one tile, one pixel into a second column with a row
    // missing below, and 3 x 4 tiles cut at both edges.
    for (const QSize size : {QSize(1, 1), QSize(64, 64), QSize(65, 63), QSize(130, 200)}) {
        const Image image = noise(size.width(), size.height(), 3);
        const TiledImage snapshot(image);
        EXPECT_EQ(snapshot.size(), size);
        EXPECT_TRUE(sameImages(image.qimage(), snapshot.toImage().qimage()))
            << size.width() << "x" << size.height();
    }
    EXPECT_TRUE(TiledImage(Image()).isNull());
    EXPECT_TRUE(TiledImage(Image()).toImage().isNull());
}

TEST(TiledImage, TilesOfOneColourCostOnePixel)
{
    const TiledImage blank(Image(720, 1180));
    // 720 / 64 and 1180 / 64 round up to 12 and 19 tiles. At one pixel each that is 912 bytes,
    // where the full page takes 3398400.
    EXPECT_EQ(blank.bytes(), 12u * 19u * 4u);
    EXPECT_TRUE(sameImages(Image(720, 1180).qimage(), blank.toImage().qimage()));
}

TEST(TiledImage, UnchangedTilesAreSharedWithThePreviousSnapshot)
{
    Image image = noise(200, 130, 4); // 4 x 3 tiles, the last column and row partial
    const TiledImage first(image);
    EXPECT_EQ(first.uniqueBytes(), first.bytes());
    // Tiles cut by the edge store just the pixels they have, so the sum is the plain size of the
    // image.
    EXPECT_EQ(first.bytes(), 200u * 130u * 4u);

    const TiledImage same(image, &first);
    EXPECT_EQ(same.uniqueBytes(), 0u);
    // Unique bytes are those of tiles no other snapshot holds. The count of the first one
    // therefore drops to zero once a second shares its tiles, though its own contents are
    // unchanged.
    EXPECT_EQ(first.uniqueBytes(), 0u);

    image.setPixel(70, 10, 0x12345678); // in the second tile of the first row
    const TiledImage second(image, &first);
    EXPECT_EQ(second.uniqueBytes(), tileBytes);
    const TiledImage* all[] = {&first, &same, &second};
    // A tile held by several snapshots is counted once: 104000 bytes for the first picture and
    // 16384 for the one tile that changed.
    EXPECT_EQ(TiledImage::bytesHeld(all), 200u * 130u * 4u + tileBytes);
    EXPECT_TRUE(sameImages(image.qimage(), second.toImage().qimage()));
    EXPECT_NE(first.toImage().pixel(70, 10), 0x12345678u);
}

TEST(TiledImage, ChangedAreaSkipsComparingOtherTiles)
{
    Image image = noise(128, 128, 5);
    const TiledImage first(image);
    image.setPixel(5, 5, 0);
    image.setPixel(100, 100, 0);
    // Only the bottom-right tile is declared changed, so the top-left one is taken as it was.
    const TiledImage second(image, &first, QRect(90, 90, 20, 20));
    EXPECT_EQ(second.uniqueBytes(), tileBytes);
    EXPECT_EQ(second.toImage().pixel(100, 100), 0u);
    EXPECT_NE(second.toImage().pixel(5, 5), 0u);
}

TEST(TiledImage, AnEmptyChangedAreaSharesEveryTile)
{
    Image image = noise(128, 128, 5);
    const TiledImage first(image);
    image.setPixel(5, 5, 0);
    // An empty rect says that nothing changed, so no tile is compared. Leaving the argument out
    // has the opposite effect: every tile is compared.
    const TiledImage second(image, &first, QRect());
    EXPECT_EQ(second.uniqueBytes(), 0u);
    EXPECT_NE(second.toImage().pixel(5, 5), 0u);
}

TEST(TiledImage, SnapshotsOfAnotherSizeShareNothing)
{
    const TiledImage small(noise(64, 64, 6));
    const TiledImage large(noise(128, 64, 6), &small);
    EXPECT_EQ(large.uniqueBytes(), large.bytes());
}

TEST(TiledImage, CopyIntoClipsOrLeavesTheRestAlone)
{
    const Image image = noise(100, 70, 7);
    const TiledImage snapshot(image);

    Image smaller(50, 40, 0);
    snapshot.copyInto(smaller);
    EXPECT_TRUE(sameImages(image.copy({0, 0, 50, 40}).qimage(), smaller.qimage()));

    Image larger(150, 90, 0x00FFFFFF);
    snapshot.copyInto(larger);
    EXPECT_TRUE(sameImages(image.qimage(), larger.copy({0, 0, 100, 70}).qimage()));
    EXPECT_EQ(larger.pixel(120, 80), 0x00FFFFFFu);
    // This pixel lies below the snapshot but within the 64-pixel grid of its last tile row, which
    // ends at 70. A cut tile must not be written at full size.
    EXPECT_EQ(larger.pixel(20, 80), 0x00FFFFFFu);

    Image opaque(100, 70, 0, Image::Alpha::Opaque);
    snapshot.copyInto(opaque);
    EXPECT_EQ(opaque.pixel(3, 3), image.pixel(3, 3) | 0xFF000000u);
}

// A target that shows one snapshot gets another by writing only the tiles they do not share,
// plus those that changed in the target since; the result is exact either way.
TEST(TiledImage, CopyIntoWritesOnlyWhatDiffersFromTheSnapshotShown)
{
    Image image = noise(200, 130, 8); // 4 x 3 tiles
    const TiledImage shown(image);
    image.fillRect(QRect(70, 70, 10, 10), 0xFF00FF00); // the second tile of the second row
    image.fillRect(QRect(150, 10, 5, 5), 0xFF0000FF); // the last tile of the first row
    const TiledImage wanted(image, &shown);
    // The changed pixels at x 150, y 10 fall in the third column of the first row, and those at
    // 70, 70 in the second column of the second row. The rects are whole tiles, from top to
    // bottom.
    const std::vector<QRect> bothRows = {QRect(128, 0, 64, 64), QRect(64, 64, 64, 64)};

    struct Case {
        const char* name;
        // An empty rect means the target still shows that snapshot exactly; no value means its
        // pixels can't be relied on at all.
        std::optional<QRect> changedInTarget; // the target's writes since it showed `shown`
        std::vector<QRect> written;
    };
    // Neighbouring tiles of one row come back as one rect. The write at (10, 100) dirties the
    // first tile of the second row, next to the one that differs anyway, giving 128 by 64. With
    // unknown changes all three rows are written, the last just 2 pixels high.
    const Case cases[] = {
        {"nothing changed", QRect(), bothRows},
        {"a change in a shared tile", QRect(10, 100, 5, 5),
            {QRect(128, 0, 64, 64), QRect(0, 64, 128, 64)}},
        {"a change across the first row", QRect(0, 0, 200, 1), {QRect(0, 0, 200, 64), bothRows[1]}},
        {"unknown changes", std::nullopt,
            {QRect(0, 0, 200, 64), QRect(0, 64, 200, 64), QRect(0, 128, 200, 2)}},
    };
    for (const Case& c : cases) {
        Image target = shown.toImage();
        // The target is damaged exactly where the case says, or replaced by unrelated noise when
        // the changes are unknown, so a tile wrongly skipped shows in the comparison.
        if (c.changedInTarget)
            target.fillRect(*c.changedInTarget, 0x12345678);
        else
            target = noise(200, 130, 9);
        EXPECT_EQ(wanted.copyInto(target, &shown, c.changedInTarget), c.written) << c.name;
        EXPECT_TRUE(sameImages(image.qimage(), target.qimage())) << c.name;
    }

    // Without a snapshot shown, or at another size, everything is written.
    Image target(200, 130, 0);
    EXPECT_EQ(wanted.copyInto(target).size(), 3u);
    EXPECT_TRUE(sameImages(image.qimage(), target.qimage()));
    Image smaller(100, 100, 0);
    // The target has another size than the snapshot said to be shown, so the empty rect doesn't
    // count and both clipped rows are written, 64 and 36 high.
    EXPECT_EQ(wanted.copyInto(smaller, &shown, QRect()),
        (std::vector<QRect> {QRect(0, 0, 100, 64), QRect(0, 64, 100, 36)}));
    EXPECT_TRUE(sameImages(image.copy({0, 0, 100, 100}).qimage(), smaller.qimage()));
}

TEST(TiledImage, TenStrokesOnAPageStayWithinFiveMegabytes)
{
    Image canvas(720, 1180);
    std::vector<TiledImage> history;
    history.emplace_back(canvas);
    for (int i = 0; i < 10; ++i) {
        stroke(canvas, 60 + i * 110, 0xFF000000u | static_cast<stage::Argb>(i * 0x1F3F5F));
        history.emplace_back(canvas, &history.back());
    }
    history.erase(history.begin()); // ten levels
    std::vector<const TiledImage*> levels;
    for (const auto& snapshot : history)
        levels.push_back(&snapshot);
    // Ten full pages would take about 34 MB. A stroke touches one row of tiles, or two when it
    // crosses a border as rows 60 to 69 do, and a row of tiles holds 184320 bytes; the rest is
    // shared.
    EXPECT_LE(TiledImage::bytesHeld(levels), 5u * 1024 * 1024);
    EXPECT_TRUE(sameImages(canvas.qimage(), history.back().toImage().qimage()));
}

} // namespace

namespace {

// A disc of one colour with a soft rim of a few pixels, on transparent white, as a fill leaves.
Image paintedDisc(int width, int height)
{
    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The distance to the rim, negative inside the disc; the radius is a third of the
            // width.
            const double d = std::hypot(x - width / 2.0, y - height / 2.0) - width / 3.0;
            // Alpha falls from 1 two pixels inside the rim to 0 two pixels outside it, with a half
            // on the rim itself.
            const double alpha = std::clamp(0.5 - d / 4, 0.0, 1.0);
            if (alpha > 0)
                image.setPixel(x, y, static_cast<stage::Argb>(alpha * 255) << 24 | 0x3366CC);
        }
    return image;
}

TEST(TiledImage, PackingKeepsEveryPixelAndNeverGrows)
{
    struct Case {
        const char* name;
        Image image;
        // When set, packing must bring the bytes below a quarter; otherwise they just must not
        // grow.
        bool shrinks;
    };
    const Case cases[] = {
        {"one colour", Image(130, 70, 0xFF123456), false},
        {"noise", noise(130, 70, 11), false},
        {"a painted disc", paintedDisc(130, 70), true},
        {"a painted disc in tiles cut at the edges", paintedDisc(65, 63), true},
        {"one pixel", noise(1, 1, 12), false},
    };
    for (const Case& c : cases) {
        const TiledImage snapshot(c.image);
        // The empty changed area makes this one hold the very tiles of the first, so packing those
        // must not alter what it gives back either.
        const TiledImage shared(c.image, &snapshot, QRect());
        const std::size_t whole = snapshot.bytes();
        snapshot.pack();
        EXPECT_TRUE(sameImages(c.image.qimage(), snapshot.toImage().qimage())) << c.name;
        EXPECT_TRUE(sameImages(c.image.qimage(), shared.toImage().qimage())) << c.name;
        EXPECT_LE(snapshot.bytes(), whole) << c.name;
        if (c.shrinks) {
            EXPECT_LT(snapshot.bytes() * 4, whole) << c.name;
        }
        // A packed snapshot still tells its equal tiles, and writes only what differs.
        const TiledImage again(c.image, &snapshot);
        // Both together cost no more than the packed one, so the new snapshot found every tile
        // equal and added none.
        EXPECT_EQ(TiledImage::bytesHeld(std::vector<const TiledImage*> {&snapshot, &again}),
            snapshot.bytes())
            << c.name;
        Image target = noise(c.image.width(), c.image.height(), 13);
        snapshot.copyInto(target);
        EXPECT_TRUE(sameImages(c.image.qimage(), target.qimage())) << c.name;
        target.fillRect(QRect(0, 0, 1, 1), 0x01020304);
        // Both snapshots hold equal tiles, so the one pixel just damaged is the sole reason to
        // write, and its tile is the single rect.
        EXPECT_EQ(snapshot.copyInto(target, &again, QRect(0, 0, 1, 1)).size(), 1u) << c.name;
        EXPECT_TRUE(sameImages(c.image.qimage(), target.qimage())) << c.name;
    }
}

} // namespace

namespace {

// A packed snapshot written into a narrower target writes each row only as far as the target
// reaches: what lies beyond would land in the next row, or past the image's end.
TEST(TiledImage, APackedSnapshotClipsToANarrowerTarget)
{
    struct Case {
        const char* name;
        Image image;
    };
    const Case cases[] = {
        {"noise, kept plain", noise(128, 64, 14)},
        {"a painted disc, coded in runs", paintedDisc(128, 64)},
    };
    for (const Case& c : cases) {
        const TiledImage snapshot(c.image);
        snapshot.pack();
        Image target(100, 64, 0x00FFFFFF);
        snapshot.copyInto(target);
        EXPECT_TRUE(sameImages(c.image.copy({0, 0, 100, 64}).qimage(), target.qimage())) << c.name;
    }
}

// Two runs in every row of one tile: red up to x = 39, blue from x = 40.
Image twoRuns()
{
    Image image(64, 64, 0xFF0000FF);
    image.fillRect(QRect(0, 0, 40, 64), 0xFFFF0000);
    return image;
}

// A pixel at the end of a run is compared like any other: a snapshot after it changed keeps
// the change, and undoing to the packed snapshot before it puts the pixel back.
TEST(TiledImage, TheLastPixelOfARunCountsAsAChange)
{
    for (const QPoint last : {QPoint(39, 10), QPoint(63, 10)}) {
        const Image before = twoRuns();
        const TiledImage first(before);
        first.pack();
        Image after = before;
        after.setPixel(last.x(), last.y(), 0xFF00FF00);
        const TiledImage second(after, &first);
        EXPECT_TRUE(sameImages(after.qimage(), second.toImage().qimage())) << last.x();

        Image shown = second.toImage();
        first.copyInto(shown, &second, QRect());
        EXPECT_TRUE(sameImages(before.qimage(), shown.qimage())) << last.x();
    }
}

} // namespace
