// Rendering display content into raster images: the canvas bakes strokes, fills and pictures
// into its raster layer with this, and flattens itself for saving. Only the pixels the content
// covers are touched, through a premultiplied scratch image of that rectangle.
#pragma once

#include "stage/display/Node.h"
#include "stage/pixels/Image.h"

namespace stage {

enum class BlendMode {
    Normal, // source over destination
    Erase, // the destination's alpha is lowered by the content's coverage
};

// Renders `node` with its children, alpha and filters (its own position and scale included)
// into `target`, with `matrix` mapping the node's parent coordinates to image pixels, clipped
// to `clip` (image pixels; empty = the whole image). Returns the rectangle of pixels written.
QRect renderInto(Image& target, const Node& node, const QTransform& matrix = {},
    BlendMode blend = BlendMode::Normal, const QRect& clip = {});

} // namespace stage
