// An 8-bit, one-channel image: coverage, change and alpha masks for the fill and the filters.
// Values run from 0 to 255; rows are packed (the stride is the width). A mask is a plain value
// with one owner, copied when copied.
#pragma once

#include <QRect>
#include <cstdint>
#include <vector>

class QImage;

namespace stage {

class Mask {
public:
    Mask() = default;
    Mask(int width, int height, std::uint8_t fill = 0);

    int width() const { return _width; }
    int height() const { return _height; }
    QRect rect() const { return {0, 0, _width, _height}; }
    bool isNull() const { return _width == 0 || _height == 0; }

    std::uint8_t* row(int y) { return _data.data() + static_cast<std::size_t>(y) * _width; }
    const std::uint8_t* row(int y) const
    {
        return _data.data() + static_cast<std::size_t>(y) * _width;
    }
    // A read outside the mask gives 0; a write outside it is ignored.
    std::uint8_t value(int x, int y) const;
    void setValue(int x, int y, std::uint8_t value);
    void fill(std::uint8_t value);
    // The part of `area` that lies inside the mask, as a mask of its own.
    Mask copy(const QRect& area) const;

    // The alpha channel of a 32-bit image (premultiplied or not: alpha is the same).
    static Mask alphaOf(const QImage& image);

    bool operator==(const Mask&) const = default;

private:
    int _width = 0;
    int _height = 0;
    std::vector<std::uint8_t> _data;
};

} // namespace stage
