// The drawing surface of the colouring screen: one raster image (brush, eraser, fill and raster
// figures end up there), a vector layer for the stroke in progress, an optional picture under
// and over the raster, and a layer of movable drawn objects kept by its own object manager. It
// shows a zoomable, pannable window of fixed size onto that content and turns pointer and key
// input into work of the active tool. The colouring screen owns the canvas and the tools; the
// canvas owns its image, its layers, its objects and its manager.
//
// Pointer input goes through the canvas's ToolLoop (the flow of a gesture is drawn there), and
// every change of the raster layer is a RasterEdit transaction that ends in one history
// snapshot or in nothing at all.
#pragma once

#include "scrivel/CanvasHistory.h"
#include "scrivel/ObjectNudger.h"
#include "scrivel/RasterEdit.h"
#include "scrivel/StageKeyWatch.h"
#include "scrivel/ToolLoop.h"
#include "scrivel/events/CanvasEvent.h"
#include "scrivel/events/ScrivelObjectEvent.h"
#include "scrivel/managers/ScrivelObjectManager.h"
#include "stage/display/Bitmap.h"
#include "stage/display/Node.h"

#include <QLatin1StringView>
#include <memory>
#include <optional>

namespace scrivel {

class BrushTool;
class ITool;
class ScrivelObject;

// The canvas is its history's host, its tool loop's host and the tools' context: private bases,
// so that only its own history, loop and the tools that loop drives reach it through them.
class ScrivelCanvas : public stage::Node,
                      private CanvasHistory::Host,
                      private ToolLoop::Host,
                      private ToolContext {
    Q_OBJECT
public:
    static constexpr QLatin1StringView HISTORY_LENGTH_CHANGE {"historyLengthChange"};
    static constexpr int OBJECT_NUDGE_AMOUNT = ObjectNudger::OBJECT_NUDGE_AMOUNT;
    static constexpr int OBJECT_SHIFT_NUDGE_AMOUNT = ObjectNudger::OBJECT_SHIFT_NUDGE_AMOUNT;
    static constexpr int NUDGE_DELAY_MS = ObjectNudger::NUDGE_DELAY_MS;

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
    double zoom() const override { return _zoom; }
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
    ITool* activeTool() const override { return _activeTool; }
    // An object-layer tool lets the objects take pointer input (and is told it was chosen:
    // the selection tool ends every edit); a drawing-layer tool, or none, shuts them off and
    // deselects them. Another tool ends a running gesture without its work.
    void setActiveTool(ITool* tool);
    // Pan mode: a press pans instead of drawing. Turning it on deselects every object.
    bool mouseDrag() const override { return _mouseDrag; }
    void setMouseDrag(bool on);
    // While false the canvas takes no pointer input and its shortcuts do nothing. Disabling
    // ends a running gesture without its work (what it wrote into the raster is taken back)
    // and stops the arrow keys' nudging.
    bool canvasEnabled() const { return _canvasEnabled; }
    void setCanvasEnabled(bool enabled);

    // Replace the picture over or under the raster layer (none removes it). The overlay goes
    // right under object_layer, the underlay to the bottom; drawing_layer stays where the last
    // press put it.
    void setOverlay(std::unique_ptr<stage::Node> overlay);
    void setUnderlay(std::unique_ptr<stage::Node> underlay);

    ScrivelObjectManager& objectManager() override { return *_objectManager; }

    // --- Pointer --------------------------------------------------------------------------
    enum class PointerPhase { Press, Release };
    // Hands a press on the canvas, or the release that ends its gesture, to the tool loop. The
    // constructor attaches it to the canvas's presses; a host detaches it to make presses draw
    // nothing for a while, and attaches it again.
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

    // --- A kept picture coloured on (ScrivelCanvasRestore.cpp) ----------------------------
    // Whether `xml` can be read as object data of `format`: well-formed XML, for "degrafa".
    static bool isObjectData(const QString& xml, const QString& format);
    // Shows `raster` (at the top left, cut or bordered with transparent white to the canvas's
    // size) and the objects of the "degrafa" document `objectData` in place of everything,
    // and makes that the history's only snapshot, so that undo never goes past it. A document
    // that is not object data changes nothing and gives false.
    bool restorePicture(const stage::Image& raster, const QString& objectData);

    // --- Fill, colour sampling and flattening (ScrivelCanvasFill.cpp) ----------------------
    // Each operation that writes the raster first ends a gesture that is writing into it, and
    // so do undo and redo.
    // Fills the region around `point` in the raster layer (see CanvasFill.h); with
    // `useEntireCanvas` the flattened picture bounds it. A press on the shown overlay's line
    // art fills beside it (see OutlineSeed.h). Writes a snapshot unless the point lies outside
    // the canvas or deep inside the line art.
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
    const stage::Node& objectLayer() const override { return *_objectLayer; }
    stage::Node* overlay() const { return _overlay; }
    stage::Node* underlay() const { return _underlay; }

signals:
    void canvasEvent(const scrivel::CanvasEvent& event);
    // A copy of every object notification of the manager, which passes on its objects' own.
    void scrivelObjectEvent(const scrivel::ScrivelObjectEvent& event);
    // After every history write or clear.
    void historyLengthChange();

private:
    // Core (ScrivelCanvas.cpp).
    void computeZoomLimits();
    void resizeRaster();
    void clampCanvasPos();
    QSizeF shownSize() const;
    void sendCanvasEvent(QLatin1StringView type);
    // The raster transaction, for an operation: a gesture that holds it ends first.
    RasterEdit& operationEdit();

    // The tool loop's host (ScrivelCanvasPointer.cpp).
    bool takesInput() const override;
    // The pan notifier: moves the container to `wanted` (canvas-node coordinates), kept so
    // that the window stays covered, and sends CanvasEvent "drag".
    void dragEventUpdater(const QPointF& wanted) override;

    // The tools' context (ScrivelCanvasPointer.cpp).
    stage::Node& surface() override { return *_drawingLayer; }
    RasterEdit& rasterEdit() override { return *_rasterEdit; }
    QList<ScrivelObject*> objectsAt(const QPointF& point) const override;
    ScrivelObject* addObject(std::unique_ptr<ScrivelObject> object) override;
    void eraseObjectsAt(const QPointF& point) override;
    // The fill as a tool's press makes it (ScrivelCanvasFill.cpp).
    void fillAt(const QPointF& point, stage::Argb color, bool useEntireCanvas, bool useAdvancedFill,
        int smoothStrength) override;

    // Fill (ScrivelCanvasFill.cpp). An operation ends a gesture that holds the raster before
    // it writes; a tool's press comes while none does.
    enum class FillBy { Operation, Press };
    void fillRaster(const QPointF& point, stage::Argb color, bool useEntireCanvas,
        bool useAdvancedFill, int smoothStrength, FillBy by);

    // Keyboard (ScrivelCanvasKeyboard.cpp).
    void keyboardShortcutHandler(const stage::KeyEvent& event, bool pressed);
    // Delete released: the selected objects not being edited go.
    void deleteByKey();

    // History (ScrivelCanvasHistory.cpp).
    void initHistory(unsigned levels);
    std::unique_ptr<CanvasHistoryPoint> takeSnapshot(const stage::Image& raster,
        const CanvasHistoryPoint* previous, const std::optional<QRect>& changed) override;
    QString showSnapshot(const CanvasHistoryPoint& snapshot) override;
    QString objectData() const override;
    void historyLengthChanged() override;

    unsigned _canvasWidth;
    unsigned _canvasHeight;
    double _zoom = 1;
    double _minZoom = 1;
    double _maxZoom = 1;
    bool _canvasEnabled = true;
    bool _mouseDrag = false;
    ITool* _activeTool = nullptr;
    std::unique_ptr<BrushTool> _defaultBrush;
    CanvasHistory _history {*this};

    // Layers, owned by the tree below the canvas.
    stage::Node* _container = nullptr;
    stage::Bitmap* _rasterLayer = nullptr;
    stage::Node* _drawingLayer = nullptr;
    stage::Node* _objectLayer = nullptr;
    stage::Node* _overlay = nullptr;
    stage::Node* _underlay = nullptr;
    std::unique_ptr<ScrivelObjectManager> _objectManager;
    std::unique_ptr<RasterEdit> _rasterEdit;
    std::unique_ptr<ToolLoop> _toolLoop;
    QMetaObject::Connection _pressConnection;

    std::unique_ptr<ObjectNudger> _nudger;
    StageKeyWatch _keyWatch {[this](const stage::KeyEvent& event, bool pressed) {
        keyboardShortcutHandler(event, pressed);
    }};
};

} // namespace scrivel
