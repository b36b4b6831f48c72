// Exact-colour, 4-connected flood fill: the region around a seed pixel is every pixel reachable
// through horizontal and vertical neighbours whose 32-bit value equals the seed's, with no
// tolerance, so diagonal gaps never leak. Free functions over scanlines; the caller owns the
// image and the mask.
#pragma once

#include "stage/pixels/Image.h"
#include "stage/pixels/Mask.h"

namespace stage {

// Paints the region around `seed` with `colour` (in an opaque image, with alpha 0xFF) and
// returns the bounding rectangle of the pixels painted: empty when the seed is outside the
// image or the region already has the colour. With `changes`, each painted pixel also gets
// its change value (see changeValue()) in that mask, which is the change mask of a comparison
// with the image before the fill; the mask is made a cleared one of the image's size first
// if it has another size, and only the painted pixels are written.
QRect floodFill(Image& image, const QPoint& seed, Argb colour, Mask* changes = nullptr);

// Finds the same region without changing the image: its pixels become 255 in `region`, and
// pixels that are not 0 there already count as outside. The mask is made a cleared one of
// the image's size first if it has another size. Returns the region's bounding rectangle
// (empty when the seed is outside the image or already marked).
QRect floodRegion(const Image& image, const QPoint& seed, Mask& region);

} // namespace stage
