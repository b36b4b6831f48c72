// The eight tool buttons of the colouring screen and the layout names they go by. Rectangle
// and oval are two buttons over one shape tool; the palette tells them apart by this kind.
#pragma once

#include <QString>
#include <array>

namespace colouring {

enum class ToolKind { Brush, Eraser, Line, Rectangle, Oval, FillBucket, Selection, Text };

inline constexpr std::array<ToolKind, 8> ALL_TOOL_KINDS {ToolKind::Brush, ToolKind::Eraser,
    ToolKind::Line, ToolKind::Rectangle, ToolKind::Oval, ToolKind::FillBucket, ToolKind::Selection,
    ToolKind::Text};

// The layout name of the kind's button, such as "brush_tool_mc".
QString toolButtonName(ToolKind kind);

} // namespace colouring
