// The record of one rectangle, square, oval or circle: outline and fill (each colour −1 when
// absent), the size of its path's bounding box and the path itself, relative to `position`,
// the shape's top-left corner on the canvas when it was made. ShapeTool and the vector-data
// reader make them; a ShapeObject holds one shared, so restyling is: read, change, write back.
#pragma once

#include <QPointF>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace scrivel {

class ShapeDefinition {
public:
    ShapeDefinition(QString type, std::int32_t strokeColor, std::int32_t fillColor,
        double strokeAlpha, double fillAlpha, double strokeSize, double width, double height,
        std::vector<int> commands, std::vector<double> drawingData, QPointF position)
        : _type(std::move(type))
        , _strokeColor(strokeColor)
        , _fillColor(fillColor)
        , _strokeAlpha(strokeAlpha)
        , _fillAlpha(fillAlpha)
        , _strokeSize(strokeSize)
        , _width(width)
        , _height(height)
        , _commands(std::move(commands))
        , _drawingData(std::move(drawingData))
        , _position(position)
    {
    }

    // A new definition with the same values and lists of its own.
    std::shared_ptr<ShapeDefinition> clone() const
    {
        return std::make_shared<ShapeDefinition>(*this);
    }

    const QString& type() const { return _type; }
    void setType(const QString& type) { _type = type; }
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

    // The held lists and point themselves: changing what these give changes the definition.
    std::vector<int>& commands() { return _commands; }
    const std::vector<int>& commands() const { return _commands; }
    void setCommands(const std::vector<int>& commands) { _commands = commands; }
    std::vector<double>& drawingData() { return _drawingData; }
    const std::vector<double>& drawingData() const { return _drawingData; }
    void setDrawingData(const std::vector<double>& drawingData) { _drawingData = drawingData; }
    QPointF& position() { return _position; }
    const QPointF& position() const { return _position; }
    void setPosition(const QPointF& position) { _position = position; }

private:
    QString _type;
    std::int32_t _strokeColor;
    std::int32_t _fillColor;
    double _strokeAlpha;
    double _fillAlpha;
    double _strokeSize;
    double _width;
    double _height;
    std::vector<int> _commands;
    std::vector<double> _drawingData;
    QPointF _position;
};

} // namespace scrivel
