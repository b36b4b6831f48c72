// The canvas's raster layer changed as transactions. A gesture opens the edit, writes into the
// raster as it goes and ends with commit() (exactly one history snapshot) or abandon() (every
// pixel it touched put back as it was, no snapshot); an operation such as a fill or a clear is
// apply(), an edit opened, written and committed at once. The edit is also the raster side of
// the history it commits into: it tracks what was written since the raster last matched the
// history's snapshot, so that a new snapshot shares the rest, and shows a snapshot the history
// steps to. The canvas owns its one edit; at most one transaction is open at a time.
#pragma once

#include "scrivel/CanvasHistory.h"
#include "stage/display/Bitmap.h"
#include "stage/pixels/ImageChanges.h"

#include <functional>
#include <optional>

namespace scrivel {

class RasterEdit final : public CanvasHistory::Raster {
public:
    // Writes into the image and returns the rectangle it wrote.
    using Writer = std::function<QRect(stage::Image&)>;

    // The edit is the raster side of `history` from here until it goes.
    RasterEdit(stage::Bitmap& raster, CanvasHistory& history);
    RasterEdit(const RasterEdit&) = delete;
    RasterEdit& operator=(const RasterEdit&) = delete;
    ~RasterEdit();

    // Opening an open edit is a programming error.
    void open();
    bool isOpen() const { return _open; }
    // Writes into the raster, which `writer` changes only inside `bound`; what was there is
    // kept for abandon().
    void write(const QRect& bound, const Writer& writer);
    // Makes a last write, if any, whose pixels need not be kept, and writes the snapshot.
    // Committing an edit that is not open is a programming error.
    void commit(const Writer& lastWrite = {});
    // Puts back every pixel written since open(); nothing happens when the edit is not open.
    void abandon();
    // An operation: open(), `writer`, commit().
    void apply(const Writer& writer);

    // The history's Raster.
    const stage::Image& image() const override { return _raster.image(); }
    std::optional<QRect> changedSinceSnapshot() const override;
    void inStepWithSnapshot() override;
    void showSnapshot(const CanvasHistoryPoint& snapshot, const CanvasHistoryPoint* shown) override;

private:
    QRect track(const Writer& writer);

    stage::Bitmap& _raster;
    CanvasHistory& _history;
    stage::ImageChanges _changes;
    bool _open = false;
    // The pixels of one rectangle around everything the open edit wrote, as they were before,
    // at their own places in an image of the raster's size that strokes reuse. A rectangle
    // costs a constant time per write, and its growth copies every pixel at most once; it
    // grows by whole blocks of KEPT_BLOCK pixels, so that a stroke copies rarely.
    static constexpr int KEPT_BLOCK = 128;
    stage::Image _kept;
    QRect _keptArea;
};

} // namespace scrivel
