/*
 * Maps each tool kind to the fixed name of its button in the layout.
 */
#include "colouring/ToolKind.h"

namespace colouring {

QString toolButtonName(ToolKind kind)
{
    // With no default case, compilers can warn when a new kind is added without a name.
    switch (kind) {
    case ToolKind::Brush:
        return QStringLiteral("brush_tool_mc");
    case ToolKind::Eraser:
        return QStringLiteral("eraser_tool_mc");
    case ToolKind::Line:
        return QStringLiteral("line_tool_mc");
    case ToolKind::Rectangle:
        return QStringLiteral("rectangle_tool_mc");
    case ToolKind::Oval:
        return QStringLiteral("oval_tool_mc");
    case ToolKind::FillBucket:
        return QStringLiteral("fillbucket_tool_mc");
    case ToolKind::Selection:
        return QStringLiteral("selection_tool_mc");
    case ToolKind::Text:
        return QStringLiteral("text_tool_mc");
    }
    // An empty name is returned only for a value outside the enumerators.
    return {};
}

} // namespace colouring
