/*
 * Saves the raster's old pixels before a transaction's writer runs, so that abandon() can copy
 * them back, while commit() just forgets them and has the history write its snapshot. Writers run
 * through track(), which records the area they report and passes it to the bitmap.
 */
#include "scrivel/RasterEdit.h"

#include <QRegion>
#include <QtGlobal>

namespace scrivel {

namespace {

QRect blockAligned(const QRect& area, int block)
{
    // The second remainder rounds negative values down too: with blocks of 128, -5 becomes -128,
    // not 0.
    const auto down = [block](int value) { return value - (value % block + block) % block; };
    const int left = down(area.left());
    const int top = down(area.top());
    // right() and bottom() are the last pixels inside, so columns 100 to 130 widen to 0 to 255.
    return {left, top, down(area.right()) + block - left, down(area.bottom()) + block - top};
}

} // namespace

RasterEdit::RasterEdit(stage::Bitmap& raster, CanvasHistory& history)
    : _raster(raster)
    , _history(history)
{
    _history.setRaster(this);
}

RasterEdit::~RasterEdit()
{
    _history.setRaster(nullptr);
}

void RasterEdit::open()
{
    Q_ASSERT(!_open);
    _open = true;
}

QRect RasterEdit::track(const Writer& writer)
{
    const QRect written = _changes.write(_raster.image(), writer);
    _raster.imageChanged(written);
    return written;
}

void RasterEdit::write(const QRect& bound, const Writer& writer)
{
    Q_ASSERT(_open);
    const stage::Image& raster = _raster.image();
    const QRect area = bound & raster.rect();
    if (!area.isEmpty() && !_keptArea.contains(area)) {
        if (_kept.size() != raster.size())
            _kept = stage::Image(raster.width(), raster.height());
        const QRect grown = blockAligned(_keptArea | area, KEPT_BLOCK) & raster.rect();
        // Only the newly covered part is copied: inside the old rectangle the raster may already
        // hold this edit's writes, which would replace the saved originals.
        for (const QRect& fresh : QRegion(grown) - QRegion(_keptArea))
            _kept.copyPixels(raster, fresh, fresh.topLeft());
        _keptArea = grown;
    }
    track(writer);
}

void RasterEdit::commit(const Writer& lastWrite)
{
    Q_ASSERT(_open);
    if (lastWrite)
        track(lastWrite);
    _open = false;
    // The image stays allocated for the next edit; the rectangle alone tells which of its pixels
    // count.
    _keptArea = {};
    _history.write();
}

void RasterEdit::abandon()
{
    if (!_open)
        return;
    _open = false;
    if (!_keptArea.isEmpty()) {
        // Putting back is a tracked write too, so the bitmap hears of it.
        track([this](stage::Image& raster) {
            raster.copyPixels(_kept, _keptArea, _keptArea.topLeft());
            return _keptArea;
        });
    }
    _keptArea = {};
}

void RasterEdit::apply(const Writer& writer)
{
    open();
    commit(writer);
}

std::optional<QRect> RasterEdit::changedSinceSnapshot() const
{
    return _changes.area(_raster.image());
}

void RasterEdit::inStepWithSnapshot()
{
    _changes.reset(_raster.image());
}

void RasterEdit::showSnapshot(const CanvasHistoryPoint& snapshot, const CanvasHistoryPoint* shown)
{
    for (const QRect& area : snapshot.restoreInto(_raster.image(), shown, changedSinceSnapshot()))
        _raster.imageChanged(area);
    // Reset only after the restore, which needs the area changed since the last snapshot.
    inStepWithSnapshot();
}

} // namespace scrivel
