// One snapshot of the canvas's undo history: the raster layer and every drawn object (as a
// "degrafa" document) at the moment it was taken. The canvas's history owns its snapshots; a
// snapshot is made once and never changed, and dispose() releases its image and document at once.
// The image is kept as copy-on-write tiles shared with the snapshot taken before it, so that a
// small stroke costs only the tiles it touched, and in a later turn of the event loop its own
// tiles are run-length coded; a restore is still exact, pixel for pixel.
#pragma once

#include "scrivel/display/ScrivelObject.h"
#include "stage/pixels/Image.h"
#include "stage/pixels/TiledImage.h"

#include <QObject>
#include <QString>
#include <memory>
#include <vector>

namespace scrivel {

class CanvasHistoryPoint {
public:
    // A snapshot of `raster` and `objectData`. `previous` is the snapshot the raster was last
    // in step with; tiles it holds unchanged are shared with it. A `changed` rectangle promises
    // that the raster differs from `previous` only inside it (empty: nowhere). `identities`
    // are those of the objects the document describes, in its order.
    CanvasHistoryPoint(const stage::Image& raster, QString objectData,
        const CanvasHistoryPoint* previous = nullptr,
        const std::optional<QRect>& changed = std::nullopt,
        std::vector<ScrivelObject::Identity> identities = {});
    CanvasHistoryPoint(const CanvasHistoryPoint&) = delete;
    CanvasHistoryPoint& operator=(const CanvasHistoryPoint&) = delete;

    // The size of the raster layer when the snapshot was taken.
    QSize size() const { return _image.size(); }
    // The snapshot's image, as a picture of its own.
    stage::Image image() const { return _image.toImage(); }
    const stage::TiledImage& tiles() const { return _image; }
    const QString& objectData() const { return _objectData; }
    // The identities of the objects the snapshot was taken from, in the document's order;
    // empty when not known.
    const std::vector<ScrivelObject::Identity>& objectIdentities() const { return _identities; }

    // Makes `raster` show the snapshot, alpha included. A raster of another size keeps its
    // size: the snapshot is cut at the right and bottom, or bordered with transparent white.
    // When the raster is known to show the snapshot `shown` except inside `changed`, only
    // what differs from it is written. Returns the rectangles of the raster written.
    std::vector<QRect> restoreInto(stage::Image& raster, const CanvasHistoryPoint* shown = nullptr,
        const std::optional<QRect>& changed = std::nullopt) const;

    // Releases the image and the document; the snapshot is empty afterwards.
    void dispose();
    bool disposed() const { return _image.isNull(); }

private:
    stage::TiledImage _image;
    QString _objectData;
    std::vector<ScrivelObject::Identity> _identities;
    std::unique_ptr<QObject> _packing; // bounds the later packing of the tiles to the snapshot
};

} // namespace scrivel
