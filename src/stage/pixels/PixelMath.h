// Integer colour arithmetic shared by the pixel kernels of this folder: exact division by 255,
// the source-over blend into non-premultiplied pixels, and fills and comparisons of rows that
// run in vector lanes. Internal to stage/pixels.
#pragma once

#include "stage/pixels/Image.h"

#include <QRect>
#include <cstdint>

namespace stage::pixelmath {

// Where a source of `sourceSize`, put with its top-left corner at `at`, lands inside a target
// of `targetSize`: the target rectangle, and the source pixel that lands on its top-left.
struct Placement {
    QRect target;
    QPoint source;
};
inline Placement place(const QSize& sourceSize, const QPoint& at, const QSize& targetSize)
{
    const QRect target = QRect(at, sourceSize) & QRect(QPoint(0, 0), targetSize);
    return {target, target.topLeft() - at};
}

// Sets `count` pixels to `colour`. Eight at a time, a fixed count that the compiler turns into
// vector stores: std::fill_n with a count known only at run time stays one pixel at a time at
// the optimisation level of the build, and writing back a history tile of one colour is then
// slower than copying one.
inline void fillPixels(Argb* pixels, int count, Argb colour)
{
    int i = 0;
    for (; i + 8 <= count; i += 8)
        for (int k = 0; k < 8; ++k)
            pixels[i + k] = colour;
    for (; i < count; ++i)
        pixels[i] = colour;
}

// The first x from `x` on (at most `end`) whose pixel is not `colour`: eight at a time while
// they all are, then one by one.
inline int runEnd(const Argb* row, int x, int end, Argb colour)
{
    while (x + 8 <= end) {
        Argb differs = 0;
        for (int k = 0; k < 8; ++k)
            differs |= row[x + k] ^ colour;
        if (differs != 0)
            break;
        x += 8;
    }
    while (x < end && row[x] == colour)
        ++x;
    return x;
}

// Whether `count` pixels all are `colour`.
inline bool allEqual(const Argb* pixels, int count, Argb colour)
{
    return runEnd(pixels, 0, count, colour) == count;
}

// x / 255, rounded to nearest, exact for 0 <= x <= 255 * 255 * 2.
inline std::uint32_t div255(std::uint32_t x)
{
    x += 128;
    return (x + (x >> 8)) >> 8;
}

inline std::uint32_t alphaOf(Argb p)
{
    return p >> 24;
}
inline std::uint32_t channel(Argb p, int shift)
{
    return (p >> shift) & 0xFF;
}

// Source over destination into a non-premultiplied destination. The source is given as its
// alpha `sa` and its colour channels premultiplied and scaled to 0..255*255 (colour x alpha),
// which lets straight and premultiplied sources share one exact formula.
inline Argb overScaled(
    Argb dst, std::uint32_t pr, std::uint32_t pg, std::uint32_t pb, std::uint32_t sa)
{
    if (sa == 0)
        return dst;
    const std::uint32_t da = alphaOf(dst);
    const std::uint32_t dr = channel(dst, 16), dg = channel(dst, 8), db = channel(dst, 0);
    if (da == 255) {
        const std::uint32_t rest = 255 - sa;
        return 0xFF000000u | div255(pr + dr * rest) << 16 | div255(pg + dg * rest) << 8
            | div255(pb + db * rest);
    }
    // Output alpha times 255, and the destination's weight in the same units.
    const std::uint32_t wd = da * (255 - sa);
    const std::uint32_t outA = sa * 255 + wd;
    const std::uint32_t half = outA / 2;
    const auto mix = [&](std::uint32_t p, std::uint32_t d) {
        const std::uint32_t c = (p * 255 + d * wd + half) / outA;
        return c > 255 ? 255u : c;
    };
    return div255(outA) << 24 | mix(pr, dr) << 16 | mix(pg, dg) << 8 | mix(pb, db);
}

// A non-premultiplied source colour at alpha `sa` over a non-premultiplied destination.
inline Argb overStraight(Argb dst, Argb src, std::uint32_t sa)
{
    if (sa == 255)
        return src | 0xFF000000u;
    if (sa == 0)
        return dst;
    if (alphaOf(dst) == 0)
        return (src & 0x00FFFFFFu) | sa << 24;
    return overScaled(dst, channel(src, 16) * sa, channel(src, 8) * sa, channel(src, 0) * sa, sa);
}

// A premultiplied source pixel over a non-premultiplied destination.
inline Argb overPremultiplied(Argb dst, Argb src)
{
    const std::uint32_t sa = alphaOf(src);
    if (sa == 255)
        return src;
    return overScaled(
        dst, channel(src, 16) * 255, channel(src, 8) * 255, channel(src, 0) * 255, sa);
}

} // namespace stage::pixelmath
