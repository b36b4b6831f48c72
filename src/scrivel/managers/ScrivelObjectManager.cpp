/*
 * Keeps two lists in step: the objects registered on the layer, in order of registration, and the
 * selected ones, in order of selecting, with each object's own selected flag matching the second.
 * A removal has one path, whoever starts it: the layer's childRemoved signal reaches forget(),
 * which drops the object from both lists. An edit's end has two: endEdit() when the manager starts
 * it, objectEventHandler() otherwise, told apart by _endingEdits. Listeners run inside these calls
 * and may take objects off, so loops that end edits walk separate lists and ask holds() again
 * before using a pointer.
 */
#include "scrivel/managers/ScrivelObjectManager.h"

#include "scrivel/display/FigurePath.h"
#include "scrivel/display/ScrivelObject.h"
#include "scrivel/managers/ObjectSettings.h"

#include <algorithm>
#include <utility>

namespace scrivel {

ScrivelObjectManager::ScrivelObjectManager(stage::Node& objectLayer)
    : _objectLayer(objectLayer)
{
    connect(&_objectLayer, &stage::Node::childRemoved, this, &ScrivelObjectManager::forget);
}

ScrivelObjectManager::~ScrivelObjectManager()
{
    // The scheduled call captures `this`, so it must not stay in the clock's queue after the
    // manager is gone; the QPointer is null when the clock went first.
    if (_purge != 0 && _purgeClock)
        _purgeClock->cancel(_purge);
}

void ScrivelObjectManager::send(const QList<ScrivelObject*>& objects, QLatin1StringView type)
{
    emit scrivelObjectEvent(ScrivelObjectEvent(objects, QString(type)));
}

// --- Registration ---------------------------------------------------------------------------

bool ScrivelObjectManager::holds(const stage::Node* node) const
{
    // Compares addresses without following `node`, so it may be asked about an object that has
    // already been destroyed; null is never found, since addObject() registers no null.
    return std::find(_objects.cbegin(), _objects.cend(), node) != _objects.cend();
}

ScrivelObject* ScrivelObjectManager::addObject(std::unique_ptr<ScrivelObject> object)
{
    ScrivelObject* added = _objectLayer.addChild(std::move(object));
    if (!added)
        return nullptr;
    connect(
        added, &ScrivelObject::scrivelObjectEvent, this, &ScrivelObjectManager::objectEventHandler);
    added->setShowSelectionRectangle(_showSelectionRectangle);
    _objects.append(added);
    return added;
}

std::unique_ptr<stage::Node> ScrivelObjectManager::removeObject(ScrivelObject* object)
{
    if (!holds(object))
        return nullptr;
    // The layer's notification of the removal is what drops the object from the lists.
    return _objectLayer.removeChild(object);
}

void ScrivelObjectManager::forget(stage::Node* child)
{
    if (!holds(child))
        return;
    auto* object = static_cast<ScrivelObject*>(child);
    disconnect(object, nullptr, this, nullptr);
    _objects.removeAll(object);
    _selection.removeAll(object);
    object->setSelected(false);
}

void ScrivelObjectManager::objectEventHandler(const ScrivelObjectEvent& event)
{
    emit scrivelObjectEvent(event);
    // Edits the manager ends itself stop here, because endEdit() does the removal and tells
    // objectsChanged() for them.
    if (event.type() != ScrivelObjectEvent::EXIT_EDIT || _endingEdits > 0)
        return;
    for (ScrivelObject* object : event.scrivelObjects()) {
        if (!holds(object) || !object->isEmpty())
            continue;
        // One purge serves all empties that come before it runs: while _purge is set, a second
        // text only joins _removedEmpty and both are destroyed together.
        if (_purge == 0) {
            _purgeClock = &stage::Clock::instance();
            _purge = _purgeClock->schedule(0, [this] {
                _purge = 0;
                _removedEmpty.clear();
            });
        }
        _removedEmpty.push_back(removeObject(object));
    }
    emit objectsChanged();
}

// The pointer handed back by removeObject() is dropped, which destroys the object on the spot;
// callers must ask holds() before using `object` again.
void ScrivelObjectManager::removeIfEmpty(ScrivelObject* object)
{
    if (holds(object) && object->isEmpty())
        removeObject(object);
}

void ScrivelObjectManager::endEdit(ScrivelObject* object)
{
    const bool wasEditing = object->editing();
    // A counter and not a flag, since a listener told of EXIT_EDIT may call back into the manager
    // and end another edit before this one returns.
    ++_endingEdits;
    object->setEditing(false);
    --_endingEdits;
    removeIfEmpty(object);
    if (wasEditing)
        emit objectsChanged();
}

QList<ScrivelObject*> ScrivelObjectManager::objectList() const
{
    QList<ScrivelObject*> list = _objects;
    std::stable_sort(list.begin(), list.end(), [this](ScrivelObject* a, ScrivelObject* b) {
        return _objectLayer.childIndex(a) < _objectLayer.childIndex(b);
    });
    return list;
}

QList<ScrivelObject*> ScrivelObjectManager::objectsAtPoint(const QPointF& point) const
{
    QList<ScrivelObject*> found;
    const QPointF global = _objectLayer.localToGlobal(point);
    for (ScrivelObject* object : objectList())
        if (object->hitsShape(global))
            found.append(object);
    return found;
}

// --- Questions ------------------------------------------------------------------------------

bool ScrivelObjectManager::areMultipleObjectTypesSelected() const
{
    if (_selection.isEmpty())
        return false;
    const QMetaObject* first = _selection.front()->metaObject();
    return std::any_of(_selection.begin() + 1, _selection.end(),
        [first](const ScrivelObject* object) { return object->metaObject() != first; });
}

bool ScrivelObjectManager::areMultipleValuesInSelection(const QString& param) const
{
    std::optional<QVariant> before;
    for (const ScrivelObject* object : _selection) {
        const std::optional<QVariant> value = object->setting(param);
        if (!value)
            continue;
        // Each value is checked against the last one read, and objects without the setting are
        // passed over: text sizes 12, none, 12 agree, while 12, none, 14 do not. Fewer than two
        // values count as agreement.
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

QList<ScrivelObject*> ScrivelObjectManager::withoutEmpty(const QList<ScrivelObject*>& objects)
{
    QList<ScrivelObject*> staying;
    for (ScrivelObject* object : objects) {
        removeIfEmpty(object);
        // Leaves out both the empties just destroyed and objects taken off earlier by a listener,
        // so the result holds only pointers still registered.
        if (holds(object))
            staying.append(object);
    }
    return staying;
}

void ScrivelObjectManager::setSelection(const QList<ScrivelObject*>& list)
{
    _selection.clear();
    // Nulls, unregistered objects and repeats are left out: {a, b, a} selects a, then b.
    for (ScrivelObject* object : list)
        if (holds(object) && !_selection.contains(object))
            _selection.append(object);
    for (ScrivelObject* object : std::as_const(_selection))
        object->setSelected(true);
    // Gathered first, because endEdit() can shrink _objects while it would still be walked.
    QList<ScrivelObject*> left;
    for (ScrivelObject* object : std::as_const(_objects))
        if (object->selected() && !_selection.contains(object))
            left.append(object);
    for (ScrivelObject* object : std::as_const(left)) {
        // Leaving edit mode is told to listeners, who may take objects off the layer.
        if (holds(object)) {
            object->setSelected(false);
            endEdit(object);
        }
    }
    withoutEmpty(left);
    // Objects that drop out get no DESELECT from here; SELECT lists the whole new selection, and
    // an empty one sends neither.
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
        const QRectF bounds = object->shapeBounds(&_objectLayer);
        // With a rectangle from (0, 0) to (100, 100), an object from (90, 90) to (110, 110) counts
        // only when partial hits are included.
        const bool inside
            = rect.contains(bounds) || (includePartiallySelected && rect.intersects(bounds));
        if (object->selected() && !inside) {
            _selection.removeAll(object);
            object->setSelected(false);
            // Only noted here, as removing empties inside the loop would change _objects under its
            // iterators.
            deselected.append(object);
        } else if (!object->selected() && inside) {
            object->setSelected(true);
            _selection.append(object);
            selectedAny = true;
        }
    }
    deselected = withoutEmpty(deselected);
    if (!deselected.isEmpty())
        send(deselected, ScrivelObjectEvent::DESELECT);
    if (selectedAny)
        send(_selection, ScrivelObjectEvent::SELECT);
}

void ScrivelObjectManager::addToSelection(ScrivelObject* object)
{
    if (!holds(object) || object->selected())
        return;
    object->setSelected(true);
    _selection.append(object);
    send(_selection, ScrivelObjectEvent::SELECT);
}

void ScrivelObjectManager::removeFromSelection(ScrivelObject* object)
{
    if (!holds(object) || !object->selected())
        return;
    _selection.removeAll(object);
    object->setSelected(false);
    // withoutEmpty() may destroy `object`, so past this call the pointer is good only if the list
    // has it.
    if (!withoutEmpty({object}).isEmpty())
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
    // The list is emptied before the objects are told, so a listener called from endEdit() finds
    // nothing selected, and a nested deselectAll() returns at once.
    const QList<ScrivelObject*> former = _selection;
    _selection.clear();
    for (ScrivelObject* object : former) {
        if (holds(object)) {
            object->setSelected(false);
            endEdit(object);
        }
    }
    const QList<ScrivelObject*> staying = withoutEmpty(former);
    if (!staying.isEmpty())
        send(staying, ScrivelObjectEvent::DESELECT);
}

void ScrivelObjectManager::exitEditAll()
{
    // A copy: leaving edit mode notifies listeners, who may change the lists.
    const QList<ScrivelObject*> objects = _objects;
    for (auto it = objects.rbegin(); it != objects.rend(); ++it)
        if (holds(*it) && (*it)->editing())
            endEdit(*it);
}

void ScrivelObjectManager::deleteSelected()
{
    // A list of its own, since each removal shrinks _selection through forget(); objects being
    // edited are left in place and stay selected.
    QList<ScrivelObject*> doomed;
    for (auto it = _selection.rbegin(); it != _selection.rend(); ++it)
        if (!(*it)->editing())
            doomed.append(*it);
    if (doomed.isEmpty())
        return;
    send(doomed, ScrivelObjectEvent::DELETE);
    for (ScrivelObject* object : std::as_const(doomed))
        removeObject(object);
    emit objectsChanged();
}

bool ScrivelObjectManager::moveSelectedObjects(double xOffset, double yOffset)
{
    if (_selection.isEmpty() || !isInRange(xOffset) || !isInRange(yOffset))
        return false;
    // The selection moves together or not at all.
    const bool staysInRange
        = std::all_of(_selection.cbegin(), _selection.cend(), [&](const ScrivelObject* object) {
              return isInRange(object->x() + xOffset) && isInRange(object->y() + yOffset);
          });
    if (!staysInRange)
        return false;
    for (ScrivelObject* object : std::as_const(_selection))
        object->setPos(object->x() + xOffset, object->y() + yOffset);
    send(_selection, ScrivelObjectEvent::MOVE);
    _movedSinceFinish = true;
    return true;
}

void ScrivelObjectManager::finishMove()
{
    // The flag is cleared before listeners run, so a second call with no move in between tells
    // nothing.
    if (std::exchange(_movedSinceFinish, false))
        emit objectsChanged();
}

void ScrivelObjectManager::changeSettingsForSelectedObjects(const QVariantMap& settings)
{
    if (_selection.isEmpty() || settings.isEmpty())
        return;
    // QVariantMap runs in key order, so settings are applied by name, not in the order the caller
    // put them in.
    for (auto entry = settings.begin(); entry != settings.end(); ++entry)
        for (ScrivelObject* object : std::as_const(_selection))
            object->changeSetting(entry.key(), entry.value());
    emit objectsRestyled();
}

void ScrivelObjectManager::setShowSelectionRectangle(bool show)
{
    _showSelectionRectangle = show;
    for (ScrivelObject* object : std::as_const(_objects))
        object->setShowSelectionRectangle(show);
}

} // namespace scrivel
