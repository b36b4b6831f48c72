// Compositing rasterised vector content (premultiplied ARGB scratch images, as QPainter draws
// them fastest) into the non-premultiplied layers of an Image.
#pragma once

#include "stage/pixels/Image.h"

#include <QImage>

namespace stage {

// Puts `source` (Format_ARGB32_Premultiplied) with its top-left corner at `at` in `target`,
// source over destination, clipped to the target.
void compositeOver(Image& target, const QImage& source, const QPoint& at);
// Lowers the target's alpha by the source's coverage: a = a * (1 - source alpha). Colours stay.
void compositeErase(Image& target, const QImage& source, const QPoint& at);

} // namespace stage
