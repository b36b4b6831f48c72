#include "scrivel/RasterEdit.h"

#include "scrivel/CanvasHistory.h"

#include <QtGlobal>

namespace scrivel {

RasterEdit::RasterEdit(stage::Bitmap& raster, CanvasHistory& history)
    : _raster(raster)
    , _history(history)
{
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
    const QRect area = bound & _raster.image().rect();
    if (area.isEmpty())
        return;
    _kept.push_back({area, _raster.image().copy(area)});
    track(writer);
}

void RasterEdit::commit(const Writer& lastWrite)
{
    Q_ASSERT(_open);
    if (lastWrite)
        track(lastWrite);
    _open = false;
    _kept.clear();
    _history.write();
}

void RasterEdit::abandon()
{
    if (!_open)
        return;
    _open = false;
    // Newest first, so that the oldest pixels of an area written twice are the ones left.
    for (auto kept = _kept.rbegin(); kept != _kept.rend(); ++kept) {
        track([&kept](stage::Image& raster) {
            raster.copyPixels(kept->pixels, kept->pixels.rect(), kept->area.topLeft());
            return kept->area;
        });
    }
    _kept.clear();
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

} // namespace scrivel
