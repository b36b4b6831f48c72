// The canvas's pointer state machine: it turns the presses, moves and releases that reach the
// canvas into pans and into the gestures of the active tool, whose hooks do the tool's own
// work through the tools' context. The canvas owns its one loop and calls it from its pointer
// entry points; the loop sees the canvas only as its Host and as the tools' context, and never
// calls back into the canvas's entry points: a press, move or release goes on down to the
// tool, its raster edit and the history.
//
// The flow of a gesture (every state ends with the release, wherever on the screen, or with
// abandon(); every point handed on is in canvas pixels, the container's coordinates):
//
//   press ─┬─ pan mode ───────────── Panning: the container follows the pointer, each move
//          │                         runs the host's dragEventUpdater; the release ends it
//          └─ tool.press() ─┬─ None ─────────── stays Idle (the bucket's fill, a new text)
//                           ├─ AwaitRelease ─── WaitingForRelease: the release calls
//                           │                   tool.release() (a press on an object)
//                           └─ Track ────────── Tracking: every move calls tool.move() (a
//                                               stroke piece, the rubber band, a drag); the
//                                               release calls tool.release(), which commits
//
//   abandon() (the canvas is disabled, the tool changes, an operation needs the raster, a
//   release comes while the host takes no input, a second finger comes down anywhere on the
//   stage) ── tool.abandon(), the raster edit abandoned, back to Idle: what the gesture
//   showed or wrote is taken back and nothing is committed.
//
// Before tool.press() the loop puts drawing_layer in its place: on top for an object-layer
// tool, else just above the raster (with an underlay) or above the overlay. Presses while the
// host takes no input or a gesture runs are ignored, and so is a pointer event at a point that
// is not finite.
#pragma once

#include "scrivel/tools/ITool.h"
#include "scrivel/tools/ToolContext.h"
#include "stage/display/InputEvents.h"
#include "stage/display/PointerWatch.h"

#include <optional>

namespace scrivel {

class ToolLoop final {
public:
    // What the loop asks of the canvas it drives.
    class Host {
    public:
        // Whether pointer input is taken now: the canvas is enabled, and a tool or the pan
        // mode is there to take it.
        virtual bool takesInput() const = 0;
        // The tool a press goes to, or none.
        virtual ITool* activeTool() const = 0;
        // Pan mode: a press pans instead of drawing.
        virtual bool mouseDrag() const = 0;
        // The pan notifier, at every move of a pan: moves the container to `wanted` (in the
        // canvas node's coordinates), kept so that the window stays covered, and tells of it.
        virtual void dragEventUpdater(const QPointF& wanted) = 0;

    protected:
        ~Host() = default;
    };

    // The nodes a gesture works with: the canvas that takes the presses, the container whose
    // coordinates are canvas pixels, and the drawing layer that moves within it at a press.
    struct Layers {
        stage::Node& canvas;
        stage::Node& container;
        stage::Node& drawingLayer;
    };

    ToolLoop(Host& host, ToolContext& context, Layers layers);
    ToolLoop(const ToolLoop&) = delete;
    ToolLoop& operator=(const ToolLoop&) = delete;

    void press(const stage::PointerEvent& event);
    // The release that ends the gesture; while the host takes no input it abandons the gesture
    // instead, so that the next press starts afresh.
    void release(const stage::PointerEvent& event);
    // Ends a running gesture without its work; nothing happens while Idle.
    void abandon();
    bool gestureRunning() const { return _state != State::Idle; }
    // Puts drawing_layer back where the last press put it, after the layers changed.
    void restoreDrawingLayerPlace();

private:
    enum class State { Idle, Panning, WaitingForRelease, Tracking };

    void placeDrawingLayer(bool onTop);
    void moved(const stage::PointerEvent& event);
    // The pointer is followed over the whole stage from the press to the release, or until
    // the gesture is abandoned; another pointer coming down abandons it.
    void watchPointer();
    // The event as the tool sees it; none for a point that is not finite.
    std::optional<ToolInput> toolInput(const stage::PointerEvent& event) const;

    Host& _host;
    ToolContext& _context;
    Layers _layers;
    State _state = State::Idle;
    ITool* _tool = nullptr; // the tool that took the press, while a gesture runs
    ToolInput _lastInput;
    QPointF _panOffset; // container position minus pointer position, at the press
    std::optional<bool> _drawingLayerOnTop;
    stage::PointerWatch _pointerWatch;
};

} // namespace scrivel
