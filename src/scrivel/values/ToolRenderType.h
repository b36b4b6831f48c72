// How the canvas drives a tool with the pointer: once per press, redrawn from the press point
// on every move, or piece by piece along the pointer's path. Every tool reports one of these
// through ITool::renderType().
#pragma once

#include <QLatin1StringView>

namespace scrivel {

class ToolRenderType {
public:
    static constexpr QLatin1StringView SINGLE_CLICK {"singleClick"};
    static constexpr QLatin1StringView CLICK_DRAG {"clickDrag"};
    static constexpr QLatin1StringView CONTINUOUS {"continuous"};
};

} // namespace scrivel
