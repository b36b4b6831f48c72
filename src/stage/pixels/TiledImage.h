// A read-only snapshot of an Image, kept as 64 x 64 tiles that are shared, copy-on-write, with
// the snapshot made before it: a tile equal to the previous snapshot's tile at the same place
// costs nothing, a tile of one colour costs one pixel, and any other is kept whole until pack()
// run-length codes it, which its owner does when there is time (a painted tile usually shrinks
// many times; reading it back is about as fast as copying it). The
// canvas history keeps one per level; restoring gives back the image exactly, pixel for pixel.
// Copies share every tile.
#pragma once

#include "stage/pixels/Image.h"
#include "stage/pixels/RunLengthRows.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace stage {

class TiledImage {
public:
    static constexpr int tileSize = 64;

    TiledImage() = default;
    // A snapshot of `image`. When `previous` has the same size, tiles equal to its tiles are
    // shared with it. A `changed` rectangle tells that the image differs from `previous` only
    // inside it (empty: nowhere): the tiles outside it are then shared without being compared.
    explicit TiledImage(const Image& image, const TiledImage* previous = nullptr,
        const std::optional<QRect>& changed = std::nullopt);

    bool isNull() const { return _tiles.empty(); }
    QSize size() const { return {_width, _height}; }
    bool opaque() const { return _opaque; }

    // The snapshot as an image of its own.
    Image toImage() const;
    // Writes the snapshot into `target` with its top-left corner at (0, 0), replacing the
    // pixels there, alpha included; clipped to the target. When `target` is known to show the
    // snapshot `shown` (of the same size) except inside `changed`, only the tiles that differ
    // from it are written. Returns the rectangles written, one per run of adjacent tiles.
    std::vector<QRect> copyInto(Image& target, const TiledImage* shown = nullptr,
        const std::optional<QRect>& changed = std::nullopt) const;

    // Codes every tile kept whole, in place: the pixels stay exactly as they were, also for the
    // snapshots that share the tiles, and only the memory they take shrinks.
    void pack() const;

    // Bytes of pixel data that this snapshot refers to, and those of them that no other
    // snapshot shares.
    std::size_t bytes() const;
    std::size_t uniqueBytes() const;
    // Bytes of pixel data that a set of snapshots holds together, each shared tile once.
    static std::size_t bytesHeld(std::span<const TiledImage* const> snapshots);

private:
    struct Tile {
        QRect area; // in image pixels
        Argb uniform = 0; // the colour of a tile of one colour
        // The pixels, row after row, until packed, then coded; both empty for a tile of one
        // colour. Packing changes how a tile keeps its pixels, never what they are.
        mutable std::vector<Argb> rows;
        mutable RunLengthRows coded;
        std::size_t bytes() const
        {
            if (!coded.empty())
                return coded.bytes();
            return rows.empty() ? sizeof(Argb) : rows.size() * 4;
        }
        bool equals(const Image& image) const;
        // Writes `part` (the tile's area, or its top-left part) into `target`.
        void paint(Image& target, const QRect& part) const;
        void pack() const;
    };
    static std::shared_ptr<const Tile> makeTile(const Image& image, const QRect& area);
    // Writes the tiles for which `needed(index)` holds; returns the rectangles written.
    template <class Needed> std::vector<QRect> paintTiles(Image& target, Needed needed) const;

    std::vector<std::shared_ptr<const Tile>> _tiles;
    int _width = 0;
    int _height = 0;
    bool _opaque = false;
};

} // namespace stage
