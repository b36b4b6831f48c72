// The canvas's undo and redo history: the members delegate to CanvasHistory, which calls back
// here to take a snapshot of the raster layer and the objects and to show one.
#include "scrivel/ScrivelCanvas.h"
#include "scrivel/values/FormatType.h"

namespace scrivel {

void ScrivelCanvas::initHistory(unsigned levels)
{
    _history.init(levels);
}

// A step shows a snapshot over the raster, so a gesture writing into it is dropped first.
void ScrivelCanvas::prevHistory()
{
    operationEdit();
    _history.prev();
}

void ScrivelCanvas::nextHistory()
{
    operationEdit();
    _history.next();
}

void ScrivelCanvas::clearHistory()
{
    _history.clear();
}

void ScrivelCanvas::resetHistory()
{
    _history.reset();
}

unsigned ScrivelCanvas::historyLength() const
{
    return _history.length();
}

unsigned ScrivelCanvas::maxHistoryLength() const
{
    return _history.maxLength();
}

unsigned ScrivelCanvas::historyPosition() const
{
    return _history.position();
}

std::size_t ScrivelCanvas::historyImageBytes() const
{
    return _history.imageBytes();
}

std::unique_ptr<CanvasHistoryPoint> ScrivelCanvas::takeSnapshot(const CanvasHistoryPoint* previous)
{
    const QString degrafa(FormatType::DEGRAFA);
    const stage::Image& raster = _rasterLayer->image();
    auto point = std::make_unique<CanvasHistoryPoint>(raster,
        getObjectData(degrafa).value_or(QString()), previous, _rasterEdit->changedSinceSnapshot());
    _rasterEdit->inStepWithSnapshot();
    return point;
}

void ScrivelCanvas::showSnapshot(const CanvasHistoryPoint& snapshot)
{
    stage::Image& raster = _rasterLayer->image();
    const auto written
        = snapshot.restoreInto(raster, _history.leaving(), _rasterEdit->changedSinceSnapshot());
    for (const QRect& area : written)
        _rasterLayer->imageChanged(area);
    _rasterEdit->inStepWithSnapshot();
    // The snapshot holds every object the canvas shows then, the one being edited too: the
    // edit ends first, so that nothing survives the delete beside the snapshot's copy.
    _objectManager->exitEditAll();
    _objectManager->selectAll();
    _objectManager->deleteSelected();
    setObjectData(snapshot.objectData(), QString(FormatType::DEGRAFA));
}

void ScrivelCanvas::historyLengthChanged()
{
    emit historyLengthChange();
}

} // namespace scrivel
