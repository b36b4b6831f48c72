// Keeps the list of one canvas's drawn objects and which of them are selected, and tells the
// canvas about every change of the selection through scrivelObjectEvent(). Each ScrivelCanvas
// makes and owns one; the objects themselves belong to the canvas's object layer, and the
// manager forgets an object the moment it leaves that layer. It deletes nothing itself: a
// DELETE asks the canvas to detach the objects.
#pragma once

#include "scrivel/events/ScrivelObjectEvent.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QRectF>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <map>

namespace stage {
class Node;
}

namespace scrivel {

class ScrivelObject;

class ScrivelObjectManager : public QObject {
    Q_OBJECT
public:
    ScrivelObjectManager();
    ~ScrivelObjectManager() override;

    // Registers an object that already sits in its container; the first object registered
    // names the container. Nothing is selected and nothing is sent.
    void addObject(ScrivelObject* object);
    // Drops the object from the objects and the selection, silently.
    void removeObject(ScrivelObject* object);

    // Every object in display order, bottom first.
    QList<ScrivelObject*> objectList() const;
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

    void setSelection(const QList<ScrivelObject*>& list);
    // `rect` is in the object container's coordinates.
    void setSelectionByRectangle(const QRectF& rect, bool includePartiallySelected = false);
    void addToSelection(ScrivelObject* object);
    void removeFromSelection(ScrivelObject* object);
    void selectAll();
    void deselectAll();
    void exitEditAll();
    void deleteSelected();
    void moveSelectedObjects(double xOffset, double yOffset);
    // Re-styles the selection: keys are EditableParams names; each value goes to the objects
    // whose kind has that setting. Sends nothing.
    void changeSettingsForSelectedObjects(const QVariantMap& settings);

    bool showSelectionRectangle() const { return _showSelectionRectangle; }
    void setShowSelectionRectangle(bool show);

signals:
    void scrivelObjectEvent(const scrivel::ScrivelObjectEvent& event);

private:
    void send(const QList<ScrivelObject*>& objects, QLatin1StringView type);

    QList<ScrivelObject*> _objects;
    QList<ScrivelObject*> _selection;
    stage::Node* _objectContainer = nullptr;
    bool _showSelectionRectangle = true;
    std::map<ScrivelObject*, QMetaObject::Connection> _watches;
};

} // namespace scrivel
