#include "scrivel/tools/BitmapTool.h"

#include "scrivel/values/LayerType.h"
#include "stage/display/Graphics.h"

#include <algorithm>

namespace scrivel {

BitmapTool::BitmapTool(QString renderType, QString mode, bool objectDrawingMode)
    : _renderType(std::move(renderType))
    , _mode(std::move(mode))
    , _objectDrawingMode(objectDrawingMode)
{
}

QString BitmapTool::layerType() const
{
    return _objectDrawingMode ? LayerType::OBJECT_LAYER : LayerType::DRAWING_LAYER;
}

void BitmapTool::resetTool()
{
    _commands.clear();
    _drawingData.clear();
    _topLeft.reset();
    _bottomRight.reset();
}

void BitmapTool::addPoint(int command, const QPointF& point)
{
    _commands.push_back(command);
    _drawingData.insert(_drawingData.end(), {point.x(), point.y()});
}

void BitmapTool::addCurve(const QPointF& control, const QPointF& anchor)
{
    _commands.push_back(stage::Graphics::CURVE_TO);
    _drawingData.insert(_drawingData.end(), {control.x(), control.y(), anchor.x(), anchor.y()});
}

std::optional<BitmapTool::Figure> BitmapTool::figure()
{
    if (_drawingData.size() < 2)
        return std::nullopt;
    for (std::size_t i = 0; i + 1 < _drawingData.size(); i += 2) {
        const QPointF p(_drawingData[i], _drawingData[i + 1]);
        _topLeft = _topLeft
            ? QPointF(std::min(_topLeft->x(), p.x()), std::min(_topLeft->y(), p.y()))
            : p;
        _bottomRight = _bottomRight
            ? QPointF(std::max(_bottomRight->x(), p.x()), std::max(_bottomRight->y(), p.y()))
            : p;
    }
    Figure result;
    result.topLeft = *_topLeft;
    result.width = _bottomRight->x() - _topLeft->x();
    result.height = _bottomRight->y() - _topLeft->y();
    result.relativeData = _drawingData;
    for (std::size_t i = 0; i + 1 < result.relativeData.size(); i += 2) {
        result.relativeData[i] -= _topLeft->x();
        result.relativeData[i + 1] -= _topLeft->y();
    }
    return result;
}

} // namespace scrivel
