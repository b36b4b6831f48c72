#include "scrivel/CanvasHistoryPoint.h"

#include "stage/services/ReportLater.h"

namespace scrivel {

CanvasHistoryPoint::CanvasHistoryPoint(const stage::Image& raster, QString objectData,
    const CanvasHistoryPoint* previous, const std::optional<QRect>& changed,
    std::vector<ScrivelObject::Identity> identities)
    : _image(raster, previous ? &previous->_image : nullptr, changed)
    , _objectData(std::move(objectData))
    , _identities(std::move(identities))
    , _packing(std::make_unique<QObject>())
{
    // Coding the tiles takes longer than copying them: it waits until the event thread has
    // finished the stroke or fill at hand, and is dropped with the snapshot.
    stage::reportLater(_packing.get(), [this] { _image.pack(); });
}

std::vector<QRect> CanvasHistoryPoint::restoreInto(stage::Image& raster,
    const CanvasHistoryPoint* shown, const std::optional<QRect>& changed) const
{
    if (_image.isNull())
        return {};
    if (raster.size() != _image.size()) {
        raster.fill(0x00FFFFFF);
        _image.copyInto(raster);
        return {raster.rect()};
    }
    return _image.copyInto(raster, shown ? &shown->_image : nullptr, changed);
}

void CanvasHistoryPoint::dispose()
{
    _packing.reset();
    _image = {};
    _objectData = QString();
    _identities.clear();
}

} // namespace scrivel
