/*
 * Builds the tools with the starting colours of RememberedSettings and maps each button's kind to
 * its tool. The tools are direct members of the set, so a reference from toolFor() is valid as
 * long as the set lives and must not outlast it.
 */
#include "colouring/ColouringTools.h"

#include "colouring/RememberedSettings.h"
#include "scrivel/values/BrushType.h"
#include "scrivel/values/LineType.h"
#include "scrivel/values/ShapeType.h"
#include "scrivel/values/ToolMode.h"

namespace colouring {

using namespace scrivel;

namespace {

std::shared_ptr<TextSettings> firstTextSettings(const TextFont& font)
{
    TextFormat format;
    format.size = RememberedSettings::START_FONT_SIZE;
    format.color = RememberedSettings::START_FONT_COLOR;
    return std::make_shared<TextSettings>(font, format);
}

} // namespace

ColouringTools::ColouringTools(const TextFont& firstFont)
    : brush(2, RememberedSettings::START_FILL_COLOR, 1, 0, BrushType::ROUND, ToolMode::NONE)
    , eraser(2, RememberedSettings::START_FILL_COLOR, 1, 0, BrushType::ROUND, ToolMode::ERASE)
    , line(2, RememberedSettings::START_STROKE_COLOR, 1, LineType::SOLID, ToolMode::NONE, false)
    , shape(2, RememberedSettings::START_STROKE_COLOR, RememberedSettings::START_FILL_COLOR, 1, 1,
          ShapeType::RECTANGLE, ToolMode::NONE, false)
    , fillBucket(RememberedSettings::START_FILL_COLOR, true)
    , text(firstTextSettings(firstFont))
{
}

ITool& ColouringTools::toolFor(ToolKind kind)
{
    switch (kind) {
    case ToolKind::Brush:
        return brush;
    case ToolKind::Eraser:
        return eraser;
    case ToolKind::Line:
        return line;
    // Both kinds share one tool, which starts as RECTANGLE. Nothing here switches its shape, so
    // choosing Oval also takes setting the shape type on the tool.
    case ToolKind::Rectangle:
    case ToolKind::Oval:
        return shape;
    case ToolKind::FillBucket:
        return fillBucket;
    case ToolKind::Selection:
        return selection;
    case ToolKind::Text:
        return text;
    }
    // Reached only by a value outside the cases above, since each of them returns.
    return brush;
}

} // namespace colouring
