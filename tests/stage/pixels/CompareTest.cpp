/*
 * Checks how the difference between two images is measured and collected. The first test pins the
 * value for a pair of pixels; the second expects such values in a mask, along with the bounding
 * rectangle of the changed pixels.
 */
#include "stage/pixels/Compare.h"

#include <gtest/gtest.h>

namespace {

using stage::Argb;
using stage::Image;
using stage::Mask;

TEST(Compare, ChangeValues)
{
    struct Case {
        Argb before;
        Argb after;
        int value;
    };
    // With equal colour bits the value is the alpha difference, 0x80 - 0x20 = 96. A differing
    // colour bit gives 255, even at alpha 0.
    const Case cases[] = {
        {0x00FFFFFF, 0x00FFFFFF, 0},
        {0x00FFFFFF, 0xFFFFFFFF, 255},
        {0xFFFFFFFF, 0x00FFFFFF, 255},
        {0x80FFFFFF, 0x20FFFFFF, 96},
        {0x20FFFFFF, 0x80FFFFFF, 96},
        {0x80FFFFFF, 0x80FFFFFE, 255},
        {0x00000000, 0x00010000, 255},
        {0xFF123456, 0xFE123456, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(stage::changeValue(c.before, c.after), c.value)
            << std::hex << c.before << " " << c.after;
}

TEST(Compare, MasksTheChangedPixelsOfTheArea)
{
    const Image before(4, 3, 0x00FFFFFF);
    Image after = before;
    after.setPixel(0, 0, 0xFF000000);
    after.setPixel(2, 1, 0x40FFFFFF);
    after.setPixel(3, 2, 0xFF00FF00);

    Mask changes;
    EXPECT_EQ(stage::compareImages(before, after, changes), QRect(QPoint(0, 0), QPoint(3, 2)));
    EXPECT_EQ(changes.value(0, 0), 255);
    EXPECT_EQ(changes.value(2, 1), 64);
    EXPECT_EQ(changes.value(3, 2), 255);
    EXPECT_EQ(changes.value(1, 1), 0);

    Mask limited(4, 3, 9); // values outside the area stay as they were
    // Pixel (1, 1) is in the area and unchanged, so its 9 is overwritten with 0.
    EXPECT_EQ(stage::compareImages(before, after, limited, {1, 1, 3, 1}), QRect(2, 1, 1, 1));
    EXPECT_EQ(limited.value(0, 0), 9);
    EXPECT_EQ(limited.value(1, 1), 0);
    EXPECT_EQ(limited.value(2, 1), 64);

    // An empty mask is sized to the images even when nothing changed.
    Mask none;
    EXPECT_TRUE(stage::compareImages(before, before, none).isEmpty());
    EXPECT_EQ(none, Mask(4, 3, 0));
}

} // namespace
