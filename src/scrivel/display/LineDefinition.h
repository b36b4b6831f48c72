// The record of one straight line (solid, dashed or dotted): its style, the size of its path's
// bounding box and the path itself, relative to `position`, the line's top-left corner on the
// canvas when it was made. LineTool and the vector-data reader make them; a LineObject holds
// one shared, so restyling is: read it, change it, write it back.
#pragma once

#include "scrivel/display/FigurePath.h"

#include <QPointF>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace scrivel {

class LineDefinition : public FigurePath {
public:
    LineDefinition(QString type, std::int32_t strokeColor, double strokeAlpha, double strokeSize,
        double width, double height, std::vector<int> commands, std::vector<double> drawingData,
        QPointF position)
        : FigurePath(std::move(type), std::move(commands), std::move(drawingData), position)
        , _strokeColor(strokeColor)
        , _strokeAlpha(strokeAlpha)
        , _strokeSize(strokeSize)
        , _width(width)
        , _height(height)
    {
    }

    // A new definition with the same values and lists of its own.
    std::shared_ptr<LineDefinition> clone() const
    {
        return std::make_shared<LineDefinition>(*this);
    }

    std::int32_t strokeColor() const { return _strokeColor; }
    void setStrokeColor(std::int32_t color) { _strokeColor = color; }
    double strokeAlpha() const { return _strokeAlpha; }
    void setStrokeAlpha(double alpha) { _strokeAlpha = alpha; }
    double strokeSize() const { return _strokeSize; }
    void setStrokeSize(double size) { _strokeSize = size; }
    // The figure as it was made; moving or restyling the object later leaves these alone.
    double width() const { return _width; }
    void setWidth(double width) { _width = width; }
    double height() const { return _height; }
    void setHeight(double height) { _height = height; }

private:
    std::int32_t _strokeColor;
    double _strokeAlpha;
    double _strokeSize;
    double _width;
    double _height;
};

} // namespace scrivel
