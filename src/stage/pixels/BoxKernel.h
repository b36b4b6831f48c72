// The one-dimensional kernels behind every blur. A box of b pixels averages a window b pixels
// wide centred on the pixel: taps inside the window weigh fully, the two taps the window's ends
// cut through weigh their covered share. Several passes of a box are applied at once as their
// composed kernel, quantised to weights that sum to 256, when it is short enough; longer ones
// run pass by pass through running sums. Internal to stage/pixels.
#pragma once

#include <QtGlobal>
#include <cstdint>
#include <vector>

namespace stage::boxkernel {

struct Box {
    int inner = -1; // taps up to this distance weigh 256; -1 means no blur
    std::uint32_t edge = 0; // weight of the two taps at distance inner + 1
    std::uint32_t total = 1; // sum of all weights
    // Slightly above 1/total, so that a whole multiple of `total` never truncates one short.
    float scale = 1;

    bool identity() const { return inner < 0; }
    int reach() const { return inner < 0 ? 0 : inner + (edge != 0 ? 1 : 0); }
};

// Widths above this are clamped.
constexpr qreal maxBlur = 255;
// Passes above this are clamped.
constexpr int maxPasses = 15;
// Composed kernels reaching further than this run pass by pass.
constexpr int maxComposedReach = 32;

Box boxFor(qreal blur);

// The composed kernel of `passes` passes of `box`: weights[d] for the taps at distance d (both
// sides), summing to 256 over all taps. Empty when it reaches too far to be applied at once.
std::vector<std::uint16_t> composedWeights(const Box& box, int passes);

} // namespace stage::boxkernel
