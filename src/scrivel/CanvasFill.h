// The canvas's flood fill, as free functions over its images: the region around a pixel of a
// source picture (the raster layer, or the flattened canvas so that the page's line art bounds
// it) is painted into the raster layer, with a hard edge or with a soft, fading fringe. The
// canvas owns every image involved; the work touches only the region and a margin around it.
#pragma once

#include "stage/pixels/Image.h"

#include <QPointF>
#include <functional>
#include <optional>

namespace scrivel {

// The pixel that `point` (canvas pixels) falls on, when it lies inside a canvas of `size`:
// 0 <= x < width and 0 <= y < height, taking the whole-number parts.
std::optional<QPoint> canvasPixel(const QPointF& point, const QSize& size);

// A fill colour (0xAARRGGBB) whose alpha byte is 0 is meant opaque: a plain 0xRRGGBB fills
// with full cover, and a fully transparent fill does not exist.
stage::Argb fillColour(stage::Argb color);

struct FillSettings {
    stage::Argb color = 0; // 0xAARRGGBB, see fillColour()
    // The soft fill: the region's coverage is blurred, scaled by the strength and clamped, so
    // that paint also reaches a fringe of about two pixels outside it and fades there.
    bool useAdvancedFill = true;
    int smoothStrength = 8;
};

// Paints the exact-colour, 4-connected region around `seed` in `source` into `raster`, which
// both have the canvas size; `source` may be `raster` itself. Nothing happens when the seed is
// outside or the region already has the colour. Returns the rectangle of `raster` written.
QRect fillRegion(stage::Image& raster, const stage::Image& source, const QPoint& seed,
    const FillSettings& settings);

// The same with a source that is drawn on demand: `sourceArea` gives the part of the source
// inside a rectangle of canvas pixels, as an image of that rectangle's size. It is asked for a
// window around the seed first, and for larger ones only while the region, with the reach of
// its soft edge, does not fit inside: a small area never needs the whole source drawn.
// It may give the pixels premultiplied, as flattenAreaPremultiplied() draws them: the region is
// the same, since equal pixels stay equal.
struct SourcePixels {
    SourcePixels(stage::Image pixels, bool premultiplied = false)
        : pixels(std::move(pixels))
        , premultiplied(premultiplied)
    {
    }
    stage::Image pixels;
    bool premultiplied;
};
using SourceArea = std::function<SourcePixels(const QRect& area)>;
QRect fillRegion(stage::Image& raster, const SourceArea& sourceArea, const QPoint& seed,
    const FillSettings& settings);

} // namespace scrivel
