// Gradient glows: a shape's coverage, blurred, scaled by a strength and clamped to 1, mapped
// through colour stops into a paint image (Flash's full GradientGlowFilter without offset).
// The soft fill makes its paint with it, and the display filters their glows. Free functions;
// the caller owns the mask and receives the paint image.
#pragma once

#include "stage/pixels/Image.h"
#include "stage/pixels/Mask.h"

#include <array>
#include <vector>

namespace stage {

struct GradientStop {
    Argb color = 0; // 0xRRGGBB
    qreal alpha = 1; // 0..1
    int ratio = 0; // position of the stop, 0 (coverage 0) to 255 (coverage 1)
};

// The colours of a gradient at every coverage from 0 to 255, as non-premultiplied ARGB.
// Between two stops the channels and the alpha are interpolated linearly; before the first
// stop and after the last the nearest stop's colour holds. No stops: transparent black.
class Gradient {
public:
    Gradient() { _lut.fill(0); }
    explicit Gradient(std::vector<GradientStop> stops);
    Argb at(std::uint8_t coverage) const { return _lut[coverage]; }

private:
    std::array<Argb, 256> _lut;
};

struct GlowSettings {
    qreal blurX = 2;
    qreal blurY = 2;
    int passes = 3; // quality
    qreal strength = 1;
    // Without knockout the shape's own pixels (`source`, see gradientGlow()) are drawn over
    // the glow; with it only the glow is left.
    bool knockout = true;
};

// A paint image and where its top-left corner lies in the shape's coordinates.
struct Glow {
    Image paint;
    QPoint at;
};

// The two halves of gradientGlow(), for callers that blend the glow straight into a target:
// the blurred coverage of the part of `shape` inside `area` (empty: the whole mask) over that
// area plus the blur's reach, clipped to the mask, with where its top-left lies in the shape;
// and the paint colour of every coverage value, strength, clamp and gradient applied.
struct Coverage {
    Mask values;
    QPoint at;
};
Coverage glowCoverage(const Mask& shape, const QRect& area, const GlowSettings& settings);
std::array<Argb, 256> glowColours(const Gradient& gradient, qreal strength);

// The glow of the part of `shape` inside `area` (empty: the whole mask), read as coverage
// from 0 to 255. Only that area plus the blur's reach is read, and the paint covers exactly
// that rectangle, clipped to the mask. Without knockout, the pixels of `source` (an image
// aligned with the shape) are drawn over the glow; a null source counts as transparent.
Glow gradientGlow(const Mask& shape, const QRect& area, const Gradient& gradient,
    const GlowSettings& settings, const Image* source = nullptr);

} // namespace stage
