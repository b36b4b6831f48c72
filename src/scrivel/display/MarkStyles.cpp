/*
 * Translates mark types and style values into Graphics calls. For lines and shapes a begin
 * function sets the style and returns a MarkKind, which must be handed to drawMark() so that it
 * knows whether to draw and whether a fill is open. Brush marks go through one function that may
 * be called repeatedly for a single stroke, relying on the style or fill its first call left on
 * the Graphics.
 */
#include "scrivel/display/MarkStyles.h"

#include "scrivel/values/BrushType.h"
#include "scrivel/values/LineType.h"
#include "scrivel/values/ShapeType.h"

namespace scrivel {

using stage::CapsStyle;
using stage::JointStyle;

void drawBrushMark(stage::Graphics& graphics, const QString& type, stage::Argb color, double alpha,
    double size, const std::vector<int>& commands, const std::vector<double>& drawingData,
    bool continuing)
{
    if (type == BrushType::ROUND) {
        // A continuing piece keeps the line style of the first one, so its colour, alpha and size
        // arguments have no effect here.
        if (!continuing)
            graphics.lineStyle(size, color, alpha, false, CapsStyle::Round, JointStyle::Round);
        graphics.drawPath(commands, drawingData);
        return;
    }
    if (!continuing)
        graphics.lineStyle();
    // The fill is left open on return, so that the next continuing piece lands in the same fill.
    // Clearing the Graphics or starting another fill between pieces would break that.
    if (alpha < 1) {
        if (!continuing)
            graphics.beginFill(color, alpha);
        graphics.drawPath(commands, drawingData);
        return;
    }
    // One fill per outline: each outline starts with a move-to.
    std::size_t first = 0;
    std::size_t firstData = 0;
    while (first < commands.size()) {
        std::size_t end = first + 1;
        // The opening move-to takes two numbers, a curve four and any other command two. Move,
        // line, curve, line thus uses 2 + 2 + 4 + 2 = 10 numbers, and the next outline's data
        // starts 10 further on.
        std::size_t endData = firstData + 2;
        while (end < commands.size() && commands[end] != stage::Graphics::MOVE_TO) {
            endData += commands[end] == stage::Graphics::CURVE_TO ? 4 : 2;
            ++end;
        }
        // Data too short for its commands ends the drawing here, before the iterators below could
        // pass the end; outlines already filled stay.
        if (endData > drawingData.size())
            return;
        graphics.beginFill(color, alpha);
        graphics.drawPath({commands.begin() + static_cast<std::ptrdiff_t>(first),
                              commands.begin() + static_cast<std::ptrdiff_t>(end)},
            {drawingData.begin() + static_cast<std::ptrdiff_t>(firstData),
                drawingData.begin() + static_cast<std::ptrdiff_t>(endData)});
        graphics.endFill();
        first = end;
        firstData = endData;
    }
}

MarkKind beginLineMark(
    stage::Graphics& graphics, const QString& type, stage::Argb color, double alpha, double width)
{
    if (type == LineType::SOLID) {
        graphics.lineStyle(width, color, alpha, false, CapsStyle::Round, JointStyle::Round);
        return MarkKind::Outline;
    }
    if (type == LineType::DASHED) {
        graphics.lineStyle(width, color, alpha, false, CapsStyle::Square, JointStyle::Miter);
        return MarkKind::Outline;
    }
    if (type == LineType::DOTTED) {
        // Drops any earlier line style, so the dots get no outline.
        graphics.lineStyle();
        graphics.beginFill(color, alpha);
        return MarkKind::Fill;
    }
    // The Graphics is left untouched, and drawMark() skips the path for this kind.
    return MarkKind::Nothing;
}

MarkKind beginShapeMark(stage::Graphics& graphics, const QString& type, double strokeWidth,
    std::int32_t strokeColor, double strokeAlpha, std::int32_t fillColor, double fillAlpha)
{
    // White is 0xFFFFFF, or 16777215, so it does not collide with −1. Colour 0 with width 3 and
    // fill −1 gives an Outline.
    const bool outline = strokeColor != -1 && strokeWidth != -1;
    const bool fill = fillColor != -1;
    if (outline) {
        const bool square = type == ShapeType::RECTANGLE || type == ShapeType::SQUARE;
        graphics.lineStyle(strokeWidth, static_cast<stage::Argb>(strokeColor), strokeAlpha, false,
            square ? CapsStyle::Square : CapsStyle::Round,
            square ? JointStyle::Miter : JointStyle::Round);
    } else {
        graphics.lineStyle();
    }
    if (fill)
        graphics.beginFill(static_cast<stage::Argb>(fillColor), fillAlpha);
    if (outline && fill)
        return MarkKind::OutlineAndFill;
    if (fill)
        return MarkKind::Fill;
    return outline ? MarkKind::Outline : MarkKind::Nothing;
}

void drawMark(stage::Graphics& graphics, MarkKind kind, const std::vector<int>& commands,
    const std::vector<double>& drawingData)
{
    if (kind == MarkKind::Nothing)
        return;
    graphics.drawPath(commands, drawingData);
    // Closes just the fill that the begin function opened.
    if (kind == MarkKind::Fill || kind == MarkKind::OutlineAndFill)
        graphics.endFill();
}

} // namespace scrivel
