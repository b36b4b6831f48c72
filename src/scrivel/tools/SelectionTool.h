// The selection tool of the object layer. A press on empty space starts a rubber band: the
// start point is set there, each move sets the end point and outlines the band on the drawing
// surface, and the release selects the objects inside selectionRectangle(). A press on an
// object sets the start to none and selects the object (Shift adds or removes it); an object
// not being edited is then dragged with the selection until the release, which ends the move
// as one change; an abandoned drag puts the objects back. The colouring screen owns it.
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
    void startSelectionPoint(const std::optional<QPointF>& point);
    // Ignored while there is no start point; otherwise spans the rectangle from the start.
    void endSelectionPoint(const QPointF& point);
    // The held rectangle, or none after a start of none.
    const std::optional<QRectF>& selectionRectangle() const { return _selectionRectangle; }

    // Choosing the selection tool ends every edit.
    void chosen(ToolContext& context) override;
    ToolGesture press(ToolContext& context, const ToolInput& input) override;
    void move(ToolContext& context, const ToolInput& input) override;
    void release(ToolContext& context, const ToolInput& input) override;
    void abandon(ToolContext& context) override;

private:
    enum class Gesture { None, Band, Drag };
    void outlineBand(ToolContext& context);
    // The object drag: moves the selection with the pointer.
    void moveObjectHandler(ToolContext& context, const QPointF& point);

    Gesture _gesture = Gesture::None;
    QPointF _lastDragPoint;
    QPointF _dragged; // how far the drag has moved the selection
    std::optional<QPointF> _startSelectionPoint;
    QPointF _endSelectionPoint;
    std::optional<QRectF> _selectionRectangle;
};

} // namespace scrivel
