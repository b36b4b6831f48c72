// Straight lines, solid, dashed or dotted: a click-drag tool that redraws its line from the
// press point to the pointer on every move, held to a horizontal, vertical or diagonal line
// while Shift is down. The release merges the surface into the raster, or in object-drawing
// mode makes a LineObject from getLineDefinition(). The colouring screen owns it.
#pragma once

#include "scrivel/display/LineDefinition.h"
#include "scrivel/tools/BitmapTool.h"

#include <memory>

namespace scrivel {

class LineTool final : public BitmapTool {
public:
    // A line whose box is no wider and no higher than this gives no definition.
    static constexpr int MIN_SHAPE_SIZE_FOR_OBJECT = 2;
    // The step of a dot's ring of curves, in degrees; divides 360.
    static constexpr double THETA = 45;
    // Dashes and gaps are this many line widths long.
    static constexpr unsigned LINE_SEGMENT_LENGTH_BASE = 3;
    // A dashed or dotted line never has more dashes or dots than this; a longer one spaces
    // them wider, so that a far point costs no more than a near one.
    static constexpr long MAX_PATTERN_REPEATS = 4096;

    LineTool(double lineWidth, stage::Argb lineColor, double lineAlpha,
        const QString& lineType = {}, const QString& toolMode = {}, bool objectDrawingMode = false);

    // A width of 0 or less is ignored and the previous width stays.
    double lineWidth() const { return _lineWidth; }
    void setLineWidth(double width);
    stage::Argb color() const { return _color; }
    void setColor(stage::Argb color) { _color = color; }
    double alpha() const { return _alpha; }
    void setAlpha(double alpha) { _alpha = alpha; }
    // A LineType; anything else becomes "solid".
    void setType(const QString& type) override;

    // The dots of a dotted line: radius, control distance of the ring, spacing of the centres.
    double dotRadius() const { return _r; }
    double dotControlDistance() const { return _d; }
    double dotSpacing() const { return _s; }

    // The last drawn line relative to its top-left corner, or none when its box is too small.
    std::shared_ptr<LineDefinition> getLineDefinition();

private:
    // Clears the surface and draws the line from `point1` to `point2`; nothing without
    // `point2`.
    void draw(stage::Node& drawingTarget, const QPointF& point1,
        const std::optional<QPointF>& point2) override;
    QPointF constrain(const QPointF& anchor, const QPointF& next, bool shift) override;
    std::unique_ptr<ScrivelObject> makeObject() override;
    // The dot geometry that the width gives.
    void fitDots();
    void addDashes(const QPointF& from, const QPointF& to);
    void addDots(const QPointF& from, const QPointF& to);

    double _lineWidth = 1;
    stage::Argb _color = 0;
    double _alpha = 1;
    double _r = 0;
    double _d = 0;
    double _s = 0;
};

} // namespace scrivel
