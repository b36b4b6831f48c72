/*
 * Turns a press point and a pointer position into a path of commands and coordinates, then paints
 * it with the current outline and fill. draw() rebuilds the path from the two points and the
 * current type, which constrain() may have switched because of Shift. getShapeDefinition() later
 * packs the path held at that time together with the style fields.
 */
#include "scrivel/tools/ShapeTool.h"

#include "scrivel/display/MarkStyles.h"
#include "scrivel/display/ShapeObject.h"
#include "scrivel/utils/EllipsePath.h"
#include "scrivel/values/ShapeType.h"
#include "scrivel/values/ToolRenderType.h"

#include <algorithm>
#include <cmath>

namespace scrivel {

ShapeTool::ShapeTool(double strokeWidth, std::int32_t strokeColor, std::int32_t fillColor,
    double strokeAlpha, double fillAlpha, const QString& shapeType, const QString& toolMode,
    bool objectDrawingMode)
    : BitmapTool(ToolRenderType::CLICK_DRAG, toolMode, objectDrawingMode)
{
    // Going through the setters applies their checks: a width of 0 leaves the default of 1, and an
    // unknown shape type becomes a rectangle.
    setStrokeWidth(strokeWidth);
    setStrokeColor(strokeColor);
    setFillColor(fillColor);
    setStrokeAlpha(strokeAlpha);
    setFillAlpha(fillAlpha);
    setType(shapeType);
}

void ShapeTool::setStrokeWidth(double width)
{
    if (width > 0 || width == -1)
        _strokeWidth = width;
}

void ShapeTool::setType(const QString& type)
{
    _type = ShapeType::validType(type) ? type : QString(ShapeType::RECTANGLE);
}

void ShapeTool::draw(
    stage::Node& drawingTarget, const QPointF& point1, const std::optional<QPointF>& point2)
{
    resetTool();
    if (!point2)
        return;
    const double dx = point2->x() - point1.x();
    const double dy = point2->y() - point1.y();
    if (_type == ShapeType::SQUARE) {
        // The side follows the larger of the signed extents, so a drag up and to the left by
        // (−50, −10) gives a square of side 10 on that side of the press point.
        const double q = std::abs(std::max(dx, dy));
        // q has no sign, so each axis gets its own back: a drag of (30, −20) gives q = 30 and
        // extents of 30 and −30.
        addRectangle(point1, point2->x() < point1.x() ? -q : q, point2->y() < point1.y() ? -q : q);
    } else if (_type == ShapeType::OVAL) {
        appendEllipse(_commands, _drawingData, (point1 + *point2) / 2, dx / 2, dy / 2);
    } else if (_type == ShapeType::CIRCLE) {
        // Half the diagonal puts both points on the circle, which can therefore reach beyond the
        // box they span: a drag of (30, 40) gives radius 25.
        const double radius = std::hypot(dx, dy) / 2;
        appendEllipse(_commands, _drawingData, (point1 + *point2) / 2, radius, radius);
    } else {
        addRectangle(point1, dx, dy);
    }
    stage::Graphics& graphics = drawingTarget.graphics();
    drawMark(graphics,
        beginShapeMark(
            graphics, _type, _strokeWidth, _strokeColor, _strokeAlpha, _fillColor, _fillAlpha),
        _commands, _drawingData);
}

void ShapeTool::addRectangle(const QPointF& corner, double width, double height)
{
    addPoint(stage::Graphics::MOVE_TO, corner);
    addPoint(stage::Graphics::LINE_TO, corner + QPointF(width, 0));
    addPoint(stage::Graphics::LINE_TO, corner + QPointF(width, height));
    addPoint(stage::Graphics::LINE_TO, corner + QPointF(0, height));
    addPoint(stage::Graphics::LINE_TO, corner);
}

QPointF ShapeTool::constrain(const QPointF&, const QPointF& next, bool shift)
{
    // The switch is made on the type itself, so it lasts until a move without Shift.
    if (shift) {
        if (_type == ShapeType::OVAL)
            setType(ShapeType::CIRCLE);
        else if (_type == ShapeType::RECTANGLE)
            setType(ShapeType::SQUARE);
        // Without this flag, a square or circle set through setType() would turn into a rectangle
        // or oval at a plain move, even if Shift had never been held.
        _constrainedByShift = true;
    } else if (_constrainedByShift) {
        _constrainedByShift = false;
        if (_type == ShapeType::CIRCLE)
            setType(ShapeType::OVAL);
        else if (_type == ShapeType::SQUARE)
            setType(ShapeType::RECTANGLE);
    }
    // The point stays as it is, because the constraint works through the type that draw() reads.
    return next;
}

std::unique_ptr<ScrivelObject> ShapeTool::makeObject()
{
    return objectOf<ShapeObject>(getShapeDefinition(), "shape_object_");
}

std::shared_ptr<ShapeDefinition> ShapeTool::getShapeDefinition()
{
    const std::optional<Figure> drawn = figure();
    // One short side is enough to refuse: a figure 50 wide and 2 high gives null.
    if (!drawn || drawn->width <= MIN_SHAPE_SIZE_FOR_OBJECT
        || drawn->height <= MIN_SHAPE_SIZE_FOR_OBJECT)
        return nullptr;
    return std::make_shared<ShapeDefinition>(_type, _strokeColor, _fillColor, _strokeAlpha,
        _fillAlpha, _strokeWidth, drawn->width, drawn->height, _commands, _drawingData,
        drawn->topLeft);
}

} // namespace scrivel
