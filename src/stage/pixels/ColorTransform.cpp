/*
 * Maps each channel through a 256-entry table built once per call, so the per-pixel work is four
 * lookups joined by OR. The tables hold values already shifted to their channel's position, which
 * is why the results can be combined without further shifting.
 */
#include "stage/pixels/ColorTransform.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace stage {

namespace {

using Table = std::array<Argb, 256>;

// The transformed value of every channel value, already shifted into its place.
Table channelTable(qreal multiplier, qreal offset, int shift)
{
    Table table {};
    // std::clamp would let a NaN through, and converting that to an integer is undefined.
    if (std::isnan(multiplier))
        multiplier = 0;
    if (std::isnan(offset))
        offset = 0;
    for (int v = 0; v < 256; ++v) {
        // With multiplier 1.5 and offset -20, 100 becomes 130, while 200 gives 280 and is clamped
        // to 255.
        const qreal mapped = std::clamp(std::round(v * multiplier + offset), 0.0, 255.0);
        table[static_cast<std::size_t>(v)] = static_cast<Argb>(mapped) << shift;
    }
    return table;
}

} // namespace

void applyColorTransform(Image& image, const ColorTransform& t, const QRect& area)
{
    const QRect r = area.isEmpty() ? image.rect() : area & image.rect();
    if (r.isEmpty() || t == ColorTransform {})
        return;
    const Table red = channelTable(t.redMultiplier, t.redOffset, 16);
    const Table green = channelTable(t.greenMultiplier, t.greenOffset, 8);
    const Table blue = channelTable(t.blueMultiplier, t.blueOffset, 0);
    const Table alpha
        = image.opaque() ? Table {} : channelTable(t.alphaMultiplier, t.alphaOffset, 24);
    // For an opaque image the alpha table is all zeros, so this constant alone supplies the alpha
    // byte.
    const Argb force = image.opaque() ? 0xFF000000u : 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        Argb* row = image.scanLine(y) + r.left();
        for (int x = 0; x < r.width(); ++x) {
            const Argb p = row[x];
            row[x] = alpha[p >> 24] | red[p >> 16 & 0xFF] | green[p >> 8 & 0xFF] | blue[p & 0xFF]
                | force;
        }
    }
}

} // namespace stage
