// The record of one rectangle, square, oval or circle: outline and fill (each colour −1 when
// absent), the size of its path's bounding box and the path itself, relative to `position`,
// the shape's top-left corner on the canvas when it was made. ShapeTool and the vector-data
// reader make them; a ShapeObject holds one shared, so restyling is: read, change, write back.
#pragma once

#include "scrivel/display/FigurePath.h"

#include <QPointF>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace scrivel {

class ShapeDefinition : public FigurePath {
public:
    ShapeDefinition(QString type, std::int32_t strokeColor, std::int32_t fillColor,
        double strokeAlpha, double fillAlpha, double strokeSize, double width, double height,
        std::vector<int> commands, std::vector<double> drawingData, QPointF position)
        : FigurePath(std::move(type), std::move(commands), std::move(drawingData), position)
        , _strokeColor(strokeColor)
        , _fillColor(fillColor)
        , _strokeAlpha(strokeAlpha)
        , _fillAlpha(fillAlpha)
        , _strokeSize(strokeSize)
        , _width(width)
        , _height(height)
    {
    }

    // A new definition with the same values and lists of its own.
    std::shared_ptr<ShapeDefinition> clone() const
    {
        return std::make_shared<ShapeDefinition>(*this);
    }

    std::int32_t strokeColor() const { return _strokeColor; }
    void setStrokeColor(std::int32_t color) { _strokeColor = color; }
    std::int32_t fillColor() const { return _fillColor; }
    void setFillColor(std::int32_t color) { _fillColor = color; }
    double strokeAlpha() const { return _strokeAlpha; }
    void setStrokeAlpha(double alpha) { _strokeAlpha = alpha; }
    double fillAlpha() const { return _fillAlpha; }
    void setFillAlpha(double alpha) { _fillAlpha = alpha; }
    double strokeSize() const { return _strokeSize; }
    void setStrokeSize(double size) { _strokeSize = size; }
    // The figure as it was made; moving or restyling the object later leaves these alone.
    double width() const { return _width; }
    void setWidth(double width) { _width = width; }
    double height() const { return _height; }
    void setHeight(double height) { _height = height; }

private:
    std::int32_t _strokeColor;
    std::int32_t _fillColor;
    double _strokeAlpha;
    double _fillAlpha;
    double _strokeSize;
    double _width;
    double _height;
};

} // namespace scrivel
