#include "stage/pixels/RunLengthRows.h"

#include "stage/pixels/PixelMath.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace stage {

namespace {

// A run shorter than this costs as much as its pixels, so it joins the literals around it.
constexpr int SHORTEST_RUN = 3;

} // namespace

// One bit per pixel, set where a run begins (the pixel differs from the one before it). The
// comparisons have no branch, so the compiler runs them in vector lanes; the coder then walks
// only the set bits.
void RunLengthRows::markRunStarts(const Argb* row, std::vector<std::uint64_t>& starts) const
{
    for (std::size_t word = 0; word < starts.size(); ++word) {
        const int from = static_cast<int>(word) * 64;
        const int count = std::min(64, _width - from);
        // Each pixel beside the one before it, in two arrays of a fixed length, so that the
        // comparison loop has a known count.
        std::array<Argb, 64> here {};
        std::array<Argb, 64> before {};
        std::memcpy(here.data(), row + from, static_cast<std::size_t>(count) * sizeof(Argb));
        before[0] = from == 0 ? ~row[0] : row[from - 1];
        std::memcpy(before.data() + 1, here.data(), 63 * sizeof(Argb));
        std::array<std::uint8_t, 64> flags;
        for (std::size_t i = 0; i < 64; ++i)
            flags[i] = here[i] != before[i];
        // Eight flags of one byte each become eight bits: the multiplication gathers the low
        // bit of every byte into the top byte.
        std::uint64_t bits = 0;
        for (std::size_t byte = 0; byte < 8; ++byte) {
            std::uint64_t eight;
            std::memcpy(&eight, flags.data() + byte * 8, 8);
            bits |= ((eight * 0x0102040810204080u) >> 56) << (byte * 8);
        }
        starts[word] = bits;
    }
}

int RunLengthRows::nextRunStart(const std::vector<std::uint64_t>& starts, int from) const
{
    for (auto word = static_cast<std::size_t>(from / 64); word < starts.size(); ++word) {
        std::uint64_t bits = starts[word];
        if (word == static_cast<std::size_t>(from / 64))
            bits &= ~std::uint64_t(0) << (from % 64);
        if (bits != 0)
            return std::min(_width, static_cast<int>(word) * 64 + std::countr_zero(bits));
    }
    return _width;
}

RunLengthRows::RunLengthRows(const Image& image, const QRect& area)
    : _width(area.width())
{
    _codes.reserve(static_cast<std::size_t>(area.height()) * 8);
    std::vector<std::uint64_t> starts(static_cast<std::size_t>(_width + 63) / 64);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const Argb* row = image.scanLine(y) + area.left();
        markRunStarts(row, starts);
        int literalsFrom = 0; // the first pixel not yet coded
        for (int x = 0; x < _width;) {
            const int end = nextRunStart(starts, x + 1);
            if (end - x >= SHORTEST_RUN) {
                if (literalsFrom < x) {
                    _codes.push_back(static_cast<std::uint32_t>(x - literalsFrom));
                    _codes.insert(_codes.end(), row + literalsFrom, row + x);
                }
                _codes.push_back(RUN | static_cast<std::uint32_t>(end - x));
                _codes.push_back(row[x]);
                literalsFrom = end;
            }
            x = end;
        }
        if (literalsFrom < _width) {
            _codes.push_back(static_cast<std::uint32_t>(_width - literalsFrom));
            _codes.insert(_codes.end(), row + literalsFrom, row + _width);
        }
    }
    // Pixels that hardly repeat (a photograph, noise) are kept as they are, never larger.
    const auto plainSize
        = static_cast<std::size_t>(_width) * static_cast<std::size_t>(area.height());
    if (_codes.size() >= plainSize) {
        _plain = true;
        _codes.clear();
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const Argb* row = image.scanLine(y) + area.left();
            _codes.insert(_codes.end(), row, row + _width);
        }
    }
    _codes.shrink_to_fit();
}

void RunLengthRows::decodeInto(Image& target, const QPoint& at, int width, int rows) const
{
    if (rows <= 0)
        return;
    const std::uint32_t* code = _codes.data();
    // Rows are stepped by the stride: asking the image for each row costs a detach check.
    const int stride = target.stride();
    Argb* row = target.scanLine(at.y()) + at.x();
    for (int y = 0; y < rows; ++y, row += stride) {
        if (_plain) {
            std::memcpy(row, code + static_cast<std::size_t>(y) * static_cast<std::size_t>(_width),
                static_cast<std::size_t>(std::min(width, _width)) * sizeof(Argb));
            continue;
        }
        int x = 0;
        while (x < _width) {
            const auto count = static_cast<int>(*code & ~RUN);
            const int shown = std::clamp(width - x, 0, count);
            if (*code & RUN) {
                pixelmath::fillPixels(row + x, shown, code[1]);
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
    const std::uint32_t* code = _codes.data();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const Argb* row = image.scanLine(y) + area.left();
        if (_plain) {
            if (std::memcmp(row, code, static_cast<std::size_t>(_width) * 4) != 0)
                return false;
            code += _width;
            continue;
        }
        int x = 0;
        while (x < _width) {
            const auto count = static_cast<int>(*code & ~RUN);
            if (*code & RUN) {
                if (!pixelmath::allEqual(row + x, count, code[1]))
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
