// Rectangles, squares, ovals and circles: a click-drag tool that draws its figure from the
// press point to the pointer, with an outline and a fill that are each optional (colour −1).
// Each move clears the surface and draws the figure anew; the release merges it into the
// raster, or in object-drawing mode makes a ShapeObject from getShapeDefinition(). The
// colouring screen owns one for rectangles and ovals; a move with Shift held turns a rectangle
// into a square and an oval into a circle, and the next move without Shift turns it back.
#pragma once

#include "scrivel/display/ShapeDefinition.h"
#include "scrivel/tools/BitmapTool.h"

#include <cstdint>
#include <memory>

namespace scrivel {

class ShapeTool final : public BitmapTool {
public:
    // A shape no wider or no higher than this gives no definition.
    static constexpr int MIN_SHAPE_SIZE_FOR_OBJECT = 2;
    static constexpr double THETA = 45;

    ShapeTool(double strokeWidth = 1, std::int32_t strokeColor = 0,
        std::int32_t fillColor = 0xFFFFFF, double strokeAlpha = 1, double fillAlpha = 1,
        const QString& shapeType = {}, const QString& toolMode = {},
        bool objectDrawingMode = false);

    // Greater than 0, or exactly −1 (no outline); any other value is ignored.
    double strokeWidth() const { return _strokeWidth; }
    void setStrokeWidth(double width);
    // 0xRRGGBB, or −1 for none.
    std::int32_t strokeColor() const { return _strokeColor; }
    void setStrokeColor(std::int32_t color) { _strokeColor = color; }
    std::int32_t fillColor() const { return _fillColor; }
    void setFillColor(std::int32_t color) { _fillColor = color; }
    double strokeAlpha() const { return _strokeAlpha; }
    void setStrokeAlpha(double alpha) { _strokeAlpha = alpha; }
    double fillAlpha() const { return _fillAlpha; }
    void setFillAlpha(double alpha) { _fillAlpha = alpha; }
    // A ShapeType; anything else becomes "rectangle".
    void setType(const QString& type) override;

    // The last drawn figure relative to its top-left corner, or none when it is too small.
    std::shared_ptr<ShapeDefinition> getShapeDefinition();

private:
    // Draws the figure spanned by the two points onto the surface, which the caller cleared.
    // Without `point2` nothing is drawn.
    void draw(stage::Node& drawingTarget, const QPointF& point1,
        const std::optional<QPointF>& point2) override;
    QPointF constrain(const QPointF& anchor, const QPointF& next, bool shift) override;
    std::unique_ptr<ScrivelObject> makeObject() override;
    void addRectangle(const QPointF& corner, double width, double height);

    bool _constrainedByShift = false;

    double _strokeWidth = 1;
    std::int32_t _strokeColor = 0;
    std::int32_t _fillColor = 0xFFFFFF;
    double _strokeAlpha = 1;
    double _fillAlpha = 1;
};

} // namespace scrivel
