#include "scrivel/managers/ScrivelObjectManager.h"

#include "scrivel/display/ScrivelObject.h"
#include "scrivel/managers/ObjectSettings.h"

#include <algorithm>

namespace scrivel {

ScrivelObjectManager::ScrivelObjectManager() = default;

ScrivelObjectManager::~ScrivelObjectManager()
{
    for (auto& [object, connection] : _watches)
        disconnect(connection);
}

void ScrivelObjectManager::send(const QList<ScrivelObject*>& objects, QLatin1StringView type)
{
    emit scrivelObjectEvent(ScrivelObjectEvent(objects, QString(type)));
}

// --- Registration ---------------------------------------------------------------------------

void ScrivelObjectManager::addObject(ScrivelObject* object)
{
    if (!object || _objects.contains(object))
        return;
    if (!_objectContainer)
        _objectContainer = object->parentNode();
    // An object leaves the container only to be destroyed (the canvas detaches and drops it),
    // so its end is where the manager lets go of it.
    _watches[object]
        = connect(object, &QObject::destroyed, this, [this, object] { removeObject(object); });
    object->setShowSelectionRectangle(_showSelectionRectangle);
    _objects.append(object);
}

void ScrivelObjectManager::removeObject(ScrivelObject* object)
{
    const auto watch = _watches.find(object);
    if (watch != _watches.end()) {
        disconnect(watch->second);
        _watches.erase(watch);
    }
    _objects.removeAll(object);
    _selection.removeAll(object);
}

QList<ScrivelObject*> ScrivelObjectManager::objectList() const
{
    QList<ScrivelObject*> list = _objects;
    if (_objectContainer) {
        std::stable_sort(list.begin(), list.end(), [this](ScrivelObject* a, ScrivelObject* b) {
            return _objectContainer->childIndex(a) < _objectContainer->childIndex(b);
        });
    }
    return list;
}

// --- Questions ------------------------------------------------------------------------------

bool ScrivelObjectManager::areMultipleObjectTypesSelected() const
{
    if (_selection.isEmpty())
        return false;
    const ObjectKind first = objectKind(*_selection.front());
    return std::any_of(_selection.begin() + 1, _selection.end(),
        [first](const ScrivelObject* object) { return objectKind(*object) != first; });
}

bool ScrivelObjectManager::areMultipleValuesInSelection(const QString& param) const
{
    std::optional<QVariant> before;
    for (const ScrivelObject* object : _selection) {
        const std::optional<QVariant> value = readSetting(*object, param);
        if (!value)
            continue;
        if (before && !sameSetting(param, *before, *value))
            return true;
        before = value;
    }
    return false;
}

bool ScrivelObjectManager::areObjectsBeingEdited() const
{
    return std::any_of(_objects.begin(), _objects.end(),
        [](const ScrivelObject* object) { return object->editing(); });
}

// --- Selection ------------------------------------------------------------------------------

void ScrivelObjectManager::setSelection(const QList<ScrivelObject*>& list)
{
    _selection = list;
    for (ScrivelObject* object : _selection)
        object->setSelected(true);
    for (ScrivelObject* object : _objects) {
        if (object->selected() && !_selection.contains(object)) {
            object->setSelected(false);
            object->setEditing(false);
        }
    }
    if (!_selection.isEmpty())
        send(_selection, ScrivelObjectEvent::SELECT);
}

void ScrivelObjectManager::setSelectionByRectangle(
    const QRectF& rect, bool includePartiallySelected)
{
    QList<ScrivelObject*> deselected;
    bool selectedAny = false;
    for (auto it = _objects.rbegin(); it != _objects.rend(); ++it) {
        ScrivelObject* object = *it;
        const QRectF bounds = object->bounds(_objectContainer);
        const bool inside
            = rect.contains(bounds) || (includePartiallySelected && rect.intersects(bounds));
        if (object->selected() && !inside) {
            _selection.removeAll(object);
            object->setSelected(false);
            deselected.append(object);
        } else if (!object->selected() && inside) {
            object->setSelected(true);
            _selection.append(object);
            selectedAny = true;
        }
    }
    if (!deselected.isEmpty())
        send(deselected, ScrivelObjectEvent::DESELECT);
    if (selectedAny)
        send(_selection, ScrivelObjectEvent::SELECT);
}

void ScrivelObjectManager::addToSelection(ScrivelObject* object)
{
    if (!object || object->selected())
        return;
    object->setSelected(true);
    _selection.append(object);
    send(_selection, ScrivelObjectEvent::SELECT);
}

void ScrivelObjectManager::removeFromSelection(ScrivelObject* object)
{
    if (!object || !object->selected())
        return;
    _selection.removeAll(object);
    object->setSelected(false);
    send({object}, ScrivelObjectEvent::DESELECT);
}

void ScrivelObjectManager::selectAll()
{
    if (!_objects.isEmpty())
        setSelection(_objects);
}

void ScrivelObjectManager::deselectAll()
{
    if (_selection.isEmpty())
        return;
    const QList<ScrivelObject*> former = _selection;
    _selection.clear();
    for (ScrivelObject* object : former) {
        object->setSelected(false);
        object->setEditing(false);
    }
    send(former, ScrivelObjectEvent::DESELECT);
}

void ScrivelObjectManager::exitEditAll()
{
    // A copy: leaving edit mode notifies listeners, who may change the lists.
    const QList<ScrivelObject*> objects = _objects;
    for (auto it = objects.rbegin(); it != objects.rend(); ++it)
        if ((*it)->editing())
            (*it)->setEditing(false);
}

void ScrivelObjectManager::deleteSelected()
{
    QList<ScrivelObject*> doomed;
    for (auto it = _selection.rbegin(); it != _selection.rend(); ++it)
        if (!(*it)->editing())
            doomed.append(*it);
    if (!doomed.isEmpty())
        send(doomed, ScrivelObjectEvent::DELETE);
}

void ScrivelObjectManager::moveSelectedObjects(double xOffset, double yOffset)
{
    if (_selection.isEmpty())
        return;
    for (ScrivelObject* object : _selection)
        object->setPos(object->x() + xOffset, object->y() + yOffset);
    send(_selection, ScrivelObjectEvent::MOVE);
}

void ScrivelObjectManager::changeSettingsForSelectedObjects(const QVariantMap& settings)
{
    for (auto entry = settings.begin(); entry != settings.end(); ++entry)
        for (ScrivelObject* object : _selection)
            writeSetting(*object, entry.key(), entry.value());
}

void ScrivelObjectManager::setShowSelectionRectangle(bool show)
{
    _showSelectionRectangle = show;
    for (ScrivelObject* object : _objects)
        object->setShowSelectionRectangle(show);
}

} // namespace scrivel
