// Keeps the drawn objects of one canvas's object layer and which of them are selected: it puts
// objects on the layer and takes them off, selects by list, by rectangle and one by one, moves,
// deletes and re-styles the selection, and tells of every change through scrivelObjectEvent(),
// the objects' own edit notifications included, so that the canvas listens to the manager only;
// objectsChanged() marks the end of each change a person made, for the canvas's history.
// Each ScrivelCanvas makes and owns one for its object layer, which outlives it; the objects
// belong to the layer, and the manager forgets an object the moment it leaves the layer,
// whoever takes it off.
#pragma once

#include "scrivel/events/ScrivelObjectEvent.h"
#include "stage/time/Clock.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <memory>
#include <vector>

namespace stage {
class Node;
}

namespace scrivel {

class ScrivelObject;

class ScrivelObjectManager : public QObject {
    Q_OBJECT
public:
    explicit ScrivelObjectManager(stage::Node& objectLayer);
    ~ScrivelObjectManager() override;

    // Puts the object on top of the object layer and registers it, unselected; nothing is
    // sent. Gives the object as placed, or null for a null object.
    ScrivelObject* addObject(std::unique_ptr<ScrivelObject> object);
    // The same, giving the object as its own kind.
    template <class T> T* addObject(std::unique_ptr<T> object)
    {
        return static_cast<T*>(addObject(std::unique_ptr<ScrivelObject>(std::move(object))));
    }
    // Takes a registered object off the layer, out of the lists, and hands it back; null for
    // an object the manager does not hold. A removed object reaches the manager no more.
    std::unique_ptr<stage::Node> removeObject(ScrivelObject* object);

    stage::Node& objectLayer() const { return _objectLayer; }
    // Every object in display order, bottom first.
    QList<ScrivelObject*> objectList() const;
    // The objects whose own drawn shape (no selection frame, no glow) covers `point`, given in
    // the layer's coordinates (canvas pixels); bottom first.
    QList<ScrivelObject*> objectsAtPoint(const QPointF& point) const;
    // The selection in the order in which it was made.
    const QList<ScrivelObject*>& selection() const { return _selection; }
    int numberSelectedObjects() const { return static_cast<int>(_selection.size()); }
    bool areObjectsSelected() const { return !_selection.isEmpty(); }
    bool areMultipleObjectsSelected() const { return _selection.size() > 1; }
    // Whether the selection holds more than one kind (brush, line, shape, text) of object.
    bool areMultipleObjectTypesSelected() const;
    // Whether the selected objects that have the setting `param` (an EditableParams name)
    // disagree on it.
    bool areMultipleValuesInSelection(const QString& param) const;
    bool areObjectsBeingEdited() const;

    // An object with nothing in it (an empty text) is removed as soon as it stops being
    // selected or edited, however that comes about; a DESELECT does not list it.
    void setSelection(const QList<ScrivelObject*>& list);
    // `rect` is in the layer's coordinates; the objects' drawn shapes count, not their frames.
    void setSelectionByRectangle(const QRectF& rect, bool includePartiallySelected = false);
    void addToSelection(ScrivelObject* object);
    void removeFromSelection(ScrivelObject* object);
    void selectAll();
    void deselectAll();
    void exitEditAll();
    // Sends DELETE with the selected objects not being edited, which are still on the layer
    // while it is sent, then removes and destroys them, and tells objectsChanged().
    void deleteSelected();
    // One step of a move; offsets that are not finite, or that would take an object beyond
    // the coordinates the display can hold, are ignored. Whether the selection moved.
    bool moveSelectedObjects(double xOffset, double yOffset);
    // A move made of many steps (a drag, a burst of nudges) has ended: tells
    // objectsChanged() once for all of them, if any moved the selection.
    void finishMove();
    // Re-styles the selection: keys are EditableParams names; each value goes to the objects
    // whose kind has that setting. Sends no ScrivelObjectEvent; tells objectsRestyled().
    void changeSettingsForSelectedObjects(const QVariantMap& settings);

    bool showSelectionRectangle() const { return _showSelectionRectangle; }
    void setShowSelectionRectangle(bool show);

signals:
    void scrivelObjectEvent(const scrivel::ScrivelObjectEvent& event);
    // A change that a person made to the objects is complete: an edit has ended (an empty
    // text already gone), a move has finished, objects were deleted or re-styled. Whether
    // anything really differs is the listener's to find out.
    void objectsChanged();
    // The selection was re-styled. Restyles of one selection come in runs (a slider moved
    // step by step), which a listener may take as one change.
    void objectsRestyled();

private:
    void send(const QList<ScrivelObject*>& objects, QLatin1StringView type);
    bool holds(const stage::Node* node) const;
    // The layer let go of `child`, whoever took it.
    void forget(stage::Node* child);
    void objectEventHandler(const ScrivelObjectEvent& event);
    // Removes the empty ones of `objects` and gives the others, in order.
    QList<ScrivelObject*> withoutEmpty(const QList<ScrivelObject*>& objects);
    void removeIfEmpty(ScrivelObject* object);
    // Takes the object out of edit mode, and removes it when that leaves it empty.
    void endEdit(ScrivelObject* object);

    stage::Node& _objectLayer;
    QList<ScrivelObject*> _objects;
    QList<ScrivelObject*> _selection;
    bool _showSelectionRectangle = true;
    bool _movedSinceFinish = false;
    // While the manager itself ends edits it removes the empty objects once each call has
    // returned; an edit ended by anyone else is told mid-way through the object's own code,
    // so the object is taken off then and destroyed once control has come back to the loop.
    int _endingEdits = 0;
    std::vector<std::unique_ptr<stage::Node>> _removedEmpty;
    QPointer<stage::Clock> _purgeClock;
    stage::Clock::Handle _purge = 0;
};

} // namespace scrivel
