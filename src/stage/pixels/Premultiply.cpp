#include "stage/pixels/Premultiply.h"

#include <array>
#include <cstdint>

namespace stage {

namespace {

constexpr Argb BLANK = 0x00FFFFFF;

// Two channels at once (red and blue, 0x00RR00BB) times alpha / 255, with Qt's rounding: a
// product just above a half can round down (152 x 229 gives 136), and matching it keeps these
// pixels equal to the ones QPainter converts.
inline std::uint32_t scalePair(std::uint32_t pair, std::uint32_t alpha)
{
    std::uint32_t t = pair * alpha;
    t = (t + ((t >> 8) & 0x00FF00FFu) + 0x00800080u) >> 8;
    return t & 0x00FF00FFu;
}

inline Argb premultiplied(Argb p)
{
    const std::uint32_t a = p >> 24;
    if (a == 0xFF)
        return p;
    if (a == 0)
        return 0;
    return a << 24 | scalePair(p & 0x00FF00FFu, a) | scalePair((p >> 8) & 0xFFu, a) << 8;
}

// 0x00FF00FF / alpha: a channel times it, shifted down by 16 and rounded, is channel x 255 /
// alpha, for every channel and alpha.
constexpr std::array<std::uint32_t, 256> INVERSE_ALPHA = [] {
    std::array<std::uint32_t, 256> inverse {};
    for (std::uint32_t a = 1; a < 256; ++a)
        inverse[a] = 0x00FF00FFu / a;
    return inverse;
}();

inline std::uint32_t unscale(std::uint32_t channel, std::uint32_t inverse)
{
    return ((channel * inverse + 0x8000u) >> 16) & 0xFFu;
}

inline Argb straight(Argb p)
{
    const std::uint32_t a = p >> 24;
    if (a == 0xFF)
        return p;
    if (a == 0)
        return BLANK;
    const std::uint32_t inverse = INVERSE_ALPHA[a];
    return a << 24 | unscale((p >> 16) & 0xFFu, inverse) << 16
        | unscale((p >> 8) & 0xFFu, inverse) << 8 | unscale(p & 0xFFu, inverse);
}

} // namespace

void premultiplyRow(const Argb* from, Argb* to, int count)
{
    for (int x = 0; x < count; ++x)
        to[x] = premultiplied(from[x]);
}

void unpremultiplyRow(const Argb* from, Argb* to, int count)
{
    for (int x = 0; x < count; ++x)
        to[x] = straight(from[x]);
}

Argb unpremultiplied(Argb pixel)
{
    return straight(pixel);
}

} // namespace stage
