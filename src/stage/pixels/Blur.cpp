#include "stage/pixels/Blur.h"

#include "stage/pixels/BoxKernel.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace stage {

namespace boxkernel {

Kernel kernelFor(qreal blur)
{
    Kernel k;
    if (!(blur > 1)) // also catches NaN
        return k;
    const qreal half = std::min(blur, maxBlur) / 2;
    int inner = static_cast<int>(std::floor(half - 0.5));
    auto edge = static_cast<std::uint32_t>(std::lround((half - 0.5 - inner) * 256));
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

} // namespace boxkernel

namespace {

using boxkernel::Kernel;

// A rectangle of interleaved 8-bit channels: a mask (1 channel) or 32-bit pixels (4).
struct Plane {
    std::uint8_t* bits;
    std::ptrdiff_t stride; // bytes
    int width;
    int height;
    int channels;
};

// One horizontal pass over a row of `count` interleaved values, in place, through prefix sums
// so that the cost does not depend on the width of the blur. Values beyond the row are 0.
void horizontalPass(
    std::uint8_t* row, int count, int channels, const Kernel& k, std::vector<std::uint32_t>& prefix)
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
    const std::uint32_t wEdge = k.edge;
    const std::uint32_t* a = q + pad + (k.inner + 1) * c; // end of the inner window
    const std::uint32_t* b = q + pad - k.inner * c; // its start
    const std::uint32_t* e = q + pad + (k.inner + 2) * c; // end of the outer window
    const std::uint32_t* f = q + pad - (k.inner + 1) * c; // its start
    int j = 0;
#ifdef HUELOO_PIXEL_VECTORS
    for (; j + 4 <= count; j += 4) {
        using namespace boxkernel;
        const U32x4 sum
            = wInner * (load(a + j) - load(b + j)) + wEdge * (load(e + j) - load(f + j));
        storeBytes(row + j, sum, k);
    }
#endif
    for (; j < count; ++j)
        row[j] = boxkernel::toByte(wInner * (a[j] - b[j]) + wEdge * (e[j] - f[j]), k);
}

// One vertical pass from `from` to `to` (packed rows of `rowBytes`), with running column sums
// over the inner and the outer window. Rows beyond the plane are 0.
void verticalPass(const std::uint8_t* from, std::uint8_t* to, int rowBytes, int rows,
    const Kernel& k, std::vector<std::uint32_t>& sums, const std::vector<std::uint8_t>& zeros)
{
    const auto n = static_cast<std::size_t>(rowBytes);
    sums.assign(2 * n, 0u);
    std::uint32_t* inner = sums.data();
    std::uint32_t* outer = sums.data() + n;
    const auto rowAt = [&](int y) {
        return y >= 0 && y < rows ? from + static_cast<std::size_t>(y) * n : zeros.data();
    };
    for (int y = 0; y <= k.inner + 1 && y < rows; ++y) {
        const std::uint8_t* r = rowAt(y);
        for (std::size_t x = 0; x < n; ++x) {
            outer[x] += r[x];
            if (y <= k.inner)
                inner[x] += r[x];
        }
    }
    const std::uint32_t wInner = 256 - k.edge;
    const std::uint32_t wEdge = k.edge;
    for (int y = 0; y < rows; ++y) {
        std::uint8_t* out = to + static_cast<std::size_t>(y) * n;
        const std::uint8_t* innerIn = rowAt(y + k.inner + 1);
        const std::uint8_t* innerOut = rowAt(y - k.inner);
        const std::uint8_t* outerIn = rowAt(y + k.inner + 2);
        const std::uint8_t* outerOut = rowAt(y - k.inner - 1);
        std::size_t x = 0;
#ifdef HUELOO_PIXEL_VECTORS
        for (; x + 4 <= n; x += 4) {
            using namespace boxkernel;
            const U32x4 si = load(inner + x);
            const U32x4 so = load(outer + x);
            storeBytes(out + x, wInner * si + wEdge * so, k);
            store(inner + x, si + widen(innerIn + x) - widen(innerOut + x));
            store(outer + x, so + widen(outerIn + x) - widen(outerOut + x));
        }
#endif
        for (; x < n; ++x) {
            out[x] = boxkernel::toByte(wInner * inner[x] + wEdge * outer[x], k);
            inner[x] += innerIn[x] - innerOut[x];
            outer[x] += outerIn[x] - outerOut[x];
        }
    }
}

void blurPlane(const Plane& plane, qreal blurX, qreal blurY, int passes, const QRect& area)
{
    passes = std::clamp(passes, 0, boxkernel::maxPasses);
    const Kernel kx = boxkernel::kernelFor(blurX);
    const Kernel ky = boxkernel::kernelFor(blurY);
    if (passes == 0 || (kx.identity() && ky.identity()))
        return;
    const int rx = kx.reach() * passes;
    const int ry = ky.reach() * passes;
    const QRect whole(0, 0, plane.width, plane.height);
    const QRect r = area.isEmpty() ? whole : area.adjusted(-rx, -ry, rx, ry) & whole;
    if (r.isEmpty())
        return;

    // Work on a packed copy of the rectangle; outside it everything counts as 0.
    const int rowBytes = r.width() * plane.channels;
    const auto n = static_cast<std::size_t>(rowBytes);
    std::vector<std::uint8_t> work(n * static_cast<std::size_t>(r.height()));
    const auto source = [&](int y) {
        return plane.bits + (r.top() + y) * plane.stride + r.left() * plane.channels;
    };
    for (int y = 0; y < r.height(); ++y)
        std::copy_n(source(y), n, work.data() + static_cast<std::size_t>(y) * n);

    std::vector<std::uint32_t> sums;
    if (!kx.identity()) {
        // All passes of a row while it is in the cache.
        for (int y = 0; y < r.height(); ++y)
            for (int p = 0; p < passes; ++p)
                horizontalPass(work.data() + static_cast<std::size_t>(y) * n, rowBytes,
                    plane.channels, kx, sums);
    }
    if (!ky.identity()) {
        std::vector<std::uint8_t> other(work.size());
        const std::vector<std::uint8_t> zeros(n, 0);
        for (int p = 0; p < passes; ++p) {
            verticalPass(work.data(), other.data(), rowBytes, r.height(), ky, sums, zeros);
            std::swap(work, other);
        }
    }
    for (int y = 0; y < r.height(); ++y)
        std::copy_n(work.data() + static_cast<std::size_t>(y) * n, n, source(y));
}

} // namespace

int blurReach(qreal blur, int passes)
{
    return boxkernel::kernelFor(blur).reach() * std::clamp(passes, 0, boxkernel::maxPasses);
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
