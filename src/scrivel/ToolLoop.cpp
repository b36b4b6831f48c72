#include "scrivel/ToolLoop.h"

#include "scrivel/RasterEdit.h"
#include "scrivel/values/LayerType.h"
#include "stage/display/Node.h"

#include <cmath>

namespace scrivel {

ToolLoop::ToolLoop(Host& host, ToolContext& context, Layers layers)
    : _host(host)
    , _context(context)
    , _layers(layers)
{
}

std::optional<ToolInput> ToolLoop::toolInput(const stage::PointerEvent& event) const
{
    const QPointF point = event.localPos(&_layers.container);
    if (!std::isfinite(point.x()) || !std::isfinite(point.y()))
        return std::nullopt;
    return ToolInput {point, event.shift, event.target.data()};
}

// --- Press, move, release -------------------------------------------------------------------

void ToolLoop::press(const stage::PointerEvent& event)
{
    if (!_host.takesInput() || _state != State::Idle)
        return; // a running gesture's release comes first
    const std::optional<ToolInput> input = toolInput(event);
    if (!input)
        return;
    if (_host.mouseDrag()) {
        _panOffset = _layers.container.pos() - event.localPos(&_layers.canvas);
        _state = State::Panning;
        watchPointer();
        return;
    }
    ITool* tool = _host.activeTool();
    if (!tool)
        return;
    placeDrawingLayer(tool->layerType() == LayerType::OBJECT_LAYER);
    _lastInput = *input;
    const ToolGesture gesture = tool->press(_context, *input);
    if (gesture == ToolGesture::None)
        return;
    _tool = tool;
    _state = gesture == ToolGesture::Track ? State::Tracking : State::WaitingForRelease;
    watchPointer();
}

void ToolLoop::moved(const stage::PointerEvent& event)
{
    if (_state == State::Panning) {
        _host.dragEventUpdater(event.localPos(&_layers.canvas) + _panOffset);
        return;
    }
    if (_state != State::Tracking)
        return;
    if (const std::optional<ToolInput> input = toolInput(event)) {
        _lastInput = *input;
        _tool->move(_context, *input);
    }
}

void ToolLoop::release(const stage::PointerEvent& event)
{
    if (!_host.takesInput()) {
        abandon();
        return;
    }
    const State state = std::exchange(_state, State::Idle);
    ITool* tool = std::exchange(_tool, nullptr);
    _pointerWatch.stop();
    if (state != State::Tracking && state != State::WaitingForRelease)
        return;
    tool->release(_context, toolInput(event).value_or(_lastInput));
    Q_ASSERT(!_context.rasterEdit().isOpen());
}

void ToolLoop::abandon()
{
    const State state = std::exchange(_state, State::Idle);
    ITool* tool = std::exchange(_tool, nullptr);
    _pointerWatch.stop();
    if (state == State::Idle)
        return;
    if (tool)
        tool->abandon(_context);
    _context.rasterEdit().abandon();
}

// --- Watching the pointer anywhere on the screen --------------------------------------------

void ToolLoop::watchPointer()
{
    _pointerWatch.start(
        _layers.canvas.stage(), [this](const stage::PointerEvent& event) { moved(event); },
        [this](const stage::PointerEvent& event) { release(event); },
        // A second finger means a pinch, never part of the stroke: it is dropped at once.
        [this](const stage::PointerEvent&) { abandon(); });
}

// --- Layers ---------------------------------------------------------------------------------

void ToolLoop::placeDrawingLayer(bool onTop)
{
    _drawingLayerOnTop = onTop;
    stage::Node& container = _layers.container;
    // Index 2 lies just above the raster with an underlay, else above the overlay (or above
    // the objects without one): a raster stroke in progress shows over the line art until it
    // is committed under it.
    container.setChildIndex(&_layers.drawingLayer, onTop ? container.numChildren() - 1 : 2);
}

void ToolLoop::restoreDrawingLayerPlace()
{
    if (_drawingLayerOnTop)
        placeDrawingLayer(*_drawingLayerOnTop);
}

} // namespace scrivel
