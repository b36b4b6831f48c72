// What every mark's definition shares: its kind (a brush tip, a line or a shape type) and its
// path, with the path's points relative to `position`, the mark's top-left corner on the canvas
// when it was made. The definitions copy the lists and the point they are given and hand out
// the ones they hold, so changing what the getters give changes the definition. Coordinates,
// widths and sizes that are not finite, or larger than MAX_COORDINATE, are out of range: a
// setter ignores them, and a constructor takes 0 (an empty path for a path) instead.
#pragma once

#include <QPointF>
#include <QString>
#include <algorithm>
#include <cmath>
#include <vector>

namespace scrivel {

// The largest coordinate, offset, width or size, in canvas pixels, that reaches the display:
// far beyond any canvas, and small enough that every area the display works out from it, at
// the highest zoom, stays within whole-number pixels.
inline constexpr double MAX_COORDINATE = 100000;

inline bool isInRange(double value)
{
    return std::isfinite(value) && std::abs(value) <= MAX_COORDINATE;
}

inline bool isInRange(const QPointF& point)
{
    return isInRange(point.x()) && isInRange(point.y());
}

inline bool areInRange(const std::vector<double>& values)
{
    return std::all_of(values.cbegin(), values.cend(), [](double v) { return isInRange(v); });
}

inline double inRangeOrZero(double value)
{
    return isInRange(value) ? value : 0;
}

class FigurePath {
public:
    FigurePath(
        QString type, std::vector<int> commands, std::vector<double> drawingData, QPointF position)
        : _type(std::move(type))
        , _commands(std::move(commands))
        , _drawingData(std::move(drawingData))
        , _position(isInRange(position) ? position : QPointF())
    {
        if (!areInRange(_drawingData)) {
            _commands.clear();
            _drawingData.clear();
        }
    }

    const QString& type() const { return _type; }
    void setType(const QString& type) { _type = type; }

    std::vector<int>& commands() { return _commands; }
    const std::vector<int>& commands() const { return _commands; }
    void setCommands(const std::vector<int>& commands) { _commands = commands; }
    std::vector<double>& drawingData() { return _drawingData; }
    const std::vector<double>& drawingData() const { return _drawingData; }
    void setDrawingData(const std::vector<double>& drawingData)
    {
        if (areInRange(drawingData))
            _drawingData = drawingData;
    }
    QPointF& position() { return _position; }
    const QPointF& position() const { return _position; }
    void setPosition(const QPointF& position)
    {
        if (isInRange(position))
            _position = position;
    }

private:
    QString _type;
    std::vector<int> _commands;
    std::vector<double> _drawingData;
    QPointF _position;
};

} // namespace scrivel
