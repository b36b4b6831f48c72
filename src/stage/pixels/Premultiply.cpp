#include "stage/pixels/Premultiply.h"

#include <array>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Converts a row eight pixels at a time. Painted pictures are mostly opaque paint and blank
// paper, which both conversions keep as they are but for the colour given to a blank pixel: a
// block of only such pixels is a select per pixel, in vector lanes and without a branch between
// paint and paper; only a block with a partial alpha goes pixel by pixel. Each pixel is read
// before it is written, so `to` may be `from`.
template <Argb (*convert)(Argb)>
void convertRow(const Argb* from, Argb* to, int count, Argb transparent)
{
    int x = 0;
    for (; x + 8 <= count; x += 8) {
        // Worked on in a copy of their own, which cannot overlap the target, so that the
        // compiler can keep the eight in vector registers.
        std::array<Argb, 8> eight;
        std::memcpy(eight.data(), from + x, sizeof eight);
        // Zero when every alpha of the eight is 0 or 255.
        Argb partial = 0;
        for (const Argb p : eight)
            partial |= ((p >> 24) + 1) & 0xFEu;
        if (partial == 0) {
            for (Argb& p : eight)
                p = (p >> 24) == 0 ? transparent : p;
        } else {
            for (Argb& p : eight)
                p = convert(p);
        }
        std::memcpy(to + x, eight.data(), sizeof eight);
    }
    for (; x < count; ++x)
        to[x] = convert(from[x]);
}

#if defined(__SSE2__)
// Four pixels premultiplied in 16-bit lanes: each channel c times its alpha a becomes
// (c a + (c a >> 8) + 128) >> 8, scalePair's rounding, which never leaves 16 bits; the alpha
// is put back as it was. The same for every alpha, so no pixel needs a branch.
inline __m128i premultipliedFour(__m128i pixels)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i half = _mm_set1_epi16(0x80);
    const auto scaleTwo = [&](__m128i two) {
        __m128i alpha = _mm_shufflelo_epi16(two, _MM_SHUFFLE(3, 3, 3, 3));
        alpha = _mm_shufflehi_epi16(alpha, _MM_SHUFFLE(3, 3, 3, 3));
        __m128i t = _mm_mullo_epi16(two, alpha);
        t = _mm_add_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), half);
        return _mm_srli_epi16(t, 8);
    };
    const __m128i scaled = _mm_packus_epi16(
        scaleTwo(_mm_unpacklo_epi8(pixels, zero)), scaleTwo(_mm_unpackhi_epi8(pixels, zero)));
    const __m128i alphaBits = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    return _mm_or_si128(_mm_andnot_si128(alphaBits, scaled), _mm_and_si128(alphaBits, pixels));
}
#endif

} // namespace

void premultiplyRow(const Argb* from, Argb* to, int count)
{
#if defined(__SSE2__)
    int x = 0;
    const __m128i zero = _mm_setzero_si128();
    const __m128i opaque = _mm_set1_epi32(0xFF);
    for (; x + 4 <= count; x += 4) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
        // Paper and paint, most of a painted picture, only lose the colour of a blank pixel.
        const __m128i alpha = _mm_srli_epi32(four, 24);
        const __m128i blank = _mm_cmpeq_epi32(alpha, zero);
        const bool plain
            = _mm_movemask_epi8(_mm_or_si128(blank, _mm_cmpeq_epi32(alpha, opaque))) == 0xFFFF;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x),
            plain ? _mm_andnot_si128(blank, four) : premultipliedFour(four));
    }
    for (; x < count; ++x)
        to[x] = premultiplied(from[x]);
#else
    convertRow<premultiplied>(from, to, count, 0);
#endif
}

void unpremultiplyRow(const Argb* from, Argb* to, int count)
{
    convertRow<straight>(from, to, count, BLANK);
}

Argb unpremultiplied(Argb pixel)
{
    return straight(pixel);
}

} // namespace stage
