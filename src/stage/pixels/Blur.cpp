#include "stage/pixels/Blur.h"

#include "stage/pixels/BoxKernel.h"

#include <algorithm>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace stage {

namespace {

using boxkernel::Box;
using Weights = std::vector<std::uint16_t>;

// A rectangle of interleaved 8-bit channels: a mask (1 channel) or 32-bit pixels (4).
struct Plane {
    std::uint8_t* bits;
    std::ptrdiff_t stride; // bytes
    int width;
    int height;
    int channels;
};

// out[x] = the composed kernel around centre[x], its taps `step` bytes apart; the bytes within
// reach on both sides must be readable (zeros where the picture ends). The weights sum to
// 256, so every sum fits 16 bits and the SSE2 lanes and the scalar tail agree exactly.
void convolve(
    const std::uint8_t* centre, std::ptrdiff_t step, std::uint8_t* out, int count, const Weights& w)
{
    const int reach = static_cast<int>(w.size()) - 1;
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i half = _mm_set1_epi16(128);
    for (; x + 16 <= count; x += 16) {
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(centre + x));
        // Where every tap equals the centre (inside a filled area, or far from it) the weights,
        // summing to 256, give the centre back: that is most of a mask, and cheap to see.
        __m128i flat = _mm_set1_epi8(-1);
        for (int d = 1; d <= reach; ++d) {
            const __m128i a
                = _mm_loadu_si128(reinterpret_cast<const __m128i*>(centre + x - d * step));
            const __m128i b
                = _mm_loadu_si128(reinterpret_cast<const __m128i*>(centre + x + d * step));
            flat = _mm_and_si128(flat, _mm_and_si128(_mm_cmpeq_epi8(a, c), _mm_cmpeq_epi8(b, c)));
        }
        if (_mm_movemask_epi8(flat) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), c);
            continue;
        }
        const __m128i w0 = _mm_set1_epi16(static_cast<short>(w[0]));
        __m128i lo = _mm_mullo_epi16(_mm_unpacklo_epi8(c, zero), w0);
        __m128i hi = _mm_mullo_epi16(_mm_unpackhi_epi8(c, zero), w0);
        for (int d = 1; d <= reach; ++d) {
            const __m128i a
                = _mm_loadu_si128(reinterpret_cast<const __m128i*>(centre + x - d * step));
            const __m128i b
                = _mm_loadu_si128(reinterpret_cast<const __m128i*>(centre + x + d * step));
            const __m128i wd = _mm_set1_epi16(static_cast<short>(w[static_cast<std::size_t>(d)]));
            const __m128i pairLo
                = _mm_add_epi16(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero));
            const __m128i pairHi
                = _mm_add_epi16(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero));
            lo = _mm_add_epi16(lo, _mm_mullo_epi16(pairLo, wd));
            hi = _mm_add_epi16(hi, _mm_mullo_epi16(pairHi, wd));
        }
        lo = _mm_srli_epi16(_mm_add_epi16(lo, half), 8);
        hi = _mm_srli_epi16(_mm_add_epi16(hi, half), 8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; x < count; ++x) {
        std::uint32_t sum = w[0] * std::uint32_t {centre[x]};
        for (int d = 1; d <= reach; ++d)
            sum += w[static_cast<std::size_t>(d)]
                * (std::uint32_t {centre[x - d * step]} + centre[x + d * step]);
        out[x] = static_cast<std::uint8_t>((sum + 128) >> 8);
    }
}

std::uint8_t toByte(std::uint32_t weighted, const Box& k)
{
    const auto rounded = static_cast<float>(weighted + k.total / 2);
    return static_cast<std::uint8_t>(static_cast<std::int32_t>(rounded * k.scale));
}

// One horizontal pass of a wide box over a row of `count` interleaved values, in place,
// through prefix sums so that the cost does not depend on the width. Values beyond the row
// are 0.
void slidingRow(
    std::uint8_t* row, int count, int channels, const Box& k, std::vector<std::uint32_t>& prefix)
{
    const int c = channels;
    const int pad = (k.inner + 2) * c;
    const int size = count + 2 * pad + 1;
    prefix.resize(static_cast<std::size_t>(size));
    std::uint32_t* q = prefix.data();
    // q[t] is the sum of the values before t - pad that share its channel.
    std::fill_n(q, pad + c, 0u);
    for (int t = pad + c; t < pad + c + count; ++t)
        q[t] = q[t - c] + row[t - c - pad];
    for (int t = pad + c + count; t < size; ++t)
        q[t] = q[t - c];
    const std::uint32_t wInner = 256 - k.edge;
    const std::uint32_t* a = q + pad + (k.inner + 1) * c; // end of the inner window
    const std::uint32_t* b = q + pad - k.inner * c; // its start
    const std::uint32_t* e = q + pad + (k.inner + 2) * c; // end of the outer window
    const std::uint32_t* f = q + pad - (k.inner + 1) * c; // its start
    for (int j = 0; j < count; ++j)
        row[j] = toByte(wInner * (a[j] - b[j]) + k.edge * (e[j] - f[j]), k);
}

// One vertical pass of a wide box from `from` to `to` (packed rows of `n` bytes), with running
// column sums over the inner and the outer window. Rows beyond the plane are 0.
void slidingColumns(const std::uint8_t* from, std::uint8_t* to, std::size_t n, int rows,
    const Box& k, std::vector<std::uint32_t>& sums)
{
    sums.assign(2 * n, 0u);
    std::uint32_t* inner = sums.data();
    std::uint32_t* outer = sums.data() + n;
    const auto add = [&](std::uint32_t* column, int y, int sign) {
        if (y < 0 || y >= rows)
            return;
        const std::uint8_t* r = from + static_cast<std::size_t>(y) * n;
        for (std::size_t x = 0; x < n; ++x)
            column[x] += static_cast<std::uint32_t>(sign * r[x]);
    };
    for (int y = 0; y <= k.inner; ++y)
        add(inner, y, 1);
    for (int y = 0; y <= k.inner + 1; ++y)
        add(outer, y, 1);
    for (int y = 0; y < rows; ++y) {
        std::uint8_t* out = to + static_cast<std::size_t>(y) * n;
        for (std::size_t x = 0; x < n; ++x)
            out[x] = toByte((256 - k.edge) * inner[x] + k.edge * outer[x], k);
        add(inner, y + k.inner + 1, 1);
        add(inner, y - k.inner, -1);
        add(outer, y + k.inner + 2, 1);
        add(outer, y - k.inner - 1, -1);
    }
}

// How one direction of a blur is done: not at all, at once by the composed kernel, or pass by
// pass.
struct Direction {
    Box box;
    Weights composed;
    int passes;
    int reach() const { return box.reach() * passes; }
    bool none() const { return box.identity() || passes == 0; }
};

Direction directionFor(qreal blur, int passes)
{
    Direction d {boxkernel::boxFor(blur), {}, passes};
    if (!d.none())
        d.composed = boxkernel::composedWeights(d.box, passes);
    return d;
}

void blurPlane(const Plane& plane, qreal blurX, qreal blurY, int passes, const QRect& area)
{
    passes = std::clamp(passes, 0, boxkernel::maxPasses);
    const Direction h = directionFor(blurX, passes);
    const Direction v = directionFor(blurY, passes);
    if (h.none() && v.none())
        return;
    const QRect whole(0, 0, plane.width, plane.height);
    const QRect r = area.isEmpty()
        ? whole
        : area.adjusted(-h.reach(), -v.reach(), h.reach(), v.reach()) & whole;
    if (r.isEmpty())
        return;

    // A packed copy of the rectangle, with zero rows above and below for the composed
    // vertical kernel to read: outside the rectangle everything counts as 0.
    const int c = plane.channels;
    const auto n = static_cast<std::size_t>(r.width() * c);
    const int padRows = v.composed.empty() ? 0 : v.reach();
    std::vector<std::uint8_t> work(n * static_cast<std::size_t>(r.height() + 2 * padRows), 0);
    const auto workRow
        = [&](int y) { return work.data() + static_cast<std::size_t>(y + padRows) * n; };
    const auto planeRow
        = [&](int y) { return plane.bits + (r.top() + y) * plane.stride + r.left() * c; };
    for (int y = 0; y < r.height(); ++y)
        std::copy_n(planeRow(y), n, workRow(y));

    if (!h.none()) {
        std::vector<std::uint32_t> prefix;
        const auto padBytes = static_cast<std::size_t>(h.reach() * c);
        std::vector<std::uint8_t> line(n + 2 * padBytes, 0);
        for (int y = 0; y < r.height(); ++y) {
            std::uint8_t* row = workRow(y);
            if (h.composed.empty()) {
                for (int p = 0; p < passes; ++p)
                    slidingRow(row, static_cast<int>(n), c, h.box, prefix);
            } else {
                std::copy_n(row, n, line.data() + padBytes);
                convolve(line.data() + padBytes, c, row, static_cast<int>(n), h.composed);
            }
        }
    }
    if (v.none()) {
        for (int y = 0; y < r.height(); ++y)
            std::copy_n(workRow(y), n, planeRow(y));
    } else if (!v.composed.empty()) {
        for (int y = 0; y < r.height(); ++y)
            convolve(workRow(y), static_cast<std::ptrdiff_t>(n), planeRow(y), static_cast<int>(n),
                v.composed);
    } else {
        std::vector<std::uint8_t> other(work.size());
        std::vector<std::uint32_t> sums;
        for (int p = 0; p < passes; ++p) {
            slidingColumns(work.data(), other.data(), n, r.height(), v.box, sums);
            std::swap(work, other);
        }
        for (int y = 0; y < r.height(); ++y)
            std::copy_n(workRow(y), n, planeRow(y));
    }
}

} // namespace

int blurReach(qreal blur, int passes)
{
    return boxkernel::boxFor(blur).reach() * std::clamp(passes, 0, boxkernel::maxPasses);
}

void blur(Mask& mask, qreal blurX, qreal blurY, int passes, const QRect& area)
{
    if (mask.isNull())
        return;
    blurPlane(
        {mask.row(0), mask.width(), mask.width(), mask.height(), 1}, blurX, blurY, passes, area);
}

void blur(QImage& premultiplied, qreal blurX, qreal blurY, int passes, const QRect& area)
{
    if (premultiplied.isNull())
        return;
    const QImage::Format format = premultiplied.format();
    if (format != QImage::Format_ARGB32_Premultiplied) {
        // Averaging is only right on premultiplied colours.
        QImage converted = premultiplied.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        blur(converted, blurX, blurY, passes, area);
        premultiplied = converted.convertToFormat(format);
        return;
    }
    blurPlane({premultiplied.bits(), premultiplied.bytesPerLine(), premultiplied.width(),
                  premultiplied.height(), 4},
        blurX, blurY, passes, area);
}

} // namespace stage
