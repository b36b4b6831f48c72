#include "scrivel/CanvasHistoryPoint.h"

namespace scrivel {

CanvasHistoryPoint::CanvasHistoryPoint(const stage::Image& raster, QString objectData,
    const CanvasHistoryPoint* previous, const QRect& changed)
    : _image(raster, previous ? &previous->_image : nullptr, changed)
    , _objectData(std::move(objectData))
{
}

void CanvasHistoryPoint::restoreInto(stage::Image& raster) const
{
    if (_image.isNull())
        return;
    if (raster.size() != _image.size())
        raster.fill(0x00FFFFFF);
    _image.copyInto(raster);
}

void CanvasHistoryPoint::dispose()
{
    _image = {};
    _objectData = QString();
}

} // namespace scrivel
