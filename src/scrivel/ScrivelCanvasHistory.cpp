// The canvas's undo and redo history: the members delegate to CanvasHistory, which asks here
// for a snapshot of the raster it hands over and the objects, and to show a snapshot's objects,
// and which hears from the object manager when a change of the objects has ended.
#include "scrivel/ScrivelCanvas.h"
#include "scrivel/converters/DegrafaConverter.h"
#include "scrivel/display/ScrivelObject.h"

#include <algorithm>

namespace scrivel {

void ScrivelCanvas::initHistory(unsigned levels)
{
    // A change of the objects made while a raster transaction is open (the eraser taking
    // objects, a clear) is held by the snapshot that the transaction's commit writes.
    connect(_objectManager.get(), &ScrivelObjectManager::objectsChanged, this, [this] {
        if (!_rasterEdit->isOpen())
            _history.writeIfObjectsChanged();
    });
    // Restyles of one selection in a row are a run, however many values a slider gave; a
    // change of the selection ends it (a flattening, for a save, deselects first).
    connect(_objectManager.get(), &ScrivelObjectManager::scrivelObjectEvent, this,
        [this](const ScrivelObjectEvent& event) {
            const QString& type = event.type();
            if ((type == ScrivelObjectEvent::SELECT || type == ScrivelObjectEvent::DESELECT)
                && !_rasterEdit->isOpen())
                _history.endRun();
        });
    connect(_objectManager.get(), &ScrivelObjectManager::objectsRestyled, this, [this] {
        if (_rasterEdit->isOpen())
            return;
        QString run = QStringLiteral("restyle");
        for (const ScrivelObject* object : _objectManager->selection())
            run += u' ' + QString::number(object->identity());
        _history.writeIfObjectsChanged(run);
    });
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
    const QList<ScrivelObject*> objects = _objectManager->objectList();
    std::vector<ScrivelObject::Identity> identities;
    identities.reserve(objects.size());
    for (const ScrivelObject* object : objects)
        identities.push_back(object->identity());
    return std::make_unique<CanvasHistoryPoint>(
        raster, DegrafaConverter::to(objects), previous, changed, std::move(identities));
}

// A text being typed stays as it is through undo and redo; the snapshot's objects come beside
// it, all but the snapshot's own copy of that text, in whose place in the stack it then stands.
// One the snapshot does not hold is newer than it, and stays on top.
QString ScrivelCanvas::showSnapshot(const CanvasHistoryPoint& snapshot)
{
    // Objects being edited are not deleted.
    _objectManager->selectAll();
    _objectManager->deleteSelected();
    QList<ScrivelObject*> kept = _objectManager->objectList();
    const auto raise = [this](ScrivelObject* object) {
        _objectLayer->setChildIndex(object, _objectLayer->numChildren() - 1);
    };

    std::vector<std::unique_ptr<ScrivelObject>> rebuilt
        = DegrafaConverter::from(snapshot.objectData());
    const std::vector<ScrivelObject::Identity>& identities = snapshot.objectIdentities();
    QList<ScrivelObject*> asRebuilt;
    for (std::size_t i = 0; i < rebuilt.size(); ++i) {
        if (identities.size() == rebuilt.size())
            rebuilt[i]->setIdentity(identities[i]);
        asRebuilt.append(rebuilt[i].get());
    }
    const QString shown = DegrafaConverter::to(asRebuilt);
    for (std::unique_ptr<ScrivelObject>& object : rebuilt) {
        const auto same
            = std::find_if(kept.begin(), kept.end(), [&object](const ScrivelObject* live) {
                  return live->identity() == object->identity();
              });
        if (same == kept.end()) {
            _objectManager->addObject(std::move(object));
        } else {
            raise(*same);
            kept.erase(same);
        }
    }
    for (ScrivelObject* newer : std::as_const(kept))
        raise(newer);
    return shown;
}

QString ScrivelCanvas::objectData() const
{
    return DegrafaConverter::to(_objectManager->objectList());
}

void ScrivelCanvas::historyLengthChanged()
{
    emit historyLengthChange();
}

} // namespace scrivel
