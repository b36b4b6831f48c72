/*
 * Turns a blur width into fixed-point box weights in units of 1/256, then convolves that box in
 * double precision and quantises the result to integers. The Box from boxFor() is the input of
 * composedWeights(); when that returns no weights, the blur code falls back to running the Box
 * pass by pass. Neither function keeps any state.
 */
#include "stage/pixels/BoxKernel.h"

#include <algorithm>
#include <cmath>

namespace stage::boxkernel {

Box boxFor(qreal blur)
{
    Box k;
    if (!(blur > 1)) // also catches NaN
        return k;
    const qreal half = std::min(blur, maxBlur) / 2;
    // The centre pixel covers 0.5 of each half. For blur 4, half is 2, so inner is 1, edge is 128
    // and total is 256 * 3 + 2 * 128 = 1024, which is 4 * 256.
    int inner = static_cast<int>(std::floor(half - 0.5));
    auto edge = static_cast<std::uint32_t>(std::lround((half - 0.5 - inner) * 256));
    // Rounding can fill the edge tap completely: blur 2.999 gives inner 0 and edge 256, which
    // becomes inner 1 and edge 0.
    if (edge == 256) {
        ++inner;
        edge = 0;
    }
    if (inner == 0 && edge == 0)
        return k;
    k.inner = inner;
    k.edge = edge;
    k.total = 256 * static_cast<std::uint32_t>(2 * inner + 1) + 2 * edge;
    k.scale = std::nextafter(std::nextafter(1.0f / static_cast<float>(k.total), 1.0f), 1.0f);
    return k;
}

std::vector<std::uint16_t> composedWeights(const Box& box, int passes)
{
    const int reach = box.reach() * passes;
    if (box.identity() || passes <= 0 || reach > maxComposedReach)
        return {};
    // One side of a symmetric kernel, convolved with the box `passes` times.
    std::vector<double> taps(static_cast<std::size_t>(2 * reach + 1), 0.0);
    // Starts as a single 1 at the centre, index `reach`, so each pass widens it by box.reach() and
    // the last just fits.
    taps[static_cast<std::size_t>(reach)] = 1;
    std::vector<double> next(taps.size());
    for (int p = 0; p < passes; ++p) {
        std::fill(next.begin(), next.end(), 0.0);
        for (int i = 0; i < static_cast<int>(taps.size()); ++i) {
            if (taps[static_cast<std::size_t>(i)] == 0)
                continue;
            for (int d = -box.reach(); d <= box.reach(); ++d) {
                const int j = i + d;
                if (j < 0 || j >= static_cast<int>(taps.size()))
                    continue;
                const double w = std::abs(d) <= box.inner ? 256.0 : box.edge;
                next[static_cast<std::size_t>(j)]
                    += taps[static_cast<std::size_t>(i)] * w / box.total;
            }
        }
        std::swap(taps, next);
    }
    // Round the running sums from the outer end rather than each weight, so that rounding
    // errors do not pile up on the centre tap of a long kernel.
    std::vector<std::uint16_t> weights(static_cast<std::size_t>(reach + 1));
    double outside = 0;
    long roundedOutside = 0;
    for (int d = reach; d >= 1; --d) {
        // For blur 3 and one pass, outside is 85.33, so weights[1] is 85 and the centre gets 256 -
        // 170 = 86.
        outside += taps[static_cast<std::size_t>(reach + d)] * 256;
        const long rounded = std::lround(outside);
        weights[static_cast<std::size_t>(d)] = static_cast<std::uint16_t>(rounded - roundedOutside);
        roundedOutside = rounded;
    }
    const long sides = 2 * roundedOutside;
    // A negative centre weight would wrap around in the unsigned type.
    if (sides > 256)
        return {};
    weights[0] = static_cast<std::uint16_t>(256 - sides);
    return weights;
}

} // namespace stage::boxkernel
