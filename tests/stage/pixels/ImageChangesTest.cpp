/*
 * Checks how the area written in an image is tracked from one reset to the next. A write passed
 * through the tracker runs a callback that returns the rect it wrote, and these rects grow into
 * one bounding area. A write made straight on the image leaves the area without a value until the
 * next reset. No value means unknown and an empty rect means unchanged, so the two must not be
 * mixed up.
 */
#include "stage/pixels/ImageChanges.h"

#include <QPainter>
#include <functional>
#include <gtest/gtest.h>

namespace {

using stage::Image;
using stage::ImageChanges;

QRect writePixel(Image& image, int x, int y)
{
    image.setPixel(x, y, 0xFF102030);
    return {x, y, 1, 1};
}

TEST(ImageChanges, WritesAddUpToTheAreaSinceTheReset)
{
    Image image(100, 80);
    ImageChanges changes;
    EXPECT_FALSE(changes.area(image)) << "nothing is known before the first reset";

    changes.reset(image);
    ASSERT_TRUE(changes.area(image));
    EXPECT_TRUE(changes.area(image)->isEmpty());

    EXPECT_EQ(
        changes.write(image, [](Image& i) { return writePixel(i, 10, 5); }), QRect(10, 5, 1, 1));
    changes.write(image, [](Image& i) { return writePixel(i, 40, 60); });
    // QRect counts both corner points as inside, so this is 31 by 56 pixels: the box around the
    // two writes, not just the two pixels.
    EXPECT_EQ(changes.area(image), QRect(QPoint(10, 5), QPoint(40, 60)));
    // What a writer claims beyond the image is no change of it.
    changes.write(image, [](Image&) { return QRect(90, 70, 50, 50); });
    EXPECT_EQ(changes.area(image), QRect(QPoint(10, 5), QPoint(99, 79)));

    changes.reset(image);
    EXPECT_TRUE(changes.area(image)->isEmpty());
    // Reading the image is no write.
    EXPECT_EQ(std::as_const(image).pixel(10, 5), 0xFF102030u);
    // as_const picks the read-only overload; on a mutable image the same call counts as a write,
    // as the next test shows.
    EXPECT_TRUE(std::as_const(image).scanLine(3) != nullptr);
    EXPECT_TRUE(changes.area(image)->isEmpty());
}

TEST(ImageChanges, AWriteBehindItsBackMakesTheAreaUnknownUntilTheNextReset)
{
    const std::pair<const char*, std::function<void(Image&)>> bypasses[] = {
        {"setPixel", [](Image& i) { i.setPixel(1, 1, 0); }},
        {"fill", [](Image& i) { i.fill(0xFF000000); }},
        {"fillRect",
            [](Image& i) {
                i.fillRect({2, 2, 3, 3}, 0);
            }},
        {"scanLine", [](Image& i) { i.scanLine(4)[4] = 0; }},
        {"copyPixels",
            [](Image& i) {
                i.copyPixels(Image(5, 5, 0), {0, 0, 5, 5}, {0, 0});
            }},
        {"QPainter",
            [](Image& i) {
                // The painter is destroyed when the lambda returns, so the drawing is finished
                // before the area is asked for.
                QPainter painter(&i.qimage());
                painter.fillRect(QRect(0, 0, 3, 3), Qt::red);
            }},
        {"a new image", [](Image& i) { i = Image(20, 20); }},
    };
    for (const auto& [name, bypass] : bypasses) {
        Image image(20, 20);
        ImageChanges changes;
        changes.reset(image);
        bypass(image);
        EXPECT_FALSE(changes.area(image)) << name;
        // A reported write after it does not make it known again.
        changes.write(image, [](Image& i) { return writePixel(i, 0, 0); });
        EXPECT_FALSE(changes.area(image)) << name;
        changes.reset(image);
        EXPECT_TRUE(changes.area(image)) << name;
    }
}

} // namespace
