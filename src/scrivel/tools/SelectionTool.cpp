/*
 * Selects objects by click or by a rubber band and drags the selected ones. press() decides by
 * what lies under the pointer and records the choice in _gesture, which move(), release() and
 * abandon() then follow. The band is shown on the drawing surface and becomes a selection only at
 * the release, while a drag moves the objects at once and adds up its steps so that abandon() can
 * take them back.
 */
#include "scrivel/tools/SelectionTool.h"

#include "scrivel/display/ScrivelObject.h"
#include "scrivel/managers/ScrivelObjectManager.h"
#include "scrivel/values/LayerType.h"
#include "scrivel/values/ToolRenderType.h"
#include "stage/display/Node.h"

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

// A point starts an empty band there; none removes the band, after which endSelectionPoint() does
// nothing.
void SelectionTool::startSelectionPoint(const std::optional<QPointF>& point)
{
    _startSelectionPoint = point;
    if (point)
        _selectionRectangle = QRectF(*point, QSizeF(0, 0));
    else
        _selectionRectangle.reset();
}

void SelectionTool::chosen(ToolContext& context)
{
    // press() does not drag an object that is being edited, so editing ends when this tool takes
    // over.
    ScrivelObjectManager& objects = context.objectManager();
    if (objects.areObjectsBeingEdited())
        objects.exitEditAll();
}

ToolGesture SelectionTool::press(ToolContext& context, const ToolInput& input)
{
    const QList<ScrivelObject*> under = context.objectsAt(input.point);
    ScrivelObjectManager& objects = context.objectManager();
    if (under.isEmpty()) {
        startSelectionPoint(input.point);
        _gesture = Gesture::Band;
        return ToolGesture::Track;
    }
    startSelectionPoint(std::nullopt);
    // The last object in the list is taken as the topmost.
    ScrivelObject* top = under.back();
    if (input.shift) {
        if (top->selected())
            objects.removeFromSelection(top);
        else
            objects.addToSelection(top);
        // _gesture is not set here, so the release neither finishes a move nor selects by
        // rectangle.
        return ToolGesture::AwaitRelease;
    }
    // Pressing an object that is already selected keeps the others selected, so the whole group
    // can be dragged by any member.
    if (!top->selected())
        objects.deselectAll();
    objects.addToSelection(top);
    if (top->editing())
        return ToolGesture::AwaitRelease;
    _lastDragPoint = input.point;
    _dragged = {};
    _gesture = Gesture::Drag;
    return ToolGesture::Track;
}

void SelectionTool::move(ToolContext& context, const ToolInput& input)
{
    if (_gesture == Gesture::Band) {
        endSelectionPoint(input.point);
        outlineBand(context);
    } else if (_gesture == Gesture::Drag) {
        moveObjectHandler(context, input.point);
    }
}

// The selection follows the pointer by its movement since the last move, at any zoom.
void SelectionTool::moveObjectHandler(ToolContext& context, const QPointF& point)
{
    const QPointF step = point - _lastDragPoint;
    // Only steps the manager reports as made are counted. After an accepted (5, 0) and a refused
    // (3, 0), abandon() moves the objects back by 5.
    if (context.objectManager().moveSelectedObjects(step.x(), step.y()))
        _dragged += step;
    // Advances even after a refused step, so that step is not added to the next one.
    _lastDragPoint = point;
}

void SelectionTool::release(ToolContext& context, const ToolInput& input)
{
    // Resetting the gesture first means a later move or release finds nothing to do.
    const Gesture gesture = std::exchange(_gesture, Gesture::None);
    if (gesture == Gesture::Drag)
        context.objectManager().finishMove();
    if (gesture != Gesture::Band)
        return;
    context.surface().graphics().clear();
    // Takes in the release point itself, which may differ from that of the last move.
    endSelectionPoint(input.point);
    if (_selectionRectangle)
        context.objectManager().setSelectionByRectangle(*_selectionRectangle);
}

void SelectionTool::abandon(ToolContext& context)
{
    if (std::exchange(_gesture, Gesture::None) == Gesture::Drag) {
        // Undoes the drag with one opposite move; the selection made at the press stays.
        context.objectManager().moveSelectedObjects(-_dragged.x(), -_dragged.y());
    }
    context.surface().graphics().clear();
}

void SelectionTool::outlineBand(ToolContext& context)
{
    stage::Graphics& graphics = context.surface().graphics();
    graphics.clear();
    if (!_selectionRectangle)
        return;
    graphics.lineStyle(1, ScrivelObject::SELECTED_COLOR, 1, true, stage::CapsStyle::Square,
        stage::JointStyle::Miter);
    graphics.drawRect(_selectionRectangle->x(), _selectionRectangle->y(),
        _selectionRectangle->width(), _selectionRectangle->height());
}

void SelectionTool::endSelectionPoint(const QPointF& point)
{
    if (!_startSelectionPoint)
        return;
    _endSelectionPoint = point;
    const QPointF& start = *_startSelectionPoint;
    // Takes the smaller coordinates as the corner so the sizes are never negative: from (50, 40)
    // to (20, 60) the band starts at (20, 40) and measures 30 by 20.
    _selectionRectangle = QRectF(std::min(start.x(), point.x()), std::min(start.y(), point.y()),
        std::abs(point.x() - start.x()), std::abs(point.y() - start.y()));
}

} // namespace scrivel
