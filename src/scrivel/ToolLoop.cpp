/*
 * Runs one pointer gesture at a time, from a press through its moves to a release or an abandon. A
 * press either starts a pan or goes to the active tool, whose answer decides whether the gesture
 * goes on and whether moves are passed to it. While it goes on, the pointer watch feeds moved()
 * and the release. The tools reach the canvas's raster edit, objects and fill through the
 * forwarding methods at the end.
 */
#include "scrivel/ToolLoop.h"

#include "scrivel/ScrivelCanvas.h"
#include "scrivel/values/LayerType.h"

#include <cmath>

namespace scrivel {

ToolLoop::ToolLoop(ScrivelCanvas& canvas)
    : _canvas(canvas)
{
}

std::optional<ToolInput> ToolLoop::toolInput(const stage::PointerEvent& event) const
{
    const QPointF point = event.localPos(&_canvas.container());
    if (!std::isfinite(point.x()) || !std::isfinite(point.y()))
        return std::nullopt;
    return ToolInput {point, event.shift, event.target.data()};
}

// --- Press, move, release -------------------------------------------------------------------

void ToolLoop::press(const stage::PointerEvent& event)
{
    if (_state != State::Idle)
        return; // a gesture is running; its release comes first
    const std::optional<ToolInput> input = toolInput(event);
    if (!input)
        return;
    if (_canvas.mouseDrag()) {
        // Both positions are in the canvas's coordinates, since the container's own shift as it is
        // panned. With the container at x = -40 and the press at x = 100 the offset is -140, so a
        // move to x = 110 asks for -30.
        _panOffset = _canvas.container().pos() - event.localPos(&_canvas);
        _state = State::Panning;
        watchPointer();
        return;
    }
    ITool* tool = _canvas.activeTool();
    if (!tool)
        return;
    // The layer is placed before the tool's press hook, which may already draw on it.
    placeDrawingLayer(tool->layerType() == LayerType::OBJECT_LAYER);
    _lastInput = *input;
    const ToolGesture gesture = tool->press(*this, *input);
    // The tool has finished within its press, so the state stays Idle and no pointer is watched.
    if (gesture == ToolGesture::None)
        return;
    _tool = tool;
    _state = gesture == ToolGesture::Track ? State::Tracking : State::WaitingForRelease;
    watchPointer();
}

void ToolLoop::moved(const stage::PointerEvent& event)
{
    if (_state == State::Panning) {
        pan(event);
        return;
    }
    if (_state != State::Tracking)
        return;
    // A move without a finite point is skipped, and the last good input stands.
    if (const std::optional<ToolInput> input = toolInput(event)) {
        _lastInput = *input;
        _tool->move(*this, *input);
    }
}

void ToolLoop::release(const stage::PointerEvent& event)
{
    // State and tool are reset before the hook runs, so an abandon() reached from within it finds
    // Idle and returns.
    const State state = std::exchange(_state, State::Idle);
    ITool* tool = std::exchange(_tool, nullptr);
    _pointerWatch.stop();
    if (state != State::Tracking && state != State::WaitingForRelease)
        return;
    // The release must reach the tool even when its point is not finite, so the last good input
    // takes its place.
    tool->release(*this, toolInput(event).value_or(_lastInput));
    Q_ASSERT(!rasterEdit().isOpen());
}

void ToolLoop::abandon()
{
    const State state = std::exchange(_state, State::Idle);
    ITool* tool = std::exchange(_tool, nullptr);
    _pointerWatch.stop();
    if (state == State::Idle)
        return;
    // A pan has no tool to tell.
    if (tool)
        tool->abandon(*this);
    rasterEdit().abandon();
}

void ToolLoop::pan(const stage::PointerEvent& event)
{
    _canvas.panTo(event.localPos(&_canvas) + _panOffset);
}

// --- Watching the pointer anywhere on the screen --------------------------------------------

void ToolLoop::watchPointer()
{
    _pointerWatch.start(
        _canvas.stage(), [this](const stage::PointerEvent& event) { moved(event); },
        [this](const stage::PointerEvent& event) {
            // The release takes the way through the canvas's mouseHandler(), which calls release()
            // here.
            _canvas.mouseHandler(event, ScrivelCanvas::PointerPhase::Release);
        },
        // A second finger means a pinch, never part of the stroke: it is dropped at once.
        [this](const stage::PointerEvent&) { abandon(); });
}

// --- Layers ---------------------------------------------------------------------------------

void ToolLoop::placeDrawingLayer(bool onTop)
{
    _drawingLayerOnTop = onTop;
    stage::Node& container = _canvas.container();
    // Index 2 lies just above the raster with an underlay, else above the overlay (or above
    // the objects without one): a raster stroke in progress shows over the line art until it
    // is committed under it.
    container.setChildIndex(&_canvas.drawingLayer(), onTop ? container.numChildren() - 1 : 2);
}

void ToolLoop::restoreDrawingLayerPlace()
{
    // Before the first press to a tool there is no recorded place, and the layer stays where it
    // is.
    if (_drawingLayerOnTop)
        placeDrawingLayer(*_drawingLayerOnTop);
}

// --- The tools' context ---------------------------------------------------------------------

stage::Node& ToolLoop::surface()
{
    return _canvas.drawingLayer();
}

RasterEdit& ToolLoop::rasterEdit()
{
    return _canvas.rasterEdit();
}

ScrivelObjectManager& ToolLoop::objectManager()
{
    return _canvas.objectManager();
}

const stage::Node& ToolLoop::objectLayer() const
{
    return _canvas.objectLayer();
}

double ToolLoop::zoom() const
{
    return _canvas.zoom();
}

QList<ScrivelObject*> ToolLoop::objectsAt(const QPointF& point) const
{
    return _canvas.getScrivelObjectsAtPoint(point);
}

ScrivelObject* ToolLoop::addObject(std::unique_ptr<ScrivelObject> object)
{
    return _canvas.objectManager().addObject(std::move(object));
}

void ToolLoop::eraseObjectsAt(const QPointF& point)
{
    _canvas.eraseObjectsAtPoint(point);
}

void ToolLoop::fill(const QPointF& point, stage::Argb color, bool useEntireCanvas,
    bool useAdvancedFill, int smoothStrength)
{
    _canvas.fill(point, color, useEntireCanvas, useAdvancedFill, smoothStrength);
}

} // namespace scrivel
