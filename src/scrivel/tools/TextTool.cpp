#include "scrivel/tools/TextTool.h"

#include "scrivel/display/TextObject.h"
#include "scrivel/managers/ScrivelObjectManager.h"
#include "scrivel/values/LayerType.h"
#include "scrivel/values/ToolRenderType.h"

namespace scrivel {

QString TextTool::layerType() const
{
    return LayerType::OBJECT_LAYER;
}

QString TextTool::renderType() const
{
    return ToolRenderType::SINGLE_CLICK;
}

ToolGesture TextTool::press(ToolContext& context, const ToolInput& input)
{
    const QList<ScrivelObject*> under = context.objectsAt(input.point);
    if (under.isEmpty()) {
        startText(context, input.point);
        return ToolGesture::None;
    }
    TextObject* pressed = pressedText(context, input, under);
    if (pressed && !pressed->editing()) {
        context.objectManager().setSelection({pressed});
        pressed->setEditing(true);
    }
    return ToolGesture::AwaitRelease;
}

void TextTool::startText(ToolContext& context, const QPointF& point)
{
    ScrivelObjectManager& objects = context.objectManager();
    // A press beside the texts first ends what is selected; only a press with nothing
    // selected starts a new text.
    if (objects.areObjectsSelected()) {
        objects.deselectAll();
        return;
    }
    if (!_textSettings)
        return;
    auto text = std::make_unique<TextObject>(*_textSettings);
    text->setPos(point.x(), point.y() - text->bounds().height() / 2);
    objects.deselectAll();
    ScrivelObject* added = context.addObject(std::move(text));
    added->setEditing(true);
    objects.addToSelection(added);
}

TextObject* TextTool::pressedText(
    const ToolContext& context, const ToolInput& input, const QList<ScrivelObject*>& under)
{
    // The press lands on the text object itself while it is idle, and on its text field or
    // background while it is being edited.
    const stage::Node* layer = &context.objectLayer();
    for (stage::Node* node = input.target; node; node = node->parentNode()) {
        if (node->parentNode() == layer)
            return qobject_cast<TextObject*>(node);
    }
    // A press handed in from elsewhere, without a target on the object layer, goes to the
    // topmost object under the pointer.
    return qobject_cast<TextObject*>(under.back());
}

void TextTool::setTextSettings(std::shared_ptr<TextSettings> textSettings)
{
    // Text is always made from some settings; a missing one keeps the settings held.
    if (textSettings)
        _textSettings = std::move(textSettings);
}

} // namespace scrivel
