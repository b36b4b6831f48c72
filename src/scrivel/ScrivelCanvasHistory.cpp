// The canvas's undo and redo history: the members delegate to CanvasHistory, which asks here
// for a snapshot of the raster it hands over and the objects, and to show a snapshot's objects.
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

std::unique_ptr<CanvasHistoryPoint> ScrivelCanvas::takeSnapshot(const stage::Image& raster,
    const CanvasHistoryPoint* previous, const std::optional<QRect>& changed)
{
    return std::make_unique<CanvasHistoryPoint>(
        raster, getObjectData(QString(FormatType::DEGRAFA)).value_or(QString()), previous, changed);
}

void ScrivelCanvas::showSnapshot(const CanvasHistoryPoint& snapshot)
{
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
