#include "stage/pixels/RunLengthRows.h"

#include <algorithm>
#include <cstring>

namespace stage {

namespace {

// A run shorter than this costs as much as its pixels, so it joins the literals around it.
constexpr int SHORTEST_RUN = 3;

} // namespace

RunLengthRows::RunLengthRows(const Image& image, const QRect& area)
    : width_(area.width())
{
    codes_.reserve(static_cast<std::size_t>(area.height()) * 8);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const Argb* row = image.scanLine(y) + area.left();
        int literalsFrom = 0; // the first pixel not yet coded
        int x = 0;
        while (x < width_) {
            int end = x + 1;
            while (end < width_ && row[end] == row[x])
                ++end;
            if (end - x >= SHORTEST_RUN) {
                if (literalsFrom < x) {
                    codes_.push_back(static_cast<std::uint32_t>(x - literalsFrom));
                    codes_.insert(codes_.end(), row + literalsFrom, row + x);
                }
                codes_.push_back(RUN | static_cast<std::uint32_t>(end - x));
                codes_.push_back(row[x]);
                literalsFrom = end;
            }
            x = end;
        }
        if (literalsFrom < width_) {
            codes_.push_back(static_cast<std::uint32_t>(width_ - literalsFrom));
            codes_.insert(codes_.end(), row + literalsFrom, row + width_);
        }
    }
    // Pixels that hardly repeat (a photograph, noise) are kept as they are, never larger.
    const auto plainSize
        = static_cast<std::size_t>(width_) * static_cast<std::size_t>(area.height());
    if (codes_.size() >= plainSize) {
        plain_ = true;
        codes_.clear();
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const Argb* row = image.scanLine(y) + area.left();
            codes_.insert(codes_.end(), row, row + width_);
        }
    }
    codes_.shrink_to_fit();
}

void RunLengthRows::decodeInto(Image& target, const QPoint& at, int width, int rows) const
{
    const std::uint32_t* code = codes_.data();
    for (int y = 0; y < rows; ++y) {
        Argb* row = target.scanLine(at.y() + y) + at.x();
        if (plain_) {
            std::memcpy(row, code + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_),
                static_cast<std::size_t>(std::min(width, width_)) * sizeof(Argb));
            continue;
        }
        int x = 0;
        while (x < width_) {
            const auto count = static_cast<int>(*code & ~RUN);
            const int shown = std::clamp(width - x, 0, count);
            if (*code & RUN) {
                std::fill_n(row + x, shown, code[1]);
                code += 2;
            } else {
                std::memcpy(row + x, code + 1, static_cast<std::size_t>(shown) * sizeof(Argb));
                code += 1 + count;
            }
            x += count;
        }
    }
}

bool RunLengthRows::equals(const Image& image, const QRect& area) const
{
    const std::uint32_t* code = codes_.data();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const Argb* row = image.scanLine(y) + area.left();
        if (plain_) {
            if (std::memcmp(row, code, static_cast<std::size_t>(width_) * 4) != 0)
                return false;
            code += width_;
            continue;
        }
        int x = 0;
        while (x < width_) {
            const auto count = static_cast<int>(*code & ~RUN);
            if (*code & RUN) {
                Argb differs = 0;
                for (int i = 0; i < count; ++i)
                    differs |= row[x + i] ^ code[1];
                if (differs != 0)
                    return false;
                code += 2;
            } else {
                if (std::memcmp(row + x, code + 1, static_cast<std::size_t>(count) * 4) != 0)
                    return false;
                code += 1 + count;
            }
            x += count;
        }
    }
    return true;
}

} // namespace stage
