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

    int width() const { return width_; }
    int height() const { return height_; }
    QRect rect() const { return {0, 0, width_, height_}; }
    bool isNull() const { return width_ == 0 || height_ == 0; }

    std::uint8_t* row(int y) { return data_.data() + static_cast<std::size_t>(y) * width_; }
    const std::uint8_t* row(int y) const
    {
        return data_.data() + static_cast<std::size_t>(y) * width_;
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
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> data_;
};

} // namespace stage
