#include "scrivel/tools/TextTool.h"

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

void TextTool::setTextSettings(std::shared_ptr<TextSettings> textSettings)
{
    // Text is always made from some settings; a missing one keeps the settings held.
    if (textSettings)
        _textSettings = std::move(textSettings);
}

} // namespace scrivel
