// The pointer state machine: presses, moves and releases turned into pans, rubber-band
// selections, object drags and strokes of the active tool (see the flow in ScrivelCanvas.h).
#include "scrivel/ScrivelCanvas.h"
#include "scrivel/display/BrushObject.h"
#include "scrivel/display/LineObject.h"
#include "scrivel/display/ScrivelObject.h"
#include "scrivel/display/ShapeObject.h"
#include "scrivel/tools/BrushTool.h"
#include "scrivel/tools/FillBucketTool.h"
#include "scrivel/tools/LineTool.h"
#include "scrivel/tools/SelectionTool.h"
#include "scrivel/tools/ShapeTool.h"
#include "scrivel/tools/TextTool.h"
#include "scrivel/values/LayerType.h"
#include "scrivel/values/ShapeType.h"
#include "scrivel/values/ToolMode.h"
#include "scrivel/values/ToolRenderType.h"
#include "stage/display/RenderToImage.h"
#include "stage/display/Stage.h"

#include <QDateTime>
#include <cmath>

namespace scrivel {

namespace {

double signOf(double value)
{
    return value < 0 ? -1 : 1;
}

QString timedName(const char* prefix)
{
    return QString::fromLatin1(prefix) + QString::number(QDateTime::currentMSecsSinceEpoch());
}

} // namespace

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
            abandonGesture();
        return;
    }
    if (phase == PointerPhase::Press)
        pressHandler(event);
    else
        releaseHandler(event);
}

QPointF ScrivelCanvas::canvasPoint(const stage::PointerEvent& event) const
{
    return event.localPos(_container);
}

// --- Watching the pointer anywhere on the screen --------------------------------------------

void ScrivelCanvas::watchMoves(void (ScrivelCanvas::*handler)(const stage::PointerEvent&))
{
    disconnect(_moveWatch);
    if (stage::Stage* on = stage())
        _moveWatch = connect(on, &stage::Stage::pointerMovedAnywhere, this, handler);
}

void ScrivelCanvas::watchRelease()
{
    disconnect(_releaseWatch);
    if (stage::Stage* on = stage()) {
        _releaseWatch = connect(on, &stage::Stage::pointerReleasedAnywhere, this,
            [this](
                const stage::PointerEvent& event) { mouseHandler(event, PointerPhase::Release); });
    }
}

void ScrivelCanvas::stopWatching()
{
    disconnect(_moveWatch);
    disconnect(_releaseWatch);
}

// --- Press ----------------------------------------------------------------------------------

void ScrivelCanvas::pressHandler(const stage::PointerEvent& event)
{
    if (_pointerState != PointerState::Idle)
        return; // a gesture is running; its release comes first
    if (_mouseDrag) {
        startPan(event);
        return;
    }
    const QPointF point = canvasPoint(event);
    ITool& tool = *_activeTool;
    placeDrawingLayer(tool.layerType() == LayerType::OBJECT_LAYER);
    if (tool.renderType() == ToolRenderType::SINGLE_CLICK || dynamic_cast<SelectionTool*>(&tool)) {
        pressSingleClick(event, point);
        return;
    }
    auto* bitmapTool = dynamic_cast<BitmapTool*>(&tool);
    if (!bitmapTool)
        return;
    if (tool.layerType() == LayerType::OBJECT_LAYER)
        _objectManager->deselectAll();
    if (tool.renderType() == ToolRenderType::CLICK_DRAG)
        _previousPoint = point;
    _pointerState = PointerState::Stroke;
    watchMoves(&ScrivelCanvas::strokeMoveHandler);
    draw(point, event.shift, false);
    watchRelease();
}

void ScrivelCanvas::startPan(const stage::PointerEvent& event)
{
    _panOffset = _container->pos() - event.localPos(this);
    _pointerState = PointerState::Panning;
    watchMoves(&ScrivelCanvas::dragEventUpdater);
    watchRelease();
}

void ScrivelCanvas::placeDrawingLayer(bool onTop)
{
    // Index 2 lies just above the raster with an underlay, else above the overlay (or above
    // the objects without one): a raster stroke in progress shows over the line art until it
    // is committed under it.
    _container->setChildIndex(_drawingLayer, onTop ? _container->numChildren() - 1 : 2);
}

void ScrivelCanvas::pressSingleClick(const stage::PointerEvent& event, const QPointF& point)
{
    if (auto* bucket = dynamic_cast<FillBucketTool*>(_activeTool)) {
        fill(point, bucket->fillColor(), bucket->useEntireCanvas(), bucket->useAdvancedFill(),
            bucket->smoothStrength());
        return;
    }
    const QList<ScrivelObject*> under = getScrivelObjectsAtPoint(point);
    if (dynamic_cast<TextTool*>(_activeTool))
        pressTextTool(under, event, point);
    else if (dynamic_cast<SelectionTool*>(_activeTool))
        pressSelectionTool(under, event.shift, point);
    if (!under.isEmpty()) {
        if (_pointerState == PointerState::Idle)
            _pointerState = PointerState::WaitingForRelease;
        watchRelease();
    }
}

void ScrivelCanvas::pressSelectionTool(
    const QList<ScrivelObject*>& under, bool shift, const QPointF& point)
{
    auto& tool = static_cast<SelectionTool&>(*_activeTool);
    if (under.isEmpty()) {
        tool.setStartSelectionPoint(point);
        _pointerState = PointerState::SelectionRectangle;
        watchMoves(&ScrivelCanvas::strokeMoveHandler);
        watchRelease();
        return;
    }
    tool.setStartSelectionPoint(std::nullopt);
    ScrivelObject* top = under.back();
    if (shift) {
        if (top->selected())
            _objectManager->removeFromSelection(top);
        else
            _objectManager->addToSelection(top);
        return;
    }
    if (!top->selected())
        _objectManager->deselectAll();
    _objectManager->addToSelection(top);
    if (!top->editing()) {
        _lastPointerPosition = point;
        _pointerState = PointerState::DraggingObjects;
        watchMoves(&ScrivelCanvas::moveObjectHandler);
    }
}

// --- Moves ----------------------------------------------------------------------------------

void ScrivelCanvas::strokeMoveHandler(const stage::PointerEvent& event)
{
    draw(canvasPoint(event), event.shift, true);
}

void ScrivelCanvas::draw(const QPointF& point, bool shift, bool realMove)
{
    if (_pointerState == PointerState::SelectionRectangle) {
        if (auto* selection = dynamic_cast<SelectionTool*>(_activeTool)) {
            selection->setEndSelectionPoint(point);
            outlineSelection();
        }
        return;
    }
    auto* tool = dynamic_cast<BitmapTool*>(_activeTool);
    if (!tool)
        return;
    const bool continuous = tool->renderType() == ToolRenderType::CONTINUOUS;
    QPointF next = point;
    if (tool->renderType() == ToolRenderType::CLICK_DRAG)
        _drawingLayer->graphics().clear();
    if (!_previousPoint) {
        tool->apply(*_drawingLayer, next);
    } else {
        if (realMove) {
            if (shift && dynamic_cast<LineTool*>(tool))
                next = constrainLine(*_previousPoint, next);
            if (dynamic_cast<ShapeTool*>(tool))
                constrainShape(*tool, shift);
        }
        tool->apply(*_drawingLayer, *_previousPoint, next);
    }
    if (continuous) {
        _previousPoint = next;
        if (tool->mode() == ToolMode::ERASE)
            eraseStep(*tool, next);
    }
}

void ScrivelCanvas::outlineSelection()
{
    stage::Graphics& graphics = _drawingLayer->graphics();
    graphics.clear();
    const auto& rect = static_cast<SelectionTool&>(*_activeTool).selectionRectangle();
    if (!rect)
        return;
    graphics.lineStyle(1, ScrivelObject::SELECTED_COLOR, 1, true, stage::CapsStyle::Square,
        stage::JointStyle::Miter);
    graphics.drawRect(rect->x(), rect->y(), rect->width(), rect->height());
}

QPointF ScrivelCanvas::constrainLine(const QPointF& anchor, const QPointF& next) const
{
    const double dx = next.x() - anchor.x();
    const double dy = next.y() - anchor.y();
    const double ax = std::abs(dx);
    const double ay = std::abs(dy);
    if (ay / 2 < ax && ax < 2 * ay) {
        const double m = std::min(ax, ay);
        return {anchor.x() + signOf(dx) * m, anchor.y() + signOf(dy) * m};
    }
    if (ax < ay)
        return {anchor.x(), next.y()};
    return {next.x(), anchor.y()};
}

void ScrivelCanvas::constrainShape(BitmapTool& tool, bool shift)
{
    // The switch is made on the tool itself, so it lasts until a move without Shift.
    if (shift) {
        if (tool.type() == ShapeType::OVAL)
            tool.setType(ShapeType::CIRCLE);
        else if (tool.type() == ShapeType::RECTANGLE)
            tool.setType(ShapeType::SQUARE);
        _shapeConstrainedByShift = true;
    } else if (_shapeConstrainedByShift) {
        _shapeConstrainedByShift = false;
        if (tool.type() == ShapeType::CIRCLE)
            tool.setType(ShapeType::OVAL);
        else if (tool.type() == ShapeType::SQUARE)
            tool.setType(ShapeType::RECTANGLE);
    }
}

void ScrivelCanvas::eraseStep(BitmapTool& tool, const QPointF& point)
{
    compositeDrawingLayer(tool.mode());
    _drawingLayer->graphics().clear();
    eraseObjectsAtPoint(point);
    tool.resetTool();
}

void ScrivelCanvas::compositeDrawingLayer(const QString& mode)
{
    if (_drawingLayer->graphics().isEmpty() && _drawingLayer->numChildren() == 0)
        return;
    // The drawing layer sits in the container's coordinates, which are canvas pixels, so it
    // goes into the raster untransformed; only the pixels it covers are touched.
    writeRaster([&](stage::Image& raster) {
        return stage::renderInto(raster, *_drawingLayer, QTransform(), ToolMode::blendMode(mode));
    });
}

void ScrivelCanvas::moveObjectHandler(const stage::PointerEvent& event)
{
    const QPointF point = canvasPoint(event);
    const QPointF step = point - _lastPointerPosition;
    _objectManager->moveSelectedObjects(step.x(), step.y());
    _lastPointerPosition = point;
}

void ScrivelCanvas::dragEventUpdater(const stage::PointerEvent& event)
{
    const QSizeF shown = shownSize();
    const QPointF wanted = event.localPos(this) + _panOffset;
    const double minX = -(shown.width() - _canvasWidth);
    const double minY = -(shown.height() - _canvasHeight);
    _container->setPos(std::clamp(wanted.x(), std::min(minX, 0.0), 0.0),
        std::clamp(wanted.y(), std::min(minY, 0.0), 0.0));
    sendCanvasEvent(CanvasEvent::DRAG);
}

// --- Release --------------------------------------------------------------------------------

void ScrivelCanvas::releaseHandler(const stage::PointerEvent& event)
{
    const PointerState state = _pointerState;
    _pointerState = PointerState::Idle;
    stopWatching();
    if (state == PointerState::SelectionRectangle) {
        _drawingLayer->graphics().clear();
        if (auto* selection = dynamic_cast<SelectionTool*>(_activeTool)) {
            selection->setEndSelectionPoint(canvasPoint(event));
            if (const auto& rect = selection->selectionRectangle())
                _objectManager->setSelectionByRectangle(*rect);
        }
    } else if (state == PointerState::Stroke) {
        if (auto* tool = dynamic_cast<BitmapTool*>(_activeTool))
            commitStroke(*tool);
        _previousPoint.reset();
    }
}

void ScrivelCanvas::abandonGesture()
{
    stopWatching();
    _pointerState = PointerState::Idle;
    _previousPoint.reset();
    _drawingLayer->graphics().clear();
    _drawingLayer->setFilters({});
}

void ScrivelCanvas::commitStroke(BitmapTool& tool)
{
    if (!_drawingLayer->filters().empty()) {
        const auto* brush = dynamic_cast<BrushTool*>(&tool);
        const double blur = brush ? brush->blur() / _zoom : 0;
        _drawingLayer->setFilters({stage::BlurFilter {blur, blur, 2}});
    }
    if (tool.layerType() == LayerType::OBJECT_LAYER)
        commitObject(tool);
    else
        compositeDrawingLayer(tool.mode());
    _drawingLayer->graphics().clear();
    tool.resetTool();
    _drawingLayer->setFilters({});
    writeToHistory();
}

void ScrivelCanvas::commitObject(BitmapTool& tool)
{
    if (auto* brush = dynamic_cast<BrushTool*>(&tool)) {
        if (auto definition = brush->getBrushDefinition()) {
            const QPointF at = definition->position();
            addNewObject(std::make_unique<BrushObject>(definition), timedName("brush_object_"), at);
        }
    } else if (auto* shape = dynamic_cast<ShapeTool*>(&tool)) {
        if (auto definition = shape->getShapeDefinition()) {
            const QPointF at = definition->position();
            addNewObject(std::make_unique<ShapeObject>(definition), timedName("shape_object_"), at);
        }
    } else if (auto* line = dynamic_cast<LineTool*>(&tool)) {
        if (auto definition = line->getLineDefinition()) {
            const QPointF at = definition->position();
            addNewObject(std::make_unique<LineObject>(definition), timedName("line_object_"), at);
        }
    }
}

void ScrivelCanvas::addNewObject(
    std::unique_ptr<ScrivelObject> object, const QString& name, const QPointF& position)
{
    object->setObjectName(name);
    object->setPos(position.x(), position.y());
    ScrivelObject* added = _objectManager->add(std::move(object));
    _objectManager->deselectAll();
    _objectManager->setSelection({added});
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
