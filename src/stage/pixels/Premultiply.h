// Conversions between this system's straight ARGB pixels and the premultiplied pixels that
// QPainter draws fastest from and into: the display copy of a bitmap, a picture flattened on a
// transparent background. They round exactly as Qt's own premultiplied formats do, so that what
// is converted here matches what Qt converts, pixel for pixel. Free functions over scanlines;
// the caller owns the rows.
#pragma once

#include "stage/pixels/Image.h"

namespace stage {

// Premultiplies `count` straight pixels of `from` into `to`, which may be `from` itself. Fully
// transparent pixels become 0, whatever their colour.
void premultiplyRow(const Argb* from, Argb* to, int count);

// Makes `count` premultiplied pixels of `from` straight into `to`, which may be `from` itself.
// Fully transparent pixels become transparent white 0x00FFFFFF, this system's blank pixel.
void unpremultiplyRow(const Argb* from, Argb* to, int count);

// One premultiplied pixel made straight, as unpremultiplyRow() makes each of its pixels.
Argb unpremultiplied(Argb pixel);

} // namespace stage
