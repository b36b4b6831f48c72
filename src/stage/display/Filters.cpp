/*
 * Applies glow and blur filters to premultiplied pixels and computes how far they spread. A glow
 * blurs a mask of the layer's alpha, looks up a tinted pixel for each mask value and combines it
 * with the source; a blur works on the layer directly. Blur sizes are scaled and pass counts
 * raised to at least 1 in the same way for drawing and for reach, so the two match.
 */
#include "stage/display/FilterEffects.h"
#include "stage/pixels/Blur.h"
#include "stage/pixels/Mask.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace stage {

namespace {

// c * f / 255, rounded, for c and f in 0..255.
inline std::uint32_t mul255(std::uint32_t c, std::uint32_t f)
{
    // Divides by 255 with shifts alone: 255 * 255 + 128 = 65153, plus 254 is 65407, and the last
    // shift gives 255.
    const std::uint32_t t = c * f + 128;
    return (t + (t >> 8)) >> 8;
}

// Every channel of a premultiplied pixel times f / 255.
inline std::uint32_t scalePixel(std::uint32_t p, std::uint32_t f)
{
    return mul255(p >> 24, f) << 24 | mul255((p >> 16) & 0xFF, f) << 16
        | mul255((p >> 8) & 0xFF, f) << 8 | mul255(p & 0xFF, f);
}

std::uint32_t to255(qreal fraction)
{
    return static_cast<std::uint32_t>(std::lround(std::clamp<qreal>(fraction, 0, 1) * 255));
}

void applyGlow(QImage& layer, const GlowFilter& glow, qreal scale)
{
    Mask spread = Mask::alphaOf(layer);
    // An inner glow comes in from outside the shape, so the inverted alpha is what gets blurred.
    if (glow.inner)
        for (int y = 0; y < spread.height(); ++y) {
            std::uint8_t* row = spread.row(y);
            for (int x = 0; x < spread.width(); ++x)
                row[x] = static_cast<std::uint8_t>(255 - row[x]);
        }
    blur(spread, glow.blurX * scale, glow.blurY * scale, std::max(1, glow.quality));

    // The blurred coverage times the strength, clamped, then tinted: one premultiplied glow
    // pixel for each coverage value.
    const qreal strength = std::clamp<qreal>(glow.strength, 0, 255);
    const std::uint32_t alpha = to255(glow.alpha);
    const std::uint32_t r = (glow.color >> 16) & 0xFF, g = (glow.color >> 8) & 0xFF,
                        b = glow.color & 0xFF;
    std::array<std::uint8_t, 256> coverage {};
    std::array<std::uint32_t, 256> tint {};
    for (std::uint32_t v = 0; v < 256; ++v) {
        // At strength 2 a coverage of 100 becomes 200, and 200 is held at 255.
        coverage[v] = static_cast<std::uint8_t>(std::min<qreal>(255, std::round(v * strength)));
        const std::uint32_t a = mul255(v, alpha);
        // Colours are multiplied by the pixel's own alpha, so no channel exceeds it. The sums
        // below rely on this.
        tint[v] = a << 24 | mul255(r, a) << 16 | mul255(g, a) << 8 | mul255(b, a);
    }

    for (int y = 0; y < layer.height(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(layer.scanLine(y));
        const std::uint8_t* cover = spread.row(y);
        for (int x = 0; x < layer.width(); ++x) {
            const std::uint32_t src = row[x];
            const std::uint32_t sa = src >> 24;
            if (glow.inner) {
                // Inside the shape only, over it.
                const std::uint32_t c = mul255(coverage[cover[x]], sa);
                const std::uint32_t light = tint[c];
                // The source is dimmed by the glow's alpha before the packed addition, so no
                // channel carries into the next: a glow alpha of 128 over an opaque pixel gives
                // 128 + 127 = 255. Knockout drops the source and keeps the glow.
                row[x] = glow.knockout ? light : light + scalePixel(src, 255 - (light >> 24));
            } else {
                // Behind the shape.
                const std::uint32_t light = scalePixel(tint[coverage[cover[x]]], 255 - sa);
                // The glow fills only what the source leaves uncovered: at source alpha 200 it
                // adds at most 55, so the packed sum cannot overflow a channel.
                row[x] = glow.knockout ? light : src + light;
            }
        }
    }
}

int reachOf(qreal blurX, qreal blurY, int quality, qreal scale)
{
    const int passes = std::max(1, quality);
    return std::max(blurReach(blurX * scale, passes), blurReach(blurY * scale, passes));
}

} // namespace

void applyFilter(QImage& layer, const Filter& filter, qreal scale)
{
    if (const auto* glow = std::get_if<GlowFilter>(&filter)) {
        applyGlow(layer, *glow, scale);
        return;
    }
    // std::get throws if the variant holds anything but a blur here.
    const auto& soft = std::get<BlurFilter>(filter);
    blur(layer, soft.blurX * scale, soft.blurY * scale, std::max(1, soft.quality));
}

int filterReach(const FilterList& filters, qreal scale)
{
    int reach = 0;
    for (const Filter& filter : filters) {
        if (const auto* glow = std::get_if<GlowFilter>(&filter))
            reach += reachOf(glow->blurX, glow->blurY, glow->quality, scale);
        else if (const auto* soft = std::get_if<BlurFilter>(&filter))
            reach += reachOf(soft->blurX, soft->blurY, soft->quality, scale);
    }
    // Reaches add up because each filter spreads the previous one's result. One more pixel is
    // added to a nonzero total: 6 and 4 give 11.
    return reach > 0 ? reach + 1 : 0;
}

qreal filterMargin(const FilterList& filters)
{
    // At scale 1 a layer pixel is one stage unit, so the reach is already in stage units.
    return filterReach(filters, 1);
}

} // namespace stage
