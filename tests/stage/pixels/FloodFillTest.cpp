/*
 * Checks the flood fill, which recolours the four-connected region of one exact colour around a
 * seed, and the region search, which only marks that region in a mask. Both return the bounding
 * rectangle of the region, empty when there is nothing to do. Small pictures drawn as text pin
 * particular shapes, while a plain breadth-first search and the image comparison check the results
 * on mazes and noise. The last tests cover marks already in the mask, which bound the search like
 * another colour.
 */
#include "stage/pixels/FloodFill.h"

#include "stage/pixels/Compare.h"
#include "support/PixelAsserts.h"

#include <gtest/gtest.h>
#include <queue>
#include <random>

namespace {

using stage::Argb;
using stage::Image;
using stage::Mask;
using testsupport::imageFromRows;
using testsupport::sameImages;

// The characters '.', 'n', 'h' and 'w' share white colour bits and differ only in alpha, which
// lets a picture test that alpha takes part in the match. 'R' equals the fill colour below, so
// expected pictures can show the filled pixels.
const std::map<char, unsigned> palette {{'.', 0x00FFFFFF}, {'#', 0xFF000000}, {'w', 0xFFFFFFFF},
    {'n', 0x01FFFFFF}, {'R', 0xFFFF0000}, {'h', 0x80FFFFFF}};
constexpr Argb red = 0xFFFF0000;

Image rows(const std::vector<std::string>& lines)
{
    return Image::fromQImage(imageFromRows(lines, palette));
}

// The obvious breadth-first fill, to hold the scanline fill against.
Mask referenceRegion(const Image& image, QPoint seed)
{
    // The seed must lie inside the image, as it is read without a check.
    Mask region(image.width(), image.height());
    const Argb from = image.pixel(seed.x(), seed.y());
    std::queue<QPoint> todo;
    todo.push(seed);
    // A pixel is marked when it is queued, not when it is taken out, so it cannot be queued twice
    // by two neighbours.
    region.setValue(seed.x(), seed.y(), 255);
    while (!todo.empty()) {
        const QPoint p = todo.front();
        todo.pop();
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint q = p + step;
            // The bounds test comes first because the two reads after it need coordinates inside
            // the image.
            if (image.rect().contains(q) && region.value(q.x(), q.y()) == 0
                && image.pixel(q.x(), q.y()) == from) {
                region.setValue(q.x(), q.y(), 255);
                todo.push(q);
            }
        }
    }
    return region;
}

TEST(FloodFill, FillsOnlyTheExactColour)
{
    // 'n' and 'h' differ from '.' only in alpha; 'w' only in alpha too. None of them is filled.
    Image image = rows({"..n..", ".h.w.", "....."});
    const QRect bounds = stage::floodFill(image, {0, 0}, red);
    EXPECT_TRUE(sameImages(rows({"RRnRR", "RhRwR", "RRRRR"}).qimage(), image.qimage()));
    EXPECT_EQ(bounds, QRect(0, 0, 5, 3));
}

TEST(FloodFill, DiagonalGapsDoNotLeak)
{
    Image image = rows({"..#..", ".#.#.", "#...#", ".#.#.", "..#.."});
    // The walls touch only at their corners. With eight neighbours the fill would slip between
    // them and the bounds would grow beyond 3 x 3.
    const QRect bounds = stage::floodFill(image, {2, 2}, red);
    EXPECT_TRUE(
        sameImages(rows({"..#..", ".#R#.", "#RRR#", ".#R#.", "..#.."}).qimage(), image.qimage()));
    EXPECT_EQ(bounds, QRect(1, 1, 3, 3));
}

TEST(FloodFill, SeedsAtEdgesAndCorners)
{
    const std::vector<std::string> picture {"...#..", "...#..", "####..", "......"};
    struct Case {
        QPoint seed;
        std::vector<std::string> expected;
        QRect bounds;
    };
    // Seed (3, 0) sits on the wall itself, so the black pixels are the region there. The three
    // seeds in the outer part must give the same picture and bounds wherever they start.
    const Case cases[] = {
        {{0, 0}, {"RRR#..", "RRR#..", "####..", "......"}, {0, 0, 3, 2}},
        {{5, 0}, {"...#RR", "...#RR", "####RR", "RRRRRR"}, {0, 0, 6, 4}},
        {{0, 3}, {"...#RR", "...#RR", "####RR", "RRRRRR"}, {0, 0, 6, 4}},
        {{3, 0}, {"...R..", "...R..", "RRRR..", "......"}, {0, 0, 4, 3}},
        {{5, 3}, {"...#RR", "...#RR", "####RR", "RRRRRR"}, {0, 0, 6, 4}},
    };
    for (const Case& c : cases) {
        Image image = rows(picture);
        EXPECT_EQ(stage::floodFill(image, c.seed, red), c.bounds)
            << c.seed.x() << "," << c.seed.y();
        EXPECT_TRUE(sameImages(rows(c.expected).qimage(), image.qimage()))
            << c.seed.x() << "," << c.seed.y();
    }
}

TEST(FloodFill, ReachesPocketsThatTurnBack)
{
    // A spiral and a comb: runs that extend past the row they were found from must be followed
    // back in the other direction.
    const std::vector<std::string> picture {
        "..........",
        ".########.",
        ".#......#.",
        ".#.####.#.",
        ".#.#..#.#.",
        ".#.#.##.#.",
        ".#.#....#.",
        ".#.######.",
        ".#........",
        "#.#.#.#.##",
    };
    // The first three seeds lie in one region: the spiral's inside opens at the bottom into the
    // space around it, so the same pixels are reached from opposite ends. Seed (1, 9) is walled in
    // on its own, a region of one pixel.
    for (const QPoint seed : {QPoint(5, 4), QPoint(0, 0), QPoint(9, 8), QPoint(1, 9)}) {
        Image image = rows(picture);
        const Mask expected = referenceRegion(image, seed);
        Mask changes;
        stage::floodFill(image, seed, red, &changes);
        EXPECT_EQ(changes, expected) << seed.x() << "," << seed.y();
    }
}

TEST(FloodFill, AgreesWithABreadthFirstFillOnNoise)
{
    // A fixed seed makes the rounds repeatable, so the round number in a failure message
    // identifies the picture.
    std::mt19937 random(7);
    for (int round = 0; round < 30; ++round) {
        Image image(37, 23);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, random() % 3 == 0 ? 0xFF000000 : 0x00FFFFFF);
        // The start may fall on either colour, so black regions are filled as well as transparent
        // ones.
        const QPoint seed(static_cast<int>(random() % 37), static_cast<int>(random() % 23));
        const Mask expected = referenceRegion(image, seed);

        Mask region;
        const QRect bounds = stage::floodRegion(image, seed, region);
        ASSERT_EQ(region, expected) << "round " << round;

        // The fill works in place, so the picture is kept for the comparison afterwards.
        const Image before = image;
        Mask changes;
        EXPECT_EQ(stage::floodFill(image, seed, red, &changes), bounds) << "round " << round;
        Mask compared;
        EXPECT_EQ(stage::compareImages(before, image, compared), bounds);
        // Red differs in its colour bits from both noise colours, so the comparison gives 255
        // throughout the region and 0 elsewhere.
        EXPECT_EQ(changes, compared) << "round " << round;
    }
}

TEST(FloodFill, ChangeMaskHoldsTheChangeOfTheRegion)
{
    struct Case {
        Argb colour;
        int value;
    };
    // The region is transparent white 0x00FFFFFF.
    const Case cases[]
        = {{0xFFFF0000, 255}, {0xFFFFFFFF, 255}, {0x40FFFFFF, 64}, {0x00FF0000, 255}};
    for (const Case& c : cases) {
        Image image = rows({"..#", "..#"});
        Mask changes(3, 2, 0);
        stage::floodFill(image, {0, 1}, c.colour, &changes);
        const std::uint8_t v = static_cast<std::uint8_t>(c.value);
        Mask expected(3, 2, 0);
        for (const QPoint p : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
            expected.setValue(p.x(), p.y(), v);
        EXPECT_EQ(changes, expected) << std::hex << c.colour;
    }
}

TEST(FloodFill, NothingHappensOutsideOrWhenTheColourIsThere)
{
    const Image picture = rows({"..#", "..#"});
    // One seed lies just beyond each side of the 3 x 2 picture.
    for (const QPoint seed : {QPoint(-1, 0), QPoint(3, 0), QPoint(0, 2), QPoint(0, -1)}) {
        Image image = picture;
        Mask region;
        EXPECT_TRUE(stage::floodFill(image, seed, red).isEmpty());
        EXPECT_TRUE(stage::floodRegion(image, seed, region).isEmpty());
        EXPECT_TRUE(sameImages(picture.qimage(), image.qimage()));
    }
    Image image = picture;
    Mask changes;
    // The seed already has the fill colour, alpha included, so there is no change to report.
    EXPECT_TRUE(stage::floodFill(image, {0, 0}, 0x00FFFFFF, &changes).isEmpty());
    EXPECT_TRUE(sameImages(picture.qimage(), image.qimage()));
}

TEST(FloodFill, OpaqueImagesAreFilledOpaque)
{
    Image image(3, 3, 0xFFFFFFFF, Image::Alpha::Opaque);
    // The fill colour's alpha of 0 is forced to 255 on an opaque image.
    stage::floodFill(image, {1, 1}, 0x00FF0000);
    EXPECT_EQ(image.pixel(2, 2), 0xFFFF0000u);
    // The fill colour is the pixels' colour once alpha is forced: nothing to do.
    EXPECT_TRUE(stage::floodFill(image, {1, 1}, 0x00FF0000).isEmpty());
}

TEST(FloodFill, RegionSkipsPixelsAlreadyMarked)
{
    const Image image = rows({"....", "....", "...."});
    // The marked column acts as a wall although its pixels match in colour: from (3, 1) only
    // columns 2 and 3 are reached, and column 0 stays 0.
    Mask region(4, 3, 0);
    region.setValue(1, 0, 7);
    region.setValue(1, 1, 7);
    region.setValue(1, 2, 7);
    EXPECT_EQ(stage::floodRegion(image, {3, 1}, region), QRect(2, 0, 2, 3));
    EXPECT_EQ(region.value(0, 0), 0);
    EXPECT_EQ(region.value(2, 2), 255);
    // A seed on a marked pixel finds nothing.
    EXPECT_TRUE(stage::floodRegion(image, {1, 1}, region).isEmpty());
}

// Long runs are searched several pixels at a time: a run must end exactly at a marked pixel or
// at another colour, wherever that lies in the row.
TEST(FloodFill, LongRunsEndExactlyAtAMarkOrAnotherColour)
{
    // Stopping at 39 keeps stop + 1 inside the 41 columns for the last check, and starting at 1
    // keeps the seed's column 0 free.
    for (int stop = 1; stop < 40; ++stop) {
        for (const bool marked : {true, false}) {
            Image image(41, 3);
            Mask region(41, 3, 0);
            for (int y = 0; y < 3; ++y) {
                if (marked)
                    region.setValue(stop, y, 9);
                else
                    image.setPixel(stop, y, 0xFF000000);
            }
            const QRect bounds = stage::floodRegion(image, {0, 1}, region);
            EXPECT_EQ(bounds, QRect(0, 0, stop, 3)) << "stop " << stop << " marked " << marked;
            EXPECT_EQ(region.value(stop - 1, 2), 255) << "stop " << stop;
            EXPECT_EQ(region.value(stop + 1, 0), 0) << "stop " << stop;
        }
    }
}

} // namespace
