#include "scrivel/tools/BrushTool.h"

#include "scrivel/display/MarkStyles.h"
#include "scrivel/tools/BrushTips.h"
#include "scrivel/tools/BrushType.h"
#include "scrivel/tools/ToolRenderType.h"

#include <cmath>

namespace scrivel {

BrushTool::BrushTool(double size, stage::Argb color, double alpha, double blur,
    const QString& brushType, const QString& toolMode, bool objectDrawingMode)
    : BitmapTool(ToolRenderType::CONTINUOUS, toolMode, objectDrawingMode)
{
    setSize(size);
    setColor(color);
    setAlpha(alpha);
    setBlur(blur);
    setType(brushType);
}

void BrushTool::setType(const QString& type)
{
    _type = BrushType::validType(type) ? type : QString(BrushType::ROUND);
}

void BrushTool::setSize(double size)
{
    if (size > 0)
        _size = size;
}

void BrushTool::setBlur(double blur)
{
    if (blur >= 0)
        _blur = blur;
}

void BrushTool::draw(
    stage::Node& drawingTarget, const QPointF& point1, const std::optional<QPointF>& point2)
{
    stage::Graphics& graphics = drawingTarget.graphics();
    // A stroke is one outline or one fill from its first dab to the release, so that pieces
    // overlapping at their joints do not add up where the alpha is below 1.
    if (_commands.empty() || graphics.isEmpty())
        beginBrushMark(graphics, _type, _color, _alpha, _size);
    const QPointF to = point2.value_or(point1);
    if (_type == BrushType::ROUND) {
        if (_commands.empty() || _drawingData.end()[-2] != point1.x()
            || _drawingData.end()[-1] != point1.y()) {
            addPoint(stage::Graphics::MOVE_TO, point1);
            graphics.moveTo(point1.x(), point1.y());
        }
        addPoint(stage::Graphics::LINE_TO, to);
        graphics.lineTo(to.x(), to.y());
    } else {
        const std::vector<QPointF> outline = sweptTip(_type, _size, point1, to);
        addOutline(outline);
        graphics.moveTo(outline.front().x(), outline.front().y());
        for (std::size_t i = 1; i < outline.size(); ++i)
            graphics.lineTo(outline[i].x(), outline[i].y());
        graphics.lineTo(outline.front().x(), outline.front().y());
    }
    if (_blur > 0)
        drawingTarget.setFilters({stage::BlurFilter {_blur, _blur, 2}});
}

void BrushTool::addOutline(const std::vector<QPointF>& outline)
{
    addPoint(stage::Graphics::MOVE_TO, outline.front());
    for (std::size_t i = 1; i < outline.size(); ++i)
        addPoint(stage::Graphics::LINE_TO, outline[i]);
    addPoint(stage::Graphics::LINE_TO, outline.front());
}

std::shared_ptr<BrushDefinition> BrushTool::getBrushDefinition()
{
    const std::optional<Figure> drawn = figure();
    if (!drawn)
        return nullptr;
    return std::make_shared<BrushDefinition>(
        _type, _color, _alpha, _size, _blur, _commands, drawn->relativeData, drawn->topLeft);
}

} // namespace scrivel
