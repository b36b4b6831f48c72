#include "scrivel/display/MarkStyles.h"

#include "scrivel/tools/BrushType.h"
#include "scrivel/tools/LineType.h"
#include "scrivel/tools/ShapeType.h"

namespace scrivel {

using stage::CapsStyle;
using stage::JointStyle;

MarkKind beginBrushMark(
    stage::Graphics& graphics, const QString& type, stage::Argb color, double alpha, double size)
{
    if (type == BrushType::ROUND) {
        graphics.lineStyle(size, color, alpha, false, CapsStyle::Round, JointStyle::Round);
        return MarkKind::Outline;
    }
    graphics.lineStyle();
    graphics.beginFill(color, alpha);
    return MarkKind::Fill;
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
        graphics.lineStyle();
        graphics.beginFill(color, alpha);
        return MarkKind::Fill;
    }
    return MarkKind::Nothing;
}

MarkKind beginShapeMark(stage::Graphics& graphics, const QString& type, double strokeWidth,
    std::int32_t strokeColor, double strokeAlpha, std::int32_t fillColor, double fillAlpha)
{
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
    if (kind == MarkKind::Fill || kind == MarkKind::OutlineAndFill)
        graphics.endFill();
}

} // namespace scrivel
