// The text tool: a single-click object-layer tool that carries the settings for new text. The
// canvas makes a TextObject from them at a press on empty space; the colouring screen owns the
// tool and changes its settings from the font list, the size slider and the colour picker.
#pragma once

#include "scrivel/display/TextSettings.h"
#include "scrivel/tools/ITool.h"

#include <memory>

namespace scrivel {

class TextTool final : public ITool {
public:
    explicit TextTool(std::shared_ptr<TextSettings> textSettings)
        : _textSettings(std::move(textSettings))
    {
    }

    // Always LayerType::OBJECT_LAYER and ToolRenderType::SINGLE_CLICK.
    QString layerType() const override;
    QString renderType() const override;

    // The settings object itself, shared with whoever wrote it.
    const std::shared_ptr<TextSettings>& textSettings() const { return _textSettings; }
    void setTextSettings(std::shared_ptr<TextSettings> textSettings);

private:
    std::shared_ptr<TextSettings> _textSettings;
};

} // namespace scrivel
