/*
 * Blends pixels into an Image row by row, from premultiplied QImages or from straight colours
 * weighted by a Mask. Each function clips its rectangle to the target first and leaves when
 * nothing remains, because the loops then use raw scanlines with no bounds checks. The two QImage
 * functions share forPlacedRows() for the clipping and differ in the kernel they pass. Blended
 * results go back in non-premultiplied form, and an opaque target has its alpha bits forced on so
 * that they stay 0xFF.
 */
#include "stage/pixels/Composite.h"

#include "stage/pixels/Mask.h"
#include "stage/pixels/PixelMath.h"

#include <algorithm>
#include <cstring>

namespace stage {

namespace {

using pixelmath::alphaOf;

// Runs `kernel(targetRow, sourceRow, width)` over the rows where `source` lands in `target`.
template <class Kernel>
void forPlacedRows(Image& target, const QImage& source, const QPoint& at, Kernel kernel)
{
    const auto placed = pixelmath::place(source.size(), at, target.size());
    if (placed.target.isEmpty())
        return;
    for (int row = 0; row < placed.target.height(); ++row) {
        const auto* s = reinterpret_cast<const Argb*>(source.constScanLine(placed.source.y() + row))
            + placed.source.x();
        kernel(target.scanLine(placed.target.top() + row) + placed.target.left(), s,
            placed.target.width());
    }
}

bool premultipliedArgb(const QImage& image)
{
    // RGB32 stores 0xFF in the top byte, and at full alpha premultiplied and plain colours are the
    // same, so it needs no conversion.
    return image.format() == QImage::Format_ARGB32_Premultiplied
        || image.format() == QImage::Format_RGB32;
}

} // namespace

void compositeOver(Image& target, const QImage& source, const QPoint& at)
{
    if (!premultipliedArgb(source)) {
        compositeOver(target, source.convertToFormat(QImage::Format_ARGB32_Premultiplied), at);
        return;
    }
    const Argb force = target.opaque() ? 0xFF000000u : 0;
    forPlacedRows(target, source, at, [force](Argb* d, const Argb* s, int width) {
        for (int x = 0; x < width; ++x) {
            const Argb p = s[x];
            // Alpha is the top byte, so this one comparison finds every fully covering pixel. Such
            // a pixel has the same value in both forms and can be stored without blending.
            if (p >= 0xFF000000u)
                d[x] = p;
            else if (p != 0)
                d[x] = pixelmath::overPremultiplied(d[x], p) | force;
        }
    });
}

void compositeErase(Image& target, const QImage& source, const QPoint& at)
{
    // An image without an alpha channel has nothing to lower.
    if (target.opaque())
        return;
    if (!premultipliedArgb(source)) {
        compositeErase(target, source.convertToFormat(QImage::Format_ARGB32_Premultiplied), at);
        return;
    }
    forPlacedRows(target, source, at, [](Argb* d, const Argb* s, int width) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t sa = alphaOf(s[x]);
            if (sa == 0)
                continue;
            // Both alphas run from 0 to 255, so their product is scaled back: 200 under a source
            // alpha of 51 becomes 200 * 204 / 255 = 160. Colours are not premultiplied and need no
            // rescaling.
            const std::uint32_t da = pixelmath::div255(alphaOf(d[x]) * (255 - sa));
            d[x] = (d[x] & 0x00FFFFFFu) | da << 24;
        }
    });
}

void copyThroughMask(
    Image& target, const Image& source, const Mask& mask, const QPoint& at, Image::Blend blend)
{
    // Source and mask share their top-left corner, so the smaller width and height bound the
    // pixels that have both a colour and a mask value.
    const QSize common = source.size().boundedTo(QSize(mask.width(), mask.height()));
    const auto placed = pixelmath::place(common, at, target.size());
    if (placed.target.isEmpty() || &source == &target)
        return;
    const Argb force = target.opaque() ? 0xFF000000u : 0;
    for (int row = 0; row < placed.target.height(); ++row) {
        const Argb* s = source.scanLine(placed.source.y() + row) + placed.source.x();
        const std::uint8_t* m = mask.row(placed.source.y() + row) + placed.source.x();
        Argb* d = target.scanLine(placed.target.top() + row) + placed.target.left();
        for (int x = 0; x < placed.target.width(); ++x) {
            // Source alpha 128 under mask value 128 gives about 64.
            const std::uint32_t a = pixelmath::div255(alphaOf(s[x]) * m[x]);
            if (blend == Image::Blend::Replace)
                d[x] = (s[x] & 0x00FFFFFFu) | a << 24 | force;
            else
                d[x] = pixelmath::overStraight(d[x], s[x], a) | force;
        }
    }
}

void blendThroughTable(Image& target, const Mask& mask, const QRect& area, const QPoint& at,
    const std::array<Argb, 256>& colours)
{
    const QRect inMask = area & mask.rect();
    // `area` and the mask use mask coordinates; adding `at` moves them to the target's.
    const QRect onTarget = inMask.translated(at) & target.rect();
    if (onTarget.isEmpty())
        return;
    const Argb force = target.opaque() ? 0xFF000000u : 0;
    const int width = onTarget.width();
    // A fill's mask is mostly runs of 0 (nothing to do) and 255 (one colour): eight values at
    // a time tell them apart cheaply.
    const bool emptyIsNothing = alphaOf(colours[0]) == 0;
    const bool fullIsOpaque = alphaOf(colours[255]) == 255;
    constexpr std::uint64_t allFull = ~std::uint64_t {0};
    for (int y = onTarget.top(); y <= onTarget.bottom(); ++y) {
        // Subtracting `at` leads back to the mask: with `at` x 10 and a clipped left edge of 12,
        // reading starts at mask column 2.
        const std::uint8_t* m = mask.row(y - at.y()) + (onTarget.left() - at.x());
        Argb* d = target.scanLine(y) + onTarget.left();
        for (int x = 0; x < width; ++x) {
            if (x + 8 <= width) {
                std::uint64_t eight;
                // memcpy reads the eight bytes at any alignment, and the check above keeps the
                // read inside the row.
                std::memcpy(&eight, m + x, 8);
                // The shortcut holds only if colour 0 is fully transparent or colour 255 fully
                // opaque. Otherwise even a uniform group is blended pixel by pixel.
                if ((eight == 0 && emptyIsNothing) || (eight == allFull && fullIsOpaque)) {
                    if (eight != 0)
                        std::fill_n(d + x, 8, colours[255]);
                    // The loop's own ++x adds the eighth step.
                    x += 7;
                    continue;
                }
            }
            const Argb c = colours[m[x]];
            const std::uint32_t a = alphaOf(c);
            if (a == 255)
                d[x] = c;
            else if (a != 0)
                d[x] = pixelmath::overStraight(d[x], c, a) | force;
        }
    }
}

} // namespace stage
