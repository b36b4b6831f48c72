// Text objects on the canvas: made and edited with the text tool (the object manager removes
// those left empty).
#include "scrivel/ScrivelCanvas.h"
#include "scrivel/display/TextObject.h"
#include "scrivel/tools/TextTool.h"

namespace scrivel {

void ScrivelCanvas::pressTextTool(
    const QList<ScrivelObject*>& under, const stage::PointerEvent& event, const QPointF& point)
{
    if (under.isEmpty()) {
        // A press beside the texts first ends what is selected; only a press with nothing
        // selected starts a new text.
        if (_objectManager->areObjectsSelected()) {
            _objectManager->deselectAll();
            return;
        }
        const auto& settings = static_cast<TextTool&>(*_activeTool).textSettings();
        if (!settings)
            return;
        auto text = std::make_unique<TextObject>(*settings);
        text->setPos(point.x(), point.y() - text->bounds().height() / 2);
        ScrivelObject* added = _objectManager->add(std::move(text));
        added->setEditing(true);
        _objectManager->addToSelection(added);
        return;
    }
    TextObject* pressed = pressedText(event, under);
    if (!pressed || pressed->editing())
        return;
    _objectManager->setSelection({pressed});
    pressed->setEditing(true);
}

TextObject* ScrivelCanvas::pressedText(
    const stage::PointerEvent& event, const QList<ScrivelObject*>& under) const
{
    // The press lands on the text object itself while it is idle, and on its text field or
    // background while it is being edited.
    for (stage::Node* node = event.target; node; node = node->parentNode()) {
        if (node->parentNode() == _objectLayer)
            return qobject_cast<TextObject*>(node);
    }
    // A press handed in from elsewhere, without a target on the object layer, goes to the
    // topmost object under the pointer.
    return qobject_cast<TextObject*>(under.back());
}

} // namespace scrivel
