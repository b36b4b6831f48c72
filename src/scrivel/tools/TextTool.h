// The text tool: a single-click object-layer tool that carries the settings for new text. A
// press on empty space makes a TextObject from them (or, while objects are selected, only
// deselects them); a press on a text starts editing it. The colouring screen owns the tool and
// changes its settings from the font list, the size slider and the colour picker.
#pragma once

#include "scrivel/display/TextSettings.h"
#include "scrivel/tools/ITool.h"

#include <memory>

namespace scrivel {

class TextObject;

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

    ToolGesture press(ToolContext& context, const ToolInput& input) override;

private:
    void startText(ToolContext& context, const QPointF& point);
    // The text object that a press landed on, or null for another object.
    static TextObject* pressedText(
        const ToolContext& context, const ToolInput& input, const QList<ScrivelObject*>& under);

    std::shared_ptr<TextSettings> _textSettings;
};

} // namespace scrivel
