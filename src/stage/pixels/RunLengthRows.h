// A run-length code of a rectangle of pixels, row by row, for what is kept long and read
// rarely: the tiles of the canvas history. Painted areas are long runs of one colour with a
// few soft pixels at their edges, so a changed tile usually shrinks many times; decoding is a
// fill or a copy per run, close to the speed of copying the pixels. TiledImage owns these.
#pragma once

#include "stage/pixels/Image.h"

#include <cstdint>
#include <vector>

namespace stage {

class RunLengthRows {
public:
    RunLengthRows() = default;
    // The pixels of `area` (inside `image`).
    RunLengthRows(const Image& image, const QRect& area);

    // Writes the pixels into `target`, the top-left corner at `at`, `rows` x `width` of them
    // (at most the coded size).
    void decodeInto(Image& target, const QPoint& at, int width, int rows) const;
    // Whether `area` of `image` holds exactly the coded pixels.
    bool equals(const Image& image, const QRect& area) const;
    bool empty() const { return _codes.empty(); }
    std::size_t bytes() const { return _codes.size() * sizeof(std::uint32_t); }

private:
    void markRunStarts(const Argb* row, std::vector<std::uint64_t>& starts) const;
    int nextRunStart(const std::vector<std::uint64_t>& starts, int from) const;

    // Each row is a sequence of codes: a word with RUN set and a count, then the colour; or a
    // word with the count of the literal pixels that follow it. Plain codes are the pixels
    // themselves, row after row.
    static constexpr std::uint32_t RUN = 0x80000000u;
    std::vector<std::uint32_t> _codes;
    int _width = 0;
    bool _plain = false;
};

} // namespace stage
