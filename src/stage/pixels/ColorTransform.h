// Colour transforms of raster images (Flash's ColorTransform): every channel of every pixel
// becomes channel x multiplier + offset, clamped to 0..255, on the non-premultiplied values.
// A free function over an Image that the caller owns.
#pragma once

#include "stage/pixels/Image.h"

namespace stage {

struct ColorTransform {
    qreal redMultiplier = 1;
    qreal greenMultiplier = 1;
    qreal blueMultiplier = 1;
    qreal alphaMultiplier = 1;
    qreal redOffset = 0; // -255..255
    qreal greenOffset = 0;
    qreal blueOffset = 0;
    qreal alphaOffset = 0;
    bool operator==(const ColorTransform&) const = default;
};

// Applies `transform` to the pixels of `area` (empty: the whole image). The alpha of an opaque
// image stays 0xFF.
void applyColorTransform(Image& image, const ColorTransform& transform, const QRect& area = {});

} // namespace stage
