/*
 * Turns pointer points into brush marks on the drawing surface and into a path that can become an
 * object. draw() appends each piece to the path lists and hands only that piece to
 * drawBrushMark(). prepareCommit() rescales the blur before the surface is committed, and
 * getBrushDefinition() packs the whole path for object-drawing mode.
 */
#include "scrivel/tools/BrushTool.h"

#include "scrivel/display/BrushObject.h"
#include "scrivel/display/MarkStyles.h"
#include "scrivel/tools/BrushTips.h"
#include "scrivel/values/BrushType.h"
#include "scrivel/values/ToolRenderType.h"

#include <cmath>

namespace scrivel {

BrushTool::BrushTool(double size, stage::Argb color, double alpha, double blur,
    const QString& brushType, const QString& toolMode, bool objectDrawingMode)
    : BitmapTool(ToolRenderType::CONTINUOUS, toolMode, objectDrawingMode)
{
    // The setters ignore values out of range, so a bad size or blur leaves the member defaults, 1
    // and 0.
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
    // A stroke continues the mark on the surface until the surface or the tool is reset.
    const bool continuing = !_commands.empty() && !graphics.isEmpty();
    // The list lengths before the piece is added mark where it starts, so earlier pieces are not
    // handed over again.
    const std::size_t firstCommand = _commands.size();
    const std::size_t firstData = _drawingData.size();
    const QPointF to = point2.value_or(point1);
    if (_type == BrushType::ROUND) {
        // The centre line goes on from where the last piece ended.
        if (!continuing || _drawingData.end()[-2] != point1.x()
            || _drawingData.end()[-1] != point1.y())
            addPoint(stage::Graphics::MOVE_TO, point1);
        addPoint(stage::Graphics::LINE_TO, to);
    } else {
        // A single point sweeps the tip onto itself and gives just the tip. A square tip of size
        // 10 going from (0, 0) to (20, 0) gives a rectangle from (-5, -5) to (25, 5).
        const std::vector<QPointF> outline = sweptTip(_type, _size, point1, to);
        addPoint(stage::Graphics::MOVE_TO, outline.front());
        for (std::size_t i = 1; i < outline.size(); ++i)
            addPoint(stage::Graphics::LINE_TO, outline[i]);
        addPoint(stage::Graphics::LINE_TO, outline.front());
    }
    drawBrushMark(graphics, _type, _color, _alpha, _size,
        {_commands.begin() + static_cast<std::ptrdiff_t>(firstCommand), _commands.end()},
        {_drawingData.begin() + static_cast<std::ptrdiff_t>(firstData), _drawingData.end()},
        continuing);
    if (_blur > 0)
        drawingTarget.setFilters({stage::BlurFilter {_blur, _blur, 2}});
}

void BrushTool::prepareCommit(ToolContext& context)
{
    stage::Node& surface = context.surface();
    if (surface.filters().empty())
        return;
    // A blur of 6 at zoom 2 becomes 3.
    const double blur = _blur / context.zoom();
    surface.setFilters({stage::BlurFilter {blur, blur, 2}});
}

std::unique_ptr<ScrivelObject> BrushTool::makeObject()
{
    return objectOf<BrushObject>(getBrushDefinition(), "brush_object_");
}

std::shared_ptr<BrushDefinition> BrushTool::getBrushDefinition()
{
    // figure() makes the path data relative, so it must run before the lists are copied, and only
    // once per stroke.
    const std::optional<Figure> drawn = figure();
    if (!drawn)
        return nullptr;
    return std::make_shared<BrushDefinition>(
        _type, _color, _alpha, _size, _blur, _commands, _drawingData, drawn->topLeft);
}

} // namespace scrivel
