// The record of one rectangle, square, oval or circle: outline and fill (each colour −1 when
// absent), the size of its path's bounding box and the path itself, relative to `position`,
// the shape's top-left corner on the canvas when it was made. ShapeTool and the vector-data
// reader make them; a ShapeObject holds one shared, so restyling is: read, change, write back.
#pragma once

#include "scrivel/display/OutlinedFigure.h"

#include <QPointF>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace scrivel {

class ShapeDefinition : public OutlinedFigure {
public:
    ShapeDefinition(QString type, std::int32_t strokeColor, std::int32_t fillColor,
        double strokeAlpha, double fillAlpha, double strokeSize, double width, double height,
        std::vector<int> commands, std::vector<double> drawingData, QPointF position)
        : OutlinedFigure(std::move(type), strokeColor, strokeAlpha, strokeSize, width, height,
            std::move(commands), std::move(drawingData), position)
        , _fillColor(fillColor)
        , _fillAlpha(fillAlpha)
    {
    }

    // A new definition with the same values and lists of its own.
    std::shared_ptr<ShapeDefinition> clone() const
    {
        return std::make_shared<ShapeDefinition>(*this);
    }

    std::int32_t fillColor() const { return _fillColor; }
    void setFillColor(std::int32_t color) { _fillColor = color; }
    double fillAlpha() const { return _fillAlpha; }
    void setFillAlpha(double alpha) { _fillAlpha = alpha; }

private:
    std::int32_t _fillColor;
    double _fillAlpha;
};

} // namespace scrivel
