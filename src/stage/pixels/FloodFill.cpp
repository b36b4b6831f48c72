#include "stage/pixels/FloodFill.h"

#include "stage/pixels/Compare.h"
#include "stage/pixels/PixelMath.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace stage {

namespace {

// The first x at or left of `x` (at least `begin`) from which every pixel up to `x` equals
// `value`: the start of the run that ends at x.
int runStart(const Argb* row, int x, int begin, Argb value)
{
    while (x > begin && row[x - 1] == value)
        --x;
    return x;
}

// A span of a row that was just filled, and the row next to it that is still to be searched.
struct Span {
    int y;
    int left;
    int right; // inclusive
    int dy;
};

// The scanline fill, over any notion of "inside" and "mark": `fill` provides
// insideRun(y, x, end) (first x >= x that is not inside, up to end), insideStart(y, x),
// inside(y, x) and mark(y, left, right). Marked pixels must no longer be inside.
template <class Fill> QRect scanlineFill(Fill& fill, int width, int height, QPoint seed)
{
    int minX = seed.x(), maxX = seed.x(), minY = seed.y(), maxY = seed.y();
    std::vector<Span> stack;
    const auto markRun = [&](int y, int left, int right) {
        fill.mark(y, left, right);
        minX = std::min(minX, left);
        maxX = std::max(maxX, right);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    };
    const auto push = [&](int y, int left, int right, int dy) {
        if (y + dy >= 0 && y + dy < height)
            stack.push_back({y, left, right, dy});
    };

    const int seedLeft = fill.insideStart(seed.y(), seed.x());
    const int seedRight = fill.insideRun(seed.y(), seed.x(), width) - 1;
    markRun(seed.y(), seedLeft, seedRight);
    push(seed.y(), seedLeft, seedRight, 1);
    push(seed.y(), seedLeft, seedRight, -1);

    while (!stack.empty()) {
        const Span parent = stack.back();
        stack.pop_back();
        const int y = parent.y + parent.dy;
        int x = parent.left;
        // A run may start left of the parent span and run into it.
        if (fill.inside(y, x)) {
            const int left = fill.insideStart(y, x);
            const int right = fill.insideRun(y, x, width) - 1;
            markRun(y, left, right);
            push(y, left, right, parent.dy);
            if (left < parent.left)
                push(y, left, parent.left - 1, -parent.dy);
            if (right > parent.right)
                push(y, parent.right + 1, right, -parent.dy);
            x = right + 2;
        } else {
            ++x;
        }
        // Further runs that start above or below the parent span.
        while (x <= parent.right) {
            if (!fill.inside(y, x)) {
                ++x;
                continue;
            }
            const int right = fill.insideRun(y, x, width) - 1;
            markRun(y, x, right);
            push(y, x, right, parent.dy);
            if (right > parent.right)
                push(y, parent.right + 1, right, -parent.dy);
            x = right + 2;
        }
    }
    return QRect(QPoint(minX, minY), QPoint(maxX, maxY));
}

// Paints the region in the image itself; painted pixels no longer match the seed's value.
struct PaintFill {
    Argb* bits;
    std::ptrdiff_t stride;
    Argb from;
    Argb to;
    Mask* changes;
    std::uint8_t change;

    Argb* row(int y) const { return bits + y * stride; }
    bool inside(int y, int x) const { return row(y)[x] == from; }
    int insideRun(int y, int x, int end) const { return pixelmath::runEnd(row(y), x, end, from); }
    int insideStart(int y, int x) const { return runStart(row(y), x, 0, from); }
    void mark(int y, int left, int right) const
    {
        pixelmath::fillPixels(row(y) + left, right - left + 1, to);
        if (changes)
            std::fill(changes->row(y) + left, changes->row(y) + right + 1, change);
    }
};

// Marks the region in a mask; the image is only read.
struct MarkFill {
    const Argb* bits;
    std::ptrdiff_t stride;
    Argb from;
    Mask& region;

    const Argb* row(int y) const { return bits + y * stride; }
    bool inside(int y, int x) const { return row(y)[x] == from && region.row(y)[x] == 0; }
    // The run of the seed's colour, then the first marked pixel in it: two passes that each
    // go eight pixels at a time.
    int insideRun(int y, int x, int end) const
    {
        const int colourEnd = pixelmath::runEnd(row(y), x, end, from);
        const std::uint8_t* marks = region.row(y);
        while (x + 8 <= colourEnd) {
            std::uint64_t eight;
            std::memcpy(&eight, marks + x, 8);
            if (eight != 0)
                break;
            x += 8;
        }
        while (x < colourEnd && marks[x] == 0)
            ++x;
        return x;
    }
    int insideStart(int y, int x) const
    {
        const Argb* pixels = row(y);
        const std::uint8_t* marks = region.row(y);
        while (x > 0 && pixels[x - 1] == from && marks[x - 1] == 0)
            --x;
        return x;
    }
    void mark(int y, int left, int right) const
    {
        std::fill(region.row(y) + left, region.row(y) + right + 1, std::uint8_t {255});
    }
};

void fitMask(Mask& mask, const Image& image)
{
    if (mask.width() != image.width() || mask.height() != image.height())
        mask = Mask(image.width(), image.height());
}

} // namespace

QRect floodFill(Image& image, const QPoint& seed, Argb colour, Mask* changes)
{
    if (!image.rect().contains(seed))
        return {};
    if (image.opaque())
        colour |= 0xFF000000u;
    const Argb from = image.pixel(seed.x(), seed.y());
    if (from == colour)
        return {};
    if (changes)
        fitMask(*changes, image);
    PaintFill fill {
        image.scanLine(0), image.stride(), from, colour, changes, changeValue(from, colour)};
    return scanlineFill(fill, image.width(), image.height(), seed);
}

QRect floodRegion(const Image& image, const QPoint& seed, Mask& region)
{
    if (!image.rect().contains(seed))
        return {};
    fitMask(region, image);
    if (region.value(seed.x(), seed.y()) != 0)
        return {};
    MarkFill fill {image.scanLine(0), image.stride(), image.pixel(seed.x(), seed.y()), region};
    return scanlineFill(fill, image.width(), image.height(), seed);
}

} // namespace stage
