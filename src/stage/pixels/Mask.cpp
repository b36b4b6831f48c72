/*
 * Stores one byte per pixel in a packed vector, and cuts masks out of other masks or out of an
 * image's alpha. value() and setValue() check their coordinates, while the loops use row() after
 * clipping or sizing the result to fit.
 */
#include "stage/pixels/Mask.h"

#include <QImage>
#include <algorithm>

namespace stage {

Mask::Mask(int width, int height, std::uint8_t fill)
    : width_(std::max(width, 0))
    , height_(std::max(height, 0))
    , data_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill)
{
    // If one side is 0 both become 0, so a 0 by 5 mask equals a default one.
    if (data_.empty())
        width_ = height_ = 0;
}

std::uint8_t Mask::value(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return 0;
    return row(y)[x];
}

void Mask::setValue(int x, int y, std::uint8_t value)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    row(y)[x] = value;
}

void Mask::fill(std::uint8_t value)
{
    std::fill(data_.begin(), data_.end(), value);
}

Mask Mask::copy(const QRect& area) const
{
    // An area wholly outside gives a null mask, and the loop does not run.
    const QRect r = area & rect();
    Mask result(r.width(), r.height());
    for (int y = 0; y < result.height_; ++y)
        std::copy_n(row(r.top() + y) + r.left(), r.width(), result.row(y));
    return result;
}

Mask Mask::alphaOf(const QImage& image)
{
    // These formats keep alpha in the top byte of each 32-bit pixel; others are converted so that
    // the shift below finds it there.
    const bool direct = image.format() == QImage::Format_ARGB32
        || image.format() == QImage::Format_ARGB32_Premultiplied
        || image.format() == QImage::Format_RGB32;
    const QImage argb = direct ? image : image.convertToFormat(QImage::Format_ARGB32);
    Mask result(argb.width(), argb.height());
    for (int y = 0; y < result.height_; ++y) {
        const auto* source = reinterpret_cast<const std::uint32_t*>(argb.constScanLine(y));
        std::uint8_t* target = result.row(y);
        for (int x = 0; x < result.width_; ++x)
            target[x] = static_cast<std::uint8_t>(source[x] >> 24);
    }
    return result;
}

} // namespace stage
