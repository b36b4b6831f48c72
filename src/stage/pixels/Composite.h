// Compositing rasterised vector content (premultiplied ARGB scratch images, as QPainter draws
// them fastest) into the non-premultiplied layers of an Image, and copying an Image through an
// alpha mask. Free functions over scanlines; the caller owns every image involved.
#pragma once

#include "stage/pixels/Image.h"
#include "stage/pixels/Mask.h"

#include <QImage>
#include <array>

namespace stage {

// Puts `source` (Format_ARGB32_Premultiplied) with its top-left corner at `at` in `target`,
// source over destination, clipped to the target.
void compositeOver(Image& target, const QImage& source, const QPoint& at);
// Lowers the target's alpha by the source's coverage: a = a * (1 - source alpha). Colours stay.
// An opaque target has no alpha to lower and stays as it is.
void compositeErase(Image& target, const QImage& source, const QPoint& at);
// (Sources in other formats are converted to premultiplied ARGB first.)

// Puts `source` (non-premultiplied) with its top-left corner at `at` in `target`, its alpha
// multiplied by `mask` (aligned with the source; only where both exist), clipped to the target.
// Replace writes the masked pixels as they are; Over blends them over the target (this is how
// a fill's paint image goes into the raster layer).
void copyThroughMask(Image& target, const Image& source, const Mask& mask, const QPoint& at,
    Image::Blend blend = Image::Blend::Replace);

// Paints `colours[value]` (non-premultiplied, alpha included) source over destination for every
// value of `mask` inside `area` (mask pixels), the mask's pixel (x, y) landing on the target's
// pixel `at` + (x, y); clipped to the target. One table lookup per pixel instead of a paint
// image and its mask: a paint of one colour per mask value through that mask folds into it.
void blendThroughTable(Image& target, const Mask& mask, const QRect& area, const QPoint& at,
    const std::array<Argb, 256>& colours);

} // namespace stage
