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

void RasterEdit::write(const Writer& writer)
{
    Q_ASSERT(_open);
    if (_before.isNull())
        _before = _raster.image().copy();
    _touched |= track(writer) & _raster.image().rect();
}

void RasterEdit::commit(const Writer& lastWrite)
{
    Q_ASSERT(_open);
    if (lastWrite)
        track(lastWrite);
    _open = false;
    _before = {};
    _touched = {};
    _history.write();
}

void RasterEdit::abandon()
{
    if (!_open)
        return;
    _open = false;
    if (!_touched.isEmpty()) {
        track([this](stage::Image& raster) {
            raster.copyPixels(_before, _touched, _touched.topLeft());
            return _touched;
        });
    }
    _before = {};
    _touched = {};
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
