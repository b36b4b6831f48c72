#include "scrivel/tools/SelectionTool.h"

#include "scrivel/values/LayerType.h"
#include "scrivel/values/ToolRenderType.h"

#include <algorithm>
#include <cmath>

namespace scrivel {

SelectionTool::SelectionTool()
    : _startSelectionPoint(QPointF(0, 0))
    , _selectionRectangle(QRectF(0, 0, 0, 0))
{
}

QString SelectionTool::layerType() const
{
    return LayerType::OBJECT_LAYER;
}

QString SelectionTool::renderType() const
{
    return ToolRenderType::CLICK_DRAG;
}

void SelectionTool::setStartSelectionPoint(const std::optional<QPointF>& point)
{
    _startSelectionPoint = point;
    if (point)
        _selectionRectangle = QRectF(*point, QSizeF(0, 0));
    else
        _selectionRectangle.reset();
}

void SelectionTool::setEndSelectionPoint(const QPointF& point)
{
    if (!_startSelectionPoint)
        return;
    _endSelectionPoint = point;
    const QPointF& start = *_startSelectionPoint;
    _selectionRectangle = QRectF(std::min(start.x(), point.x()), std::min(start.y(), point.y()),
        std::abs(point.x() - start.x()), std::abs(point.y() - start.y()));
}

} // namespace scrivel
