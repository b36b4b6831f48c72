// Per-pixel comparison of two images into a change mask: what the fill uses to find the pixels
// a flood fill changed. Free functions; the caller owns the images and the mask.
#pragma once

#include "stage/pixels/Image.h"
#include "stage/pixels/Mask.h"

namespace stage {

// 0 when the pixels are equal, 255 when a colour channel differs, and the difference of the
// alphas when only the alpha differs.
std::uint8_t changeValue(Argb before, Argb after);

// Writes changeValue() of every pixel of `area` (empty: the whole image) into `changes`, which
// is made a cleared mask of the images' size first if it has another size. Pixels outside the
// area, or outside either image, are not looked at. Returns the bounding rectangle of the
// changed pixels (empty: nothing changed).
QRect compareImages(const Image& before, const Image& after, Mask& changes, const QRect& area = {});

} // namespace stage
