/*
 * Clips pixel reads, writes, fills and copies to the image, and for opaque images sets alpha to
 * 0xFF on each of those writes, so that the raw words stay valid opaque pixels. Code that writes
 * through scanLine() or qimage() bypasses both rules. Filling and copying share one pattern:
 * intersect the rectangles, return if nothing is left, then work row by row.
 */
#include "stage/pixels/Image.h"

#include "stage/pixels/PixelMath.h"

#include <algorithm>
#include <cstring>

namespace stage {

namespace {

constexpr Argb opaqueBits = 0xFF000000u;

QImage::Format formatFor(bool opaque)
{
    return opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32;
}

} // namespace

Image::Image(int width, int height, Argb fill, Alpha alpha)
    : _image(std::max(width, 0), std::max(height, 0), formatFor(alpha == Alpha::Opaque))
    , _opaque(alpha == Alpha::Opaque && !_image.isNull())
{
    if (!_image.isNull())
        this->fill(fill);
}

Image Image::uninitialised(int width, int height, Alpha alpha)
{
    Image result;
    result._image
        = QImage(std::max(width, 0), std::max(height, 0), formatFor(alpha == Alpha::Opaque));
    // A null image is not marked opaque, so the flag agrees with what the public constructor sets.
    result._opaque = alpha == Alpha::Opaque && !result._image.isNull();
    return result;
}

Image Image::fromQImage(QImage image, Alpha alpha)
{
    Image result;
    if (!image.isNull()) {
        result._image = std::move(image).convertToFormat(formatFor(alpha == Alpha::Opaque));
        result._opaque = alpha == Alpha::Opaque;
    }
    return result;
}

Argb Image::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width() || y >= height())
        return 0;
    return scanLine(y)[x];
}

void Image::setPixel(int x, int y, Argb value)
{
    if (x < 0 || y < 0 || x >= width() || y >= height())
        return;
    scanLine(y)[x] = _opaque ? value | opaqueBits : value;
}

void Image::fill(Argb value)
{
    fillRect(rect(), value);
}

void Image::fillRect(const QRect& area, Argb value)
{
    const QRect r = area & rect();
    if (r.isEmpty())
        return;
    if (_opaque)
        value |= opaqueBits;
    for (int y = r.top(); y <= r.bottom(); ++y)
        pixelmath::fillPixels(scanLine(y) + r.left(), r.width(), value);
}

Image Image::copy(const QRect& area) const
{
    const QRect r = area & rect();
    Image result;
    if (r.isEmpty())
        return result;
    result._image = _image.copy(r);
    result._opaque = _opaque;
    return result;
}

void Image::copyPixels(
    const Image& source, const QRect& sourceArea, const QPoint& destination, Blend blend)
{
    if (&source == this) {
        // Overlapping rows of one image: copy the part out first.
        const Image part = source.copy(sourceArea);
        // The copied part starts at the clipped corner, so the destination moves by what was cut
        // off: a sourceArea starting at x = -3 and bound for 10 lands at 13.
        copyPixels(part, part.rect(),
            destination + (sourceArea & rect()).topLeft() - sourceArea.topLeft(), blend);
        return;
    }
    const QRect from = sourceArea & source.rect();
    const QPoint shift = destination - sourceArea.topLeft();
    const QRect to = from.translated(shift) & rect();
    if (to.isEmpty())
        return;
    // Going back through shift finds the source pixel for the clipped corner: an area at x = 0
    // sent to -2 has shift -2, to.left() 0 and sx 2.
    const int sx = to.left() - shift.x();
    const int sy = to.top() - shift.y();
    const Argb force = _opaque ? opaqueBits : 0;
    for (int row = 0; row < to.height(); ++row) {
        // If both images still share their pixels, the non-const scanLine() below detaches this
        // one; source keeps the old data, so s stays valid.
        const Argb* s = source.scanLine(sy + row) + sx;
        Argb* d = scanLine(to.top() + row) + to.left();
        if (blend == Blend::Replace) {
            if (force == 0) {
                std::memcpy(d, s, static_cast<std::size_t>(to.width()) * sizeof(Argb));
            } else {
                for (int x = 0; x < to.width(); ++x)
                    d[x] = s[x] | force;
            }
        } else {
            for (int x = 0; x < to.width(); ++x)
                d[x] = pixelmath::overStraight(d[x], s[x], pixelmath::alphaOf(s[x])) | force;
        }
    }
}

} // namespace stage
