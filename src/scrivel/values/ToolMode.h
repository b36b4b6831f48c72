// How a tool's drawing surface is merged into the raster layer: NONE paints over it, ERASE
// clears the raster under the stroke by the stroke's coverage. The canvas asks blendMode() for
// the compositing that a tool's mode stands for.
#pragma once

#include "stage/display/RenderToImage.h"

#include <QLatin1StringView>
#include <QString>

namespace scrivel {

class ToolMode {
public:
    static constexpr QLatin1StringView NONE {""};
    static constexpr QLatin1StringView ERASE {"erase"};

    static stage::BlendMode blendMode(const QString& mode)
    {
        return mode == ERASE ? stage::BlendMode::Erase : stage::BlendMode::Normal;
    }
};

} // namespace scrivel
