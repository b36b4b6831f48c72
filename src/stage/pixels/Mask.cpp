/*
 * Stores one byte per pixel in a packed vector, so row y starts at y times the width. value() and
 * setValue() check their bounds, while row() does not; copy() and alphaOf() build a new mask and
 * fill it row by row.
 */
#include "stage/pixels/Mask.h"

#include <QImage>
#include <algorithm>

namespace stage {

Mask::Mask(int width, int height, std::uint8_t fill)
    : _width(std::max(width, 0))
    , _height(std::max(height, 0))
    , _data(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height), fill)
{
    // A mask of 0 by 5 becomes 0 by 0, so empty masks compare equal whatever size was asked for.
    if (_data.empty())
        _width = _height = 0;
}

std::uint8_t Mask::value(int x, int y) const
{
    if (x < 0 || y < 0 || x >= _width || y >= _height)
        return 0;
    return row(y)[x];
}

void Mask::setValue(int x, int y, std::uint8_t value)
{
    if (x < 0 || y < 0 || x >= _width || y >= _height)
        return;
    row(y)[x] = value;
}

void Mask::fill(std::uint8_t value)
{
    std::fill(_data.begin(), _data.end(), value);
}

Mask Mask::copy(const QRect& area) const
{
    // No overlap gives an empty rectangle, hence a null result and no pass through the loop.
    const QRect r = area & rect();
    Mask result(r.width(), r.height());
    for (int y = 0; y < result._height; ++y)
        std::copy_n(row(r.top() + y) + r.left(), r.width(), result.row(y));
    return result;
}

Mask Mask::alphaOf(const QImage& image)
{
    // These formats hold a pixel in one 32-bit word with the top byte in alpha's place, so no
    // conversion is needed.
    const bool direct = image.format() == QImage::Format_ARGB32
        || image.format() == QImage::Format_ARGB32_Premultiplied
        || image.format() == QImage::Format_RGB32;
    const QImage argb = direct ? image : image.convertToFormat(QImage::Format_ARGB32);
    Mask result(argb.width(), argb.height());
    for (int y = 0; y < result._height; ++y) {
        const auto* source = reinterpret_cast<const std::uint32_t*>(argb.constScanLine(y));
        std::uint8_t* target = result.row(y);
        for (int x = 0; x < result._width; ++x)
            target[x] = static_cast<std::uint8_t>(source[x] >> 24);
    }
    return result;
}

} // namespace stage
