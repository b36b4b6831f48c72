/*
 * Checks a colour transform applied in place to straight ARGB pixels: a channel is multiplied,
 * then offset, then clamped to 0..255. A table pins the arithmetic, and a second test pins the
 * limits set by the area and by an opaque image.
 */
#include "stage/pixels/ColorTransform.h"

#include <gtest/gtest.h>

namespace {

using stage::ColorTransform;
using stage::Image;

TEST(ColorTransform, MultipliesAddsAndClampsEveryChannel)
{
    struct Case {
        ColorTransform transform;
        stage::Argb before;
        stage::Argb after;
    };
    ColorTransform half;
    half.redMultiplier = half.greenMultiplier = half.blueMultiplier = half.alphaMultiplier = 0.5;
    ColorTransform tint;
    tint.redOffset = 100;
    tint.blueOffset = -100;
    tint.alphaOffset = 255;
    ColorTransform invert;
    invert.redMultiplier = invert.greenMultiplier = invert.blueMultiplier = -1;
    invert.redOffset = invert.greenOffset = invert.blueOffset = 255;
    // Worked for tint on 0x00C08040: red 192 + 100 clamps to 255, blue 64 - 100 clamps to 0, and
    // alpha 0 + 255 gives 255.
    const Case cases[] = {
        {{}, 0x80123456, 0x80123456},
        {half, 0xFF804020, 0x80402010},
        {tint, 0x00C08040, 0xFFFF8000},
        {invert, 0x40FF8000, 0x40007FFF},
    };
    for (const Case& c : cases) {
        Image image(2, 1, c.before);
        stage::applyColorTransform(image, c.transform);
        EXPECT_EQ(image.pixel(1, 0), c.after) << std::hex << c.before;
    }
}

TEST(ColorTransform, TouchesOnlyTheAreaAndKeepsOpaqueImagesOpaque)
{
    ColorTransform clear;
    clear.alphaMultiplier = 0;
    clear.redOffset = 255;
    Image image(3, 1, 0xFF000000);
    // The area runs past the right edge of the three pixels and is clipped there.
    stage::applyColorTransform(image, clear, {1, 0, 5, 1});
    EXPECT_EQ(image.pixel(0, 0), 0xFF000000u);
    EXPECT_EQ(image.pixel(2, 0), 0x00FF0000u);

    Image opaque(1, 1, 0xFF000000, Image::Alpha::Opaque);
    stage::applyColorTransform(opaque, clear);
    EXPECT_EQ(opaque.pixel(0, 0), 0xFFFF0000u);
}

} // namespace
