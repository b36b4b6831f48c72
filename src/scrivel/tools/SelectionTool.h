// The rubber band of the object layer: the canvas sets the start point at a press on empty
// space and the end point at each move, and selects the objects inside selectionRectangle()
// at the release. A press on an object sets the start to none, so the release ends a move
// instead. The colouring screen owns it.
#pragma once

#include "scrivel/tools/ITool.h"

#include <QPointF>
#include <QRectF>
#include <optional>

namespace scrivel {

class SelectionTool final : public ITool {
public:
    SelectionTool();

    // Always LayerType::OBJECT_LAYER and ToolRenderType::CLICK_DRAG.
    QString layerType() const override;
    QString renderType() const override;

    // A point starts a new rectangle of no size there; none clears the start and the
    // rectangle.
    void setStartSelectionPoint(const std::optional<QPointF>& point);
    // Ignored while there is no start point; otherwise spans the rectangle from the start.
    void setEndSelectionPoint(const QPointF& point);
    // The held rectangle, or none after a start of none.
    const std::optional<QRectF>& selectionRectangle() const { return _selectionRectangle; }

private:
    std::optional<QPointF> _startSelectionPoint;
    QPointF _endSelectionPoint;
    std::optional<QRectF> _selectionRectangle;
};

} // namespace scrivel
