// The canvas's pointer state machine: it turns the presses, moves and releases that reach the
// canvas into pans and into the gestures of the active tool, whose hooks do the tool's own
// work through the context this loop gives them. The canvas owns its one loop and calls it
// from its pointer entry points.
//
// The flow of a gesture (every state ends with the release, wherever on the screen, or with
// abandon(); every point handed on is in canvas pixels, the container's coordinates):
//
//   press ─┬─ pan mode ───────────── Panning: the container follows the pointer, each move
//          │                         sends CanvasEvent "drag"; the release ends it
//          └─ tool.press() ─┬─ None ─────────── stays Idle (the bucket's fill, a new text)
//                           ├─ AwaitRelease ─── WaitingForRelease: the release calls
//                           │                   tool.release() (a press on an object)
//                           └─ Track ────────── Tracking: every move calls tool.move() (a
//                                               stroke piece, the rubber band, a drag); the
//                                               release calls tool.release(), which commits
//
//   abandon() (the canvas is disabled, the tool changes, an operation needs the raster, a
//   release comes while the canvas takes none, a second finger comes down anywhere on the
//   stage) ── tool.abandon(), the raster edit abandoned, back to Idle: what the gesture
//   showed or wrote is taken back and nothing is committed.
//
// Before tool.press() the loop puts drawing_layer in its place: on top for an object-layer
// tool, else just above the raster (with an underlay) or above the overlay. Presses while a
// gesture runs are ignored, and so is a pointer event at a point that is not finite.
#pragma once

#include "scrivel/tools/ITool.h"
#include "scrivel/tools/ToolContext.h"
#include "stage/display/InputEvents.h"
#include "stage/display/PointerWatch.h"

#include <optional>

namespace scrivel {

class ScrivelCanvas;

class ToolLoop final : public ToolContext {
public:
    explicit ToolLoop(ScrivelCanvas& canvas);
    ToolLoop(const ToolLoop&) = delete;
    ToolLoop& operator=(const ToolLoop&) = delete;

    void press(const stage::PointerEvent& event);
    void release(const stage::PointerEvent& event);
    // Ends a running gesture without its work; nothing happens while Idle.
    void abandon();
    bool gestureRunning() const { return _state != State::Idle; }
    // Puts drawing_layer back where the last press put it, after the layers changed.
    void restoreDrawingLayerPlace();

    // ToolContext
    stage::Node& surface() override;
    RasterEdit& rasterEdit() override;
    ScrivelObjectManager& objectManager() override;
    const stage::Node& objectLayer() const override;
    double zoom() const override;
    QList<ScrivelObject*> objectsAt(const QPointF& point) const override;
    ScrivelObject* addObject(std::unique_ptr<ScrivelObject> object) override;
    void eraseObjectsAt(const QPointF& point) override;
    void fill(const QPointF& point, stage::Argb color, bool useEntireCanvas, bool useAdvancedFill,
        int smoothStrength) override;

private:
    enum class State { Idle, Panning, WaitingForRelease, Tracking };

    void placeDrawingLayer(bool onTop);
    void moved(const stage::PointerEvent& event);
    void pan(const stage::PointerEvent& event);
    // The pointer is followed over the whole stage from the press to the release, or until
    // the gesture is abandoned; another pointer coming down abandons it.
    void watchPointer();
    // The event as the tool sees it; none for a point that is not finite.
    std::optional<ToolInput> toolInput(const stage::PointerEvent& event) const;

    ScrivelCanvas& _canvas;
    State _state = State::Idle;
    ITool* _tool = nullptr; // the tool that took the press, while a gesture runs
    ToolInput _lastInput;
    QPointF _panOffset; // container position minus pointer position, at the press
    std::optional<bool> _drawingLayerOnTop;
    stage::PointerWatch _pointerWatch;
};

} // namespace scrivel
