// What the canvas needs of every tool it drives: where the tool's work ends up (layerType) and
// how the pointer drives it (renderType). The colouring screen owns the tools and hands the
// active one to the canvas.
#pragma once

#include <QString>

namespace scrivel {

class ITool {
public:
    virtual ~ITool() = default;
    // LayerType::OBJECT_LAYER or LayerType::DRAWING_LAYER.
    virtual QString layerType() const = 0;
    // One of the ToolRenderType constants.
    virtual QString renderType() const = 0;
};

} // namespace scrivel
