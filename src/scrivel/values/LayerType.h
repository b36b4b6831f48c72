// Where a tool's work ends up: as movable objects on the canvas's object layer, or baked into
// the raster drawing layer. Every tool reports one of these through ITool::layerType().
#pragma once

#include <QLatin1StringView>

namespace scrivel {

class LayerType {
public:
    static constexpr QLatin1StringView OBJECT_LAYER {"objectLayer"};
    static constexpr QLatin1StringView DRAWING_LAYER {"drawingLayer"};
};

} // namespace scrivel
