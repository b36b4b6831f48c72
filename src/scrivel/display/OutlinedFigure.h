// What a line's and a shape's definition share beyond their path: the outline style (colour,
// alpha and width) and the size of the path's bounding box as the figure was made. The object
// settings and the vector-data writer read and restyle the outline of either kind through this
// one base; each definition is owned, shared, by its object.
#pragma once

#include "scrivel/display/FigurePath.h"

#include <QPointF>
#include <QString>
#include <cstdint>
#include <vector>

namespace scrivel {

class OutlinedFigure : public FigurePath {
public:
    OutlinedFigure(QString type, std::int32_t strokeColor, double strokeAlpha, double strokeSize,
        double width, double height, std::vector<int> commands, std::vector<double> drawingData,
        QPointF position)
        : FigurePath(std::move(type), std::move(commands), std::move(drawingData), position)
        , _strokeColor(strokeColor)
        , _strokeAlpha(strokeAlpha)
        , _strokeSize(inRangeOrZero(strokeSize))
        , _width(inRangeOrZero(width))
        , _height(inRangeOrZero(height))
    {
    }

    std::int32_t strokeColor() const { return _strokeColor; }
    void setStrokeColor(std::int32_t color) { _strokeColor = color; }
    double strokeAlpha() const { return _strokeAlpha; }
    void setStrokeAlpha(double alpha) { _strokeAlpha = alpha; }
    double strokeSize() const { return _strokeSize; }
    void setStrokeSize(double size)
    {
        if (isInRange(size))
            _strokeSize = size;
    }
    // The figure as it was made; moving or restyling the object later leaves these alone.
    double width() const { return _width; }
    void setWidth(double width)
    {
        if (isInRange(width))
            _width = width;
    }
    double height() const { return _height; }
    void setHeight(double height)
    {
        if (isInRange(height))
            _height = height;
    }

private:
    std::int32_t _strokeColor;
    double _strokeAlpha;
    double _strokeSize;
    double _width;
    double _height;
};

} // namespace scrivel
