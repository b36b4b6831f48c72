// The drawing surface of the colouring screen: one raster image (brush, eraser, fill and raster
// figures end up there), a vector layer for the stroke in progress, an optional picture under
// and over the raster, and a layer of movable drawn objects kept by its own object manager. It
// shows a zoomable, pannable window of fixed size onto that content and turns pointer and key
// input into work of the active tool. The colouring screen owns the canvas and the tools; the
// canvas owns its image, its layers, its objects and its manager.
//
// The flow of a gesture (every state ends with the release, wherever on the screen, and goes
// back to Idle; every point handed on is in canvas pixels, the container's coordinates):
//
//   press ─┬─ pan mode ─────────────────────── Panning: the container follows the pointer,
//          │                                   each move sends CanvasEvent "drag"
//          ├─ fill bucket ──────────────────── fill() at the pointer, stays Idle
//          ├─ text tool ────────────────────── new text object, or edit the pressed one
//          ├─ selection tool, empty canvas ─── SelectionRectangle: each move outlines the band;
//          │                                   release selects what lies wholly inside it
//          ├─ selection tool, on an object ─── DraggingObjects (object not in edit mode, no
//          │                                   Shift): each move shifts the selection;
//          │                                   otherwise WaitingForRelease
//          └─ continuous / click-drag tool ─── Stroke: one step at once, then one per move
//                                              (click-drag tools redraw from the anchor, with
//                                              Shift constraints; the eraser erases at every
//                                              step); release commits: a new object for an
//                                              object-layer tool, else drawing_layer
//                                              composited into the raster with the tool's
//                                              mode; then drawing_layer is cleared and a
//                                              history snapshot is written.
//
// Only the erasing tool writes into the raster image before the release; every other stroke
// lives as vectors on drawing_layer until then, and only the area it touched is repainted.
#pragma once

#include "scrivel/CanvasHistory.h"
#include "scrivel/events/CanvasEvent.h"
#include "scrivel/events/ScrivelObjectEvent.h"
#include "scrivel/managers/ScrivelObjectManager.h"
#include "stage/display/Bitmap.h"
#include "stage/display/Node.h"
#include "stage/time/Clock.h"

#include <QLatin1StringView>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

namespace stage {
class Stage;
}

namespace scrivel {

class BitmapTool;
class BrushTool;
class ITool;
class ScrivelObject;
class TextObject;

class ScrivelCanvas : public stage::Node, private CanvasHistory::Host {
    Q_OBJECT
public:
    static constexpr QLatin1StringView HISTORY_LENGTH_CHANGE {"historyLengthChange"};
    static constexpr int OBJECT_NUDGE_AMOUNT = 1;
    static constexpr int OBJECT_SHIFT_NUDGE_AMOUNT = 5;
    // Arrow keys held longer than this nudge at every frame.
    static constexpr int NUDGE_DELAY_MS = 500;

    // The overlay lies over the raster layer (the page's line art), the underlay under it.
    explicit ScrivelCanvas(unsigned canvasWidth = 100, unsigned canvasHeight = 100,
        unsigned numberHistoryLevels = 0, std::unique_ptr<stage::Node> overlay = nullptr,
        std::unique_ptr<stage::Node> underlay = nullptr);
    ~ScrivelCanvas() override;

    // --- Size, zoom and pan ---------------------------------------------------------------
    unsigned canvasWidth() const { return _canvasWidth; }
    unsigned canvasHeight() const { return _canvasHeight; }
    // Resizes the raster layer, keeping its top-left pixels; zoom and pan stay.
    void setCanvasWidth(unsigned width);
    void setCanvasHeight(unsigned height);
    double zoom() const { return _zoom; }
    // Keeps the pixel in the middle of the window there; a value outside the limits is
    // ignored. Sends CanvasEvent "zoom", also when the value is the one already set.
    void setZoom(double zoom);
    double minZoom() const { return _minZoom; }
    double maxZoom() const { return _maxZoom; }
    // The part of the canvas, in canvas pixels, that the window shows.
    QRectF getViewableRect() const;
    // Moves the container to `pos` (window coordinates), kept so that the window stays
    // covered. Sends nothing.
    void setCanvasPos(const QPointF& pos);

    // --- Tools and modes ------------------------------------------------------------------
    // The tool that receives the pointer input; not owned (the default brush excepted).
    ITool* activeTool() const { return _activeTool; }
    // An object-layer tool lets the objects take pointer input (choosing the selection tool
    // ends every edit); a drawing-layer tool, or none, shuts them off and deselects them.
    void setActiveTool(ITool* tool);
    // Pan mode: a press pans instead of drawing. Turning it on deselects every object.
    bool mouseDrag() const { return _mouseDrag; }
    void setMouseDrag(bool on);
    // While false the canvas takes no pointer input and its shortcuts do nothing.
    bool canvasEnabled() const { return _canvasEnabled; }
    void setCanvasEnabled(bool enabled);

    // Replace the picture over or under the raster layer (none removes it).
    void setOverlay(std::unique_ptr<stage::Node> overlay);
    void setUnderlay(std::unique_ptr<stage::Node> underlay);

    ScrivelObjectManager& objectManager() { return *_objectManager; }

    // --- Pointer --------------------------------------------------------------------------
    enum class PointerPhase { Press, Release };
    // Handles a press on the canvas and the release that ends its gesture. The constructor
    // attaches it to the canvas's presses; a host detaches it to make presses draw nothing
    // for a while, and attaches it again.
    void mouseHandler(const stage::PointerEvent& event, PointerPhase phase = PointerPhase::Press);
    void setMouseHandlerAttached(bool attached);

    // The objects whose drawn shape covers `point` (canvas pixels), bottom first.
    QList<ScrivelObject*> getScrivelObjectsAtPoint(const QPointF& point) const;
    // Selects the objects under `point` and deletes those not being edited.
    void eraseObjectsAtPoint(const QPointF& point);

    // --- Object data ("degrafa" documents) ------------------------------------------------
    // Adds the objects that the document describes on top, then deselects all. Another format
    // adds nothing.
    void setObjectData(const QString& xml, const QString& format);
    // All objects, bottom first; none for a format other than "degrafa".
    std::optional<QString> getObjectData(const QString& format) const;
    std::optional<QString> getSelectedObjectData(const QString& format) const;

    // --- History (ScrivelCanvasHistory.cpp) ------------------------------------------------
    // Undo and redo; nothing happens at either end. Neither sends "historyLengthChange".
    void prevHistory();
    void nextHistory();
    // Drops every snapshot; resetHistory() then keeps one of the present canvas.
    void clearHistory();
    void resetHistory();
    unsigned historyLength() const;
    unsigned maxHistoryLength() const;
    unsigned historyPosition() const;
    // Bytes of image data the snapshots hold together.
    std::size_t historyImageBytes() const;

    // --- Fill, colour sampling and flattening (ScrivelCanvasFill.cpp) ----------------------
    // Fills the region around `point` in the raster layer (see CanvasFill.h); with
    // `useEntireCanvas` the flattened picture bounds it. Writes a snapshot unless the point
    // lies outside the canvas.
    void fill(const QPointF& point, stage::Argb color, bool useEntireCanvas = false,
        bool useAdvancedFill = true, int smoothStrength = 8);
    // The pixel's ARGB value, of the flattened picture with `useEntireCanvas`; 0 outside.
    stage::Argb getColorAtPoint(const QPointF& point, bool useEntireCanvas = false);
    // Empties the raster layer and deletes every object not being edited; writes a snapshot.
    void clearCanvas();
    // The canvas flattened into a new image of its size, owned by the caller. Deselects all.
    stage::Image drawing(bool transparentBg = false, bool includeOverlay = true,
        bool includeUnderlay = true, bool includeObjectLayer = true);
    // Renders a picture into the raster layer at its own coordinates, blended normally, and
    // writes a snapshot; a null node or image is ignored.
    void drawToCanvas(const stage::Node* asset);
    void drawToCanvas(const stage::Image& asset);

    // --- Layers ---------------------------------------------------------------------------
    // Everything the window shows; zoom scales it and pan moves it.
    stage::Node& container() { return *_container; }
    // The raster layer: write into rasterLayer().image() and report the area written with
    // imageChanged().
    stage::Bitmap& rasterLayer() { return *_rasterLayer; }
    const stage::Bitmap& rasterLayer() const { return *_rasterLayer; }
    stage::Node& drawingLayer() { return *_drawingLayer; }
    stage::Node& objectLayer() { return *_objectLayer; }
    const stage::Node& objectLayer() const { return *_objectLayer; }
    stage::Node* overlay() const { return _overlay; }
    stage::Node* underlay() const { return _underlay; }

signals:
    void canvasEvent(const scrivel::CanvasEvent& event);
    // A copy of every object notification of the manager, which passes on its objects' own.
    void scrivelObjectEvent(const scrivel::ScrivelObjectEvent& event);
    // After every history write or clear.
    void historyLengthChange();

private:
    enum class PointerState {
        Idle,
        Panning,
        SelectionRectangle,
        DraggingObjects,
        Stroke,
        WaitingForRelease,
    };

    // Core (ScrivelCanvas.cpp).
    void computeZoomLimits();
    void resizeRaster();
    void clampCanvasPos();
    QSizeF shownSize() const;
    void sendCanvasEvent(QLatin1StringView type);

    // Pointer (ScrivelCanvasPointer.cpp).
    void pressHandler(const stage::PointerEvent& event);
    void releaseHandler(const stage::PointerEvent& event);
    void pressSingleClick(const stage::PointerEvent& event, const QPointF& point);
    void pressTextTool(
        const QList<ScrivelObject*>& under, const stage::PointerEvent& event, const QPointF& point);
    // The text object that a press with the text tool landed on, or null for another object.
    TextObject* pressedText(
        const stage::PointerEvent& event, const QList<ScrivelObject*>& under) const;
    void pressSelectionTool(const QList<ScrivelObject*>& under, bool shift, const QPointF& point);
    void startPan(const stage::PointerEvent& event);
    void placeDrawingLayer(bool onTop);
    // The move step: outlines the band or draws the stroke up to `point`.
    void draw(const QPointF& point, bool shift, bool realMove);
    void strokeMoveHandler(const stage::PointerEvent& event);
    void outlineSelection();
    QPointF constrainLine(const QPointF& anchor, const QPointF& next) const;
    void constrainShape(BitmapTool& tool, bool shift);
    void eraseStep(BitmapTool& tool, const QPointF& point);
    void commitStroke(BitmapTool& tool);
    // Ends a gesture without its work: the preview goes, nothing is committed.
    void abandonGesture();
    void commitObject(BitmapTool& tool);
    // Puts a new object from a stroke on top, registered and as the only one selected.
    void addNewObject(
        std::unique_ptr<ScrivelObject> object, const QString& name, const QPointF& position);
    // Composites drawing_layer into the raster with `mode`, over only what it covers.
    void compositeDrawingLayer(const QString& mode);
    void moveObjectHandler(const stage::PointerEvent& event);
    void dragEventUpdater(const stage::PointerEvent& event);
    void watchMoves(void (ScrivelCanvas::*handler)(const stage::PointerEvent&));
    void watchRelease();
    void stopWatching();
    QPointF canvasPoint(const stage::PointerEvent& event) const;

    // Keyboard (ScrivelCanvasKeyboard.cpp).
    void startKeyboard();
    void followKeySource();
    void keyboardShortcutHandler(const stage::KeyEvent& event, bool pressed);
    void nudge();
    void stopNudging();

    // History (ScrivelCanvasHistory.cpp).
    void initHistory(unsigned levels);
    void writeToHistory();
    void restoreFromHistory();
    std::unique_ptr<CanvasHistoryPoint> takeSnapshot(const CanvasHistoryPoint* previous) override;
    void showSnapshot(const CanvasHistoryPoint& snapshot) override;
    void historyLengthChanged() override;
    // Every write into the raster layer goes through here: `write` writes into the image and
    // returns the rectangle it wrote, which the screen and the history's tracking then learn.
    void writeRaster(const std::function<QRect(stage::Image&)>& write);

    unsigned _canvasWidth;
    unsigned _canvasHeight;
    double _zoom = 1;
    double _minZoom = 1;
    double _maxZoom = 1;
    bool _canvasEnabled = true;
    bool _mouseDrag = false;
    ITool* _activeTool = nullptr;
    std::unique_ptr<BrushTool> _defaultBrush;
    bool _toolAssigned = false;
    CanvasHistory _history {*this};

    // Layers, owned by the tree below the canvas.
    stage::Node* _container = nullptr;
    stage::Bitmap* _rasterLayer = nullptr;
    stage::Node* _drawingLayer = nullptr;
    stage::Node* _objectLayer = nullptr;
    stage::Node* _overlay = nullptr;
    stage::Node* _underlay = nullptr;
    std::unique_ptr<ScrivelObjectManager> _objectManager;

    // Pointer state.
    PointerState _pointerState = PointerState::Idle;
    std::optional<QPointF> _previousPoint;
    bool _shapeConstrainedByShift = false;
    QPointF _lastPointerPosition;
    QPointF _panOffset; // container position minus pointer position, at the press
    QPointer<stage::Stage> _watchedStage;
    QMetaObject::Connection _pressConnection;
    QMetaObject::Connection _moveWatch;
    QMetaObject::Connection _releaseWatch;

    // Keyboard and nudge state.
    bool _leftDown = false;
    bool _upDown = false;
    bool _rightDown = false;
    bool _downDown = false;
    bool _shiftDown = false;
    bool _nudging = false;
    stage::Clock::Handle _nudgeTimer = 0;
    QPointer<stage::Clock> _nudgeClock;
    QMetaObject::Connection _frameNudges;
    QPointer<stage::Stage> _keyStage;
    QPointer<stage::Node> _keySource;
    QMetaObject::Connection _keyPressWatch;
    QMetaObject::Connection _keyReleaseWatch;
};

} // namespace scrivel
