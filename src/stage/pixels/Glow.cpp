/*
 * Turns a shape's mask into a coloured glow in two steps: the wanted part is blurred into coverage
 * values, then a 256-entry colour table turns each value into a pixel. The gradient is sampled
 * once per coverage value when it is built, and the strength is folded into a second table, so the
 * pixel loop only does lookups. Each result carries its corner in the shape's coordinates.
 */
#include "stage/pixels/Glow.h"

#include "stage/pixels/Blur.h"

#include <algorithm>
#include <cmath>

namespace stage {

namespace {

// Adding half of steps before dividing rounds to nearest: from 0 to 255, step 1 of 2 gives (255 +
// 1) / 2 = 128. steps must not be 0.
std::uint32_t lerp(std::uint32_t from, std::uint32_t to, int step, int steps)
{
    return static_cast<std::uint32_t>(
        (static_cast<int>(from) * (steps - step) + static_cast<int>(to) * step + steps / 2)
        / steps);
}

Argb stopColor(const GradientStop& stop)
{
    const auto alpha
        = static_cast<std::uint32_t>(std::lround(std::clamp(stop.alpha, 0.0, 1.0) * 255));
    return alpha << 24 | (stop.color & 0x00FFFFFFu);
}

} // namespace

Gradient::Gradient(std::vector<GradientStop> stops)
{
    _lut.fill(0);
    if (stops.empty())
        return;
    for (auto& stop : stops) {
        stop.ratio = std::clamp(stop.ratio, 0, 255);
        if (std::isnan(stop.alpha))
            stop.alpha = 0;
    }
    // Stable, so stops that share a ratio keep the caller's order: with two at 128, the first
    // colours coverage 128 and the second starts the blend from 129.
    std::stable_sort(
        stops.begin(), stops.end(), [](const auto& a, const auto& b) { return a.ratio < b.ratio; });
    std::size_t next = 0;
    for (int c = 0; c < 256; ++c) {
        while (next < stops.size() && stops[next].ratio < c)
            ++next;
        if (next == 0 || next == stops.size()) {
            _lut[static_cast<std::size_t>(c)] = stopColor(stops[next == 0 ? 0 : stops.size() - 1]);
            continue;
        }
        // stops[next - 1].ratio < c <= stops[next].ratio
        const Argb from = stopColor(stops[next - 1]);
        const Argb to = stopColor(stops[next]);
        // At least 1, since the left ratio is strictly below c, so lerp() does not divide by 0
        // even with repeated ratios.
        const int steps = stops[next].ratio - stops[next - 1].ratio;
        const int step = c - stops[next - 1].ratio;
        Argb mixed = 0;
        for (int shift = 0; shift < 32; shift += 8)
            mixed |= lerp(from >> shift & 0xFF, to >> shift & 0xFF, step, steps) << shift;
        _lut[static_cast<std::size_t>(c)] = mixed;
    }
}

Coverage glowCoverage(const Mask& shape, const QRect& area, const GlowSettings& settings)
{
    const QRect inside = area.isEmpty() ? shape.rect() : area & shape.rect();
    if (inside.isEmpty())
        return {};
    const int rx = blurReach(settings.blurX, settings.passes);
    const int ry = blurReach(settings.blurY, settings.passes);
    const QRect reach = inside.adjusted(-rx, -ry, rx, ry) & shape.rect();

    // Blur a copy with the shape outside `area` left out.
    Coverage coverage {Mask(reach.width(), reach.height()), reach.topLeft()};
    // The rest of the copy stays 0, leaving room for the blur to spread: with inside.left() 10 and
    // rx 4, reach starts at 6 and the shape's pixels at column 4.
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        std::copy_n(shape.row(y) + inside.left(), inside.width(),
            coverage.values.row(y - reach.top()) + (inside.left() - reach.left()));
    blur(coverage.values, settings.blurX, settings.blurY, settings.passes);
    return coverage;
}

std::array<Argb, 256> glowColours(const Gradient& gradient, qreal strength)
{
    std::array<Argb, 256> colours {};
    strength = std::isnan(strength) ? 0 : std::max(strength, 0.0);
    for (int c = 0; c < 256; ++c) {
        // With strength 2, coverage 100 reads the gradient at 200, and 128 or more reads it at
        // 255.
        const auto scaled = static_cast<int>(std::min(255.0, std::round(c * strength)));
        colours[static_cast<std::size_t>(c)] = gradient.at(static_cast<std::uint8_t>(scaled));
    }
    return colours;
}

Glow gradientGlow(const Mask& shape, const QRect& area, const Gradient& gradient,
    const GlowSettings& settings, const Image* source)
{
    const Coverage coverage = glowCoverage(shape, area, settings);
    if (coverage.values.isNull())
        return {};
    const std::array<Argb, 256> colours = glowColours(gradient, settings.strength);
    const QRect reach(coverage.at, QSize(coverage.values.width(), coverage.values.height()));
    Glow glow {Image(reach.width(), reach.height()), reach.topLeft()};
    for (int y = 0; y < reach.height(); ++y) {
        const std::uint8_t* c = coverage.values.row(y);
        Argb* out = glow.paint.scanLine(y);
        for (int x = 0; x < reach.width(); ++x)
            out[x] = colours[c[x]];
    }
    // Passing reach as the source area puts the source pixel at reach.topLeft() on the paint's (0,
    // 0), keeping both aligned.
    if (!settings.knockout && source)
        glow.paint.copyPixels(*source, reach, {0, 0}, Image::Blend::Over);
    return glow;
}

} // namespace stage
