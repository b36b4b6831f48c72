/*
 * Cuts an image into a grid of tiles, row by row from the top left, so that an index in _tiles
 * stands for a place and snapshots of one size match index by index. makeTile chooses between one
 * colour and whole rows, pack() later turns rows into codes, and equals() and paint() read
 * whichever form a tile has, codes first. Writing back goes through paintTiles, which is told
 * which tiles to write. Tiles are held by shared pointers, whose addresses and counts tell what is
 * shared.
 */
#include "stage/pixels/TiledImage.h"

#include "stage/pixels/PixelMath.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

namespace stage {

// Reads the image at the tile's own area, which must lie inside it; the constructor asks an
// earlier tile only when both sizes match.
bool TiledImage::Tile::equals(const Image& image) const
{
    if (!coded.empty())
        return coded.equals(image, area);
    const auto w = static_cast<std::size_t>(area.width());
    for (int y = 0; y < area.height(); ++y) {
        const Argb* row = image.scanLine(area.top() + y) + area.left();
        if (rows.empty()) {
            if (!pixelmath::allEqual(row, area.width(), uniform))
                return false;
        } else if (std::memcmp(row, rows.data() + static_cast<std::size_t>(y) * w, w * 4) != 0) {
            return false;
        }
    }
    return true;
}

void TiledImage::Tile::paint(Image& target, const QRect& part) const
{
    if (!coded.empty()) {
        coded.decodeInto(target, part.topLeft(), part.width(), part.height());
        return;
    }
    if (part.isEmpty())
        return;
    // Source rows are stepped by the tile's full width even when `part` is narrower: a tile 64
    // wide clipped to 10 still starts its second row at pixel 64.
    const auto w = static_cast<std::size_t>(area.width());
    const int stride = target.stride();
    Argb* row = target.scanLine(part.top()) + part.left();
    for (int y = 0; y < part.height(); ++y, row += stride) {
        if (rows.empty())
            pixelmath::fillPixels(row, part.width(), uniform);
        else
            std::memcpy(row, rows.data() + static_cast<std::size_t>(y) * w,
                static_cast<std::size_t>(part.width()) * 4);
    }
}

void TiledImage::Tile::pack() const
{
    // A tile of one colour has nothing to code and a packed one has no rows left, so packing again
    // does nothing.
    if (rows.empty())
        return;
    // The coder reads an image; the tile's rows are one, without a copy.
    const QImage pixels(reinterpret_cast<const uchar*>(rows.data()), area.width(), area.height(),
        area.width() * 4, QImage::Format_ARGB32);
    // `pixels` only borrows the memory of `rows`, so the rows can be freed only once the coding is
    // done.
    coded = RunLengthRows(Image::fromQImage(pixels), QRect(QPoint(0, 0), area.size()));
    std::vector<Argb>().swap(rows); // gives the memory back, which clear() would keep
}

std::shared_ptr<const TiledImage::Tile> TiledImage::makeTile(const Image& image, const QRect& area)
{
    auto tile = std::make_shared<Tile>();
    tile->area = area;
    tile->uniform = image.pixel(area.left(), area.top());
    // With rows and codes still empty, equals() compares every pixel with the first one, which
    // makes it the test for one colour.
    if (tile->equals(image))
        return tile;
    const auto w = static_cast<std::size_t>(area.width());
    tile->rows.resize(w * static_cast<std::size_t>(area.height()));
    for (int y = 0; y < area.height(); ++y)
        std::memcpy(tile->rows.data() + static_cast<std::size_t>(y) * w,
            image.scanLine(area.top() + y) + area.left(), w * 4);
    return tile;
}

TiledImage::TiledImage(
    const Image& image, const TiledImage* previous, const std::optional<QRect>& changed)
    : _width(image.width())
    , _height(image.height())
    , _opaque(image.opaque())
{
    if (image.isNull())
        return;
    const bool related = previous && previous->size() == size();
    for (int top = 0; top < _height; top += tileSize) {
        for (int left = 0; left < _width; left += tileSize) {
            // Tiles at the right and bottom edges are cut to the image: 100 x 70 pixels give tiles
            // of 64 x 64, 36 x 64, 64 x 6 and 36 x 6.
            const QRect area = QRect(left, top, tileSize, tileSize) & image.rect();
            if (related) {
                // The number of tiles so far is the index of the one being made, so this is the
                // earlier tile at the same place. One that `changed` touches is still compared,
                // and shared if its pixels are the same after all.
                const auto& before = previous->_tiles[_tiles.size()];
                if ((changed && !changed->intersects(area)) || before->equals(image)) {
                    _tiles.push_back(before);
                    continue;
                }
            }
            _tiles.push_back(makeTile(image, area));
        }
    }
}

template <class Needed>
std::vector<QRect> TiledImage::paintTiles(Image& target, Needed needed) const
{
    std::vector<QRect> written;
    QRect band; // what was written in the present run of adjacent tiles
    int bandTop = -1;
    for (std::size_t i = 0; i < _tiles.size(); ++i) {
        const Tile& tile = *_tiles[i];
        const QRect area = tile.area & target.rect();
        if (area.isEmpty() || !needed(i))
            continue;
        // Only tiles side by side share a rectangle, so that no unwritten pixel is reported.
        if ((area.top() != bandTop || area.left() != band.right() + 1) && !band.isEmpty()) {
            // A gap or a new row of tiles closes the band: writing tiles 0, 1 and 3 of a row gives
            // one rectangle 128 wide and another starting at x = 192.
            written.push_back(band);
            band = QRect();
        }
        bandTop = area.top();
        band |= area;
        tile.paint(target, area);
    }
    if (!band.isEmpty())
        written.push_back(band);
    return written;
}

Image TiledImage::toImage() const
{
    // No fill is needed first, since the tiles cover the whole image and all of them are painted.
    Image result = Image::uninitialised(
        _width, _height, _opaque ? Image::Alpha::Opaque : Image::Alpha::Transparent);
    paintTiles(result, [](std::size_t) { return true; });
    return result;
}

std::vector<QRect> TiledImage::copyInto(
    Image& target, const TiledImage* shown, const std::optional<QRect>& changed) const
{
    if (target.opaque() && !_opaque) {
        // Alpha is forced there; go through the checked copy.
        const QRect area(0, 0, _width, _height);
        target.copyPixels(toImage(), area, {0, 0});
        return {area & target.rect()};
    }
    // Tiles shared with the snapshot shown, outside what changed since, are there already.
    const bool known = shown && changed && shown->size() == size() && target.size() == size();
    // Tiles are compared by address, not by pixels, so an equal tile that is not shared is written
    // again. Without three equal sizes an index would not mean the same place, and everything is
    // written.
    return paintTiles(target, [&](std::size_t i) {
        return !known || _tiles[i] != shown->_tiles[i] || changed->intersects(_tiles[i]->area);
    });
}

void TiledImage::pack() const
{
    for (const auto& tile : _tiles)
        tile->pack();
}

std::size_t TiledImage::bytes() const
{
    std::size_t total = 0;
    for (const auto& tile : _tiles)
        total += tile->bytes();
    return total;
}

std::size_t TiledImage::uniqueBytes() const
{
    std::size_t total = 0;
    for (const auto& tile : _tiles)
        if (tile.use_count() == 1)
            total += tile->bytes();
    return total;
}

std::size_t TiledImage::bytesHeld(std::span<const TiledImage* const> snapshots)
{
    std::unordered_set<const Tile*> seen;
    std::size_t total = 0;
    for (const TiledImage* snapshot : snapshots) {
        if (!snapshot)
            continue;
        for (const auto& tile : snapshot->_tiles)
            if (seen.insert(tile.get()).second)
                total += tile->bytes();
    }
    return total;
}

} // namespace stage
