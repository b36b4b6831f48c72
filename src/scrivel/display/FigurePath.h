// What every mark's definition shares: its kind (a brush tip, a line or a shape type) and its
// path, with the path's points relative to `position`, the mark's top-left corner on the canvas
// when it was made. The definitions copy the lists and the point they are given and hand out
// the ones they hold, so changing what the getters give changes the definition.
#pragma once

#include <QPointF>
#include <QString>
#include <vector>

namespace scrivel {

class FigurePath {
public:
    FigurePath(
        QString type, std::vector<int> commands, std::vector<double> drawingData, QPointF position)
        : _type(std::move(type))
        , _commands(std::move(commands))
        , _drawingData(std::move(drawingData))
        , _position(position)
    {
    }

    const QString& type() const { return _type; }
    void setType(const QString& type) { _type = type; }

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
    std::vector<int> _commands;
    std::vector<double> _drawingData;
    QPointF _position;
};

} // namespace scrivel
