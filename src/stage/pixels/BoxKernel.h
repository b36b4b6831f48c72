// The one-dimensional box kernel behind every blur, and the lane arithmetic its loops share.
// A blur of b pixels averages a window b pixels wide centred on the pixel: taps inside the
// window weigh 256, the two taps the window's ends cut through weigh their covered share.
// Internal to stage/pixels.
#pragma once

#include <QtGlobal>
#include <cstdint>
#include <cstring>

namespace stage::boxkernel {

struct Kernel {
    int inner = -1; // taps up to this distance weigh 256; -1 means no blur
    std::uint32_t edge = 0; // weight of the two taps at distance inner + 1
    std::uint32_t total = 1; // sum of all weights
    // Slightly above 1/total, so that a whole multiple of `total` never truncates one short.
    float scale = 1;

    bool identity() const { return inner < 0; }
    int reach() const { return inner < 0 ? 0 : inner + (edge != 0 ? 1 : 0); }
};

// Widths above this are clamped; it keeps every weighted sum exact in a float.
constexpr qreal maxBlur = 255;
// Passes above this are clamped.
constexpr int maxPasses = 15;

Kernel kernelFor(qreal blur);

// Rounds a weighted sum, given as (256 - edge) * inner sum + edge * outer sum, to a byte.
inline std::uint8_t toByte(std::uint32_t weighted, const Kernel& k)
{
    const auto rounded = static_cast<std::int32_t>(weighted + k.total / 2);
    return static_cast<std::uint8_t>(
        static_cast<std::int32_t>(static_cast<float>(rounded) * k.scale));
}

#if defined(__GNUC__)
#define HUELOO_PIXEL_VECTORS 1
// Four 32-bit lanes: SSE2 on x86-64, NEON on ARM, plain registers elsewhere. Every lane does
// exactly what toByte() does, so the vector loops and their scalar tails agree bit for bit.
using U8x4 = std::uint8_t __attribute__((vector_size(4)));
using U32x4 = std::uint32_t __attribute__((vector_size(16)));
using I32x4 = std::int32_t __attribute__((vector_size(16)));
using F32x4 = float __attribute__((vector_size(16)));

inline U32x4 load(const std::uint32_t* p)
{
    U32x4 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
inline void store(std::uint32_t* p, U32x4 v)
{
    std::memcpy(p, &v, sizeof v);
}
inline U32x4 widen(const std::uint8_t* p)
{
    U8x4 b;
    std::memcpy(&b, p, sizeof b);
    return __builtin_convertvector(b, U32x4);
}
inline void storeBytes(std::uint8_t* p, U32x4 weighted, const Kernel& k)
{
    const I32x4 rounded = reinterpret_cast<I32x4>(weighted + k.total / 2);
    const F32x4 scaled = __builtin_convertvector(rounded, F32x4) * k.scale;
    const U8x4 b = __builtin_convertvector(__builtin_convertvector(scaled, I32x4), U8x4);
    std::memcpy(p, &b, sizeof b);
}
#endif

} // namespace stage::boxkernel
