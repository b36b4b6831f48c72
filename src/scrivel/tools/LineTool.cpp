/*
 * Draws a straight line anew for each pointer position and keeps its path for an object. draw()
 * empties the path and the surface, then adds a plain segment, dashes or dots by the line type and
 * draws them as one mark. The dot sizes depend on the width alone and are refitted whenever it
 * changes. getLineDefinition() turns the last path into a definition.
 */
#include "scrivel/tools/LineTool.h"

#include "scrivel/display/LineObject.h"
#include "scrivel/display/MarkStyles.h"
#include "scrivel/utils/Conversions.h"
#include "scrivel/values/LineType.h"
#include "scrivel/values/ToolRenderType.h"

#include <algorithm>
#include <cmath>

namespace scrivel {

LineTool::LineTool(double lineWidth, stage::Argb lineColor, double lineAlpha,
    const QString& lineType, const QString& toolMode, bool objectDrawingMode)
    : BitmapTool(ToolRenderType::CLICK_DRAG, toolMode, objectDrawingMode)
{
    // The default width's dots stay when the width given is ignored.
    fitDots();
    setLineWidth(lineWidth);
    setColor(lineColor);
    setAlpha(lineAlpha);
    setType(lineType);
}

void LineTool::setLineWidth(double width)
{
    // Written as a negation so that NaN is turned away too.
    if (!(width > 0))
        return;
    _lineWidth = width;
    fitDots();
}

void LineTool::fitDots()
{
    // Round dots as wide as the line, with a gap of one line width between them.
    _r = _lineWidth / 2;
    // The control point of each curve lies where the tangents at its two ends meet, a little
    // outside the circle. A width of 4 gives radius 2, control distance about 2.16 and spacing 8.
    _d = _r / std::cos(Conversions::radians(THETA / 2));
    _s = std::max(1.0, 2 * _lineWidth);
}

void LineTool::setType(const QString& type)
{
    _type = LineType::validType(type) ? type : QString(LineType::SOLID);
}

void LineTool::draw(
    stage::Node& drawingTarget, const QPointF& point1, const std::optional<QPointF>& point2)
{
    // The line replaces the one from the previous move, so the old path must go or it would end up
    // in the definition as well.
    resetTool();
    stage::Graphics& graphics = drawingTarget.graphics();
    graphics.clear();
    // A press without a move leaves the path empty, so it yields no definition.
    if (!point2)
        return;
    if (_type == LineType::DASHED) {
        addDashes(point1, *point2);
    } else if (_type == LineType::DOTTED) {
        addDots(point1, *point2);
    } else {
        addPoint(stage::Graphics::MOVE_TO, point1);
        addPoint(stage::Graphics::LINE_TO, *point2);
    }
    drawMark(graphics, beginLineMark(graphics, _type, _color, _alpha, _lineWidth), _commands,
        _drawingData);
}

void LineTool::addDashes(const QPointF& from, const QPointF& to)
{
    const QPointF delta = to - from;
    const double length = std::hypot(delta.x(), delta.y());
    // With both ends on one point there is no direction; the zero vector avoids a division by
    // zero.
    const QPointF unit = length > 0 ? delta / length : QPointF();
    // Whole pixels, and never 0, or a thin line would have no dashes at all.
    const double dash = std::max(1.0, std::trunc(LINE_SEGMENT_LENGTH_BASE * _lineWidth));
    const double gap = dash;
    const double period = std::max(dash + gap, length / MAX_PATTERN_REPEATS);
    const auto n = static_cast<long>(std::floor(length / period));
    for (long i = 0; i <= n; ++i) {
        const QPointF start = from + unit * (i * period);
        QPointF end = from + unit * ((i + 1) * period - gap);
        // The last dash is cut at the line's end: in that example it would run from 36 to 42 but
        // stops at 40.
        if (i == n && std::hypot(to.x() - start.x(), to.y() - start.y()) <= dash)
            end = to;
        addPoint(stage::Graphics::MOVE_TO, start);
        addPoint(stage::Graphics::LINE_TO, end);
    }
}

void LineTool::addDots(const QPointF& from, const QPointF& to)
{
    const QPointF delta = to - from;
    const double length = std::hypot(delta.x(), delta.y());
    const QPointF unit = length > 0 ? delta / length : QPointF();
    const double half = THETA / 2;
    const double spacing = std::max(_s, length / MAX_PATTERN_REPEATS);
    // The first dot sits on the press point even when the length is 0. With spacing 8 and length
    // 20 the centres lie at 0, 8 and 16.
    for (long i = 0; i * spacing <= length; ++i) {
        const QPointF centre = from + unit * (i * spacing);
        addPoint(stage::Graphics::MOVE_TO, centre + QPointF(_r, 0));
        // Control points go at 22.5, 67.5 and so on up to 337.5 degrees and each curve ends 22.5
        // degrees further on, so eight curves close the ring at 360.
        for (double angle = half; angle < 361; angle += THETA) {
            const double c = Conversions::radians(angle);
            const double a = Conversions::radians(angle + half);
            addCurve(centre + QPointF(std::cos(c), std::sin(c)) * _d,
                centre + QPointF(std::cos(a), std::sin(a)) * _r);
        }
    }
}

QPointF LineTool::constrain(const QPointF& anchor, const QPointF& next, bool shift)
{
    if (!shift)
        return next;
    const double dx = next.x() - anchor.x();
    const double dy = next.y() - anchor.y();
    const double ax = std::abs(dx);
    const double ay = std::abs(dy);
    // Snaps to the diagonal when neither distance is twice the other or more. A move of (30, -20)
    // becomes (20, -20), while (50, 20) becomes (50, 0).
    if (ay / 2 < ax && ax < 2 * ay) {
        const double m = std::min(ax, ay);
        return {anchor.x() + (dx < 0 ? -m : m), anchor.y() + (dy < 0 ? -m : m)};
    }
    if (ax < ay)
        return {anchor.x(), next.y()};
    return {next.x(), anchor.y()};
}

std::unique_ptr<ScrivelObject> LineTool::makeObject()
{
    return objectOf<LineObject>(getLineDefinition(), "line_object_");
}

std::shared_ptr<LineDefinition> LineTool::getLineDefinition()
{
    const std::optional<Figure> drawn = figure();
    // Both sides must be small for the line to be dropped, since a long horizontal line has a box
    // of no height.
    if (!drawn
        || (drawn->width <= MIN_SHAPE_SIZE_FOR_OBJECT
            && drawn->height <= MIN_SHAPE_SIZE_FOR_OBJECT))
        return nullptr;
    return std::make_shared<LineDefinition>(_type, static_cast<std::int32_t>(_color), _alpha,
        _lineWidth, drawn->width, drawn->height, _commands, _drawingData, drawn->topLeft);
}

} // namespace scrivel
