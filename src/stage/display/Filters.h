// Display filters of a node: a blur and a glow, applied to the node's rendered pixels (with its
// children) on screen and when rendering into an image. Both use the kernels in stage/pixels.
#pragma once

#include "stage/pixels/Image.h"

#include <variant>
#include <vector>

namespace stage {

struct BlurFilter {
    qreal blurX = 4;
    qreal blurY = 4;
    int quality = 1; // number of box-blur passes
    bool operator==(const BlurFilter&) const = default;
};

// A glow: the node's alpha, blurred, scaled by `strength`, clamped to 1, tinted with `color`
// at `alpha`. An outer glow lies behind the node; an inner glow lies inside its shape. With
// `knockout` the node itself is not drawn, only its glow.
struct GlowFilter {
    Argb color = 0xFF0000; // 0xRRGGBB
    qreal alpha = 1;
    qreal blurX = 6;
    qreal blurY = 6;
    qreal strength = 2;
    int quality = 1;
    bool inner = false;
    bool knockout = false;
    bool operator==(const GlowFilter&) const = default;
};

using Filter = std::variant<BlurFilter, GlowFilter>;
using FilterList = std::vector<Filter>;

// How far filters can spread a node's pixels beyond its bounds, on each side, in pixels.
qreal filterMargin(const FilterList& filters);

} // namespace stage
