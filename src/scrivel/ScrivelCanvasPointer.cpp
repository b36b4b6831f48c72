// The canvas's pointer entry points: thin calls into its ToolLoop, the pan step the loop asks
// for, and the objects under the pointer.
#include "scrivel/ScrivelCanvas.h"
#include "scrivel/ToolLoop.h"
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
    if (!_canvasEnabled || (!_activeTool && !_mouseDrag)) {
        // A gesture whose release comes while the canvas cannot take it is dropped, so that
        // the next press starts afresh instead of waiting for a release that has passed.
        if (phase == PointerPhase::Release)
            _toolLoop->abandon();
        return;
    }
    if (phase == PointerPhase::Press)
        _toolLoop->press(event);
    else
        _toolLoop->release(event);
}

void ScrivelCanvas::panTo(const QPointF& wanted)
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

} // namespace scrivel
