// The canvas's pointer entry points, thin calls into its ToolLoop; what the loop and the tools
// ask of the canvas (its host and its context); and the objects under the pointer.
#include "scrivel/ScrivelCanvas.h"
#include "scrivel/display/ScrivelObject.h"

#include <algorithm>

namespace scrivel {

void ScrivelCanvas::setMouseHandlerAttached(bool attached)
{
    disconnect(_pressConnection);
    if (attached) {
        _pressConnection = connect(this, &Node::pressed, this,
            [this](const stage::PointerEvent& event) { mouseHandler(event); });
    }
}

void ScrivelCanvas::mouseHandler(const stage::PointerEvent& event, PointerPhase phase)
{
    if (phase == PointerPhase::Press)
        _toolLoop->press(event);
    else
        _toolLoop->release(event);
}

// --- The tool loop's host -------------------------------------------------------------------

bool ScrivelCanvas::takesInput() const
{
    return _canvasEnabled && (_activeTool || _mouseDrag);
}

void ScrivelCanvas::dragEventUpdater(const QPointF& wanted)
{
    const QSizeF shown = shownSize();
    const double minX = -(shown.width() - _canvasWidth);
    const double minY = -(shown.height() - _canvasHeight);
    _container->setPos(std::clamp(wanted.x(), std::min(minX, 0.0), 0.0),
        std::clamp(wanted.y(), std::min(minY, 0.0), 0.0));
    sendCanvasEvent(CanvasEvent::DRAG);
}

// --- Objects under the pointer --------------------------------------------------------------

QList<ScrivelObject*> ScrivelCanvas::getScrivelObjectsAtPoint(const QPointF& point) const
{
    return _objectManager->objectsAtPoint(point);
}

void ScrivelCanvas::eraseObjectsAtPoint(const QPointF& point)
{
    _objectManager->setSelection(getScrivelObjectsAtPoint(point));
    _objectManager->deleteSelected();
}

// --- The tools' context ---------------------------------------------------------------------

QList<ScrivelObject*> ScrivelCanvas::objectsAt(const QPointF& point) const
{
    return getScrivelObjectsAtPoint(point);
}

ScrivelObject* ScrivelCanvas::addObject(std::unique_ptr<ScrivelObject> object)
{
    return _objectManager->addObject(std::move(object));
}

void ScrivelCanvas::eraseObjectsAt(const QPointF& point)
{
    eraseObjectsAtPoint(point);
}

} // namespace scrivel
