// The keyboard shortcuts of the objects (Delete, and the arrow keys, whose nudging is the
// ObjectNudger's) and the exchange of the objects as "degrafa" documents.
#include "scrivel/ScrivelCanvas.h"
#include "scrivel/converters/DegrafaConverter.h"
#include "scrivel/display/ScrivelObject.h"
#include "scrivel/values/FormatType.h"

namespace scrivel {

// --- Keyboard -------------------------------------------------------------------------------

void ScrivelCanvas::keyboardShortcutHandler(const stage::KeyEvent& event, bool pressed)
{
    if (!_canvasEnabled)
        return;
    // Delete acts when the key comes up. Its press still goes to the nudger like that of other
    // keys, but its release does not.
    if (pressed)
        _nudger->keyPressed(event.key, event.shift);
    else if (event.key == Qt::Key_Delete)
        deleteByKey();
    else
        _nudger->keyReleased(event.key, event.shift);
}

void ScrivelCanvas::deleteByKey()
{
    _objectManager->deleteSelected();
}

// --- Object data ----------------------------------------------------------------------------

void ScrivelCanvas::setObjectData(const QString& xml, const QString& format)
{
    // A document in another format is dropped silently and the objects stay as they are.
    if (format != FormatType::DEGRAFA)
        return;
    // The objects read join those already on the canvas, and the manager takes ownership of each.
    // A caller that wants a replacement deletes the old ones first, as restorePicture() does.
    for (std::unique_ptr<ScrivelObject>& object : DegrafaConverter::from(xml))
        _objectManager->addObject(std::move(object));
    _objectManager->deselectAll();
}

std::optional<QString> ScrivelCanvas::getObjectData(const QString& format) const
{
    // No value means an unknown format, which a caller can so tell from a canvas without objects.
    if (format != FormatType::DEGRAFA)
        return std::nullopt;
    return DegrafaConverter::to(_objectManager->objectList());
}

std::optional<QString> ScrivelCanvas::getSelectedObjectData(const QString& format) const
{
    if (format != FormatType::DEGRAFA)
        return std::nullopt;
    QList<ScrivelObject*> selected = _objectManager->objectList();
    // The list is a copy, so the manager keeps its objects; filtering it keeps their order in
    // objectList().
    selected.removeIf([](const ScrivelObject* object) { return !object->selected(); });
    return DegrafaConverter::to(selected);
}

} // namespace scrivel
