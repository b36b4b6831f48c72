// Tracks the area of one image written since a baseline (for the canvas, the snapshot that its
// raster layer shows), so that a new snapshot can share everything outside it without reading
// a pixel. Writers go through write(); one that bypasses it is still caught, because any write
// access changes the image's cache key, and the area is then unknown until the next reset.
// The owner of the image keeps one beside it.
#pragma once

#include "stage/pixels/Image.h"

#include <functional>
#include <optional>

namespace stage {

class ImageChanges {
public:
    // `image` now equals the baseline.
    void reset(const Image& image);
    // Runs `write`, which writes into `image` and returns the rectangle it wrote, and adds that
    // rectangle to the area. Returns the rectangle.
    QRect write(Image& image, const std::function<QRect(Image&)>& write);
    // The rectangle outside which `image` still equals the baseline (empty: it equals it
    // everywhere); none when that is not known.
    std::optional<QRect> area(const Image& image) const;

private:
    qint64 _key = 0; // the image's cache key after the last write seen
    std::optional<QRect> _area; // none: unknown
};

} // namespace stage
