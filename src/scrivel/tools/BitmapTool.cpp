/*
 * Carries a stroke from press to release. Each pointer position goes through step(), which has
 * draw() put shapes on the context's surface; release() then composites the surface into the
 * raster or places an object built by makeObject(). The raster edit opened in press() stays open
 * across the steps, and release() or abandon() closes it. _previousPoint links one step to the
 * next, while _commands, _drawingData and the two corners hold the path that figure() measures;
 * endStroke() clears them all, so no stroke starts with another's data.
 */
#include "scrivel/tools/BitmapTool.h"

#include "scrivel/RasterEdit.h"
#include "scrivel/converters/DegrafaConverter.h"
#include "scrivel/display/ScrivelObject.h"
#include "scrivel/managers/ScrivelObjectManager.h"
#include "scrivel/values/LayerType.h"
#include "scrivel/values/ToolMode.h"
#include "scrivel/values/ToolRenderType.h"
#include "stage/display/Graphics.h"
#include "stage/display/RenderToImage.h"
#include "stage/platform/SoundService.h"
#include "stage/time/Clock.h"

#include <algorithm>
#include <cmath>

namespace scrivel {

BitmapTool::BitmapTool(QString renderType, QString mode, bool objectDrawingMode)
    : _renderType(std::move(renderType))
    , _mode(std::move(mode))
    , _objectDrawingMode(objectDrawingMode)
{
}

QString BitmapTool::layerType() const
{
    return _objectDrawingMode ? LayerType::OBJECT_LAYER : LayerType::DRAWING_LAYER;
}

namespace {

bool finite(const QPointF& point)
{
    return std::isfinite(point.x()) && std::isfinite(point.y());
}

} // namespace

void BitmapTool::apply(stage::Node& drawingTarget, const QPointF& point1)
{
    if (finite(point1))
        draw(drawingTarget, point1, {});
}

void BitmapTool::apply(stage::Node& drawingTarget, const QPointF& point1, const QPointF& point2)
{
    if (finite(point1) && finite(point2))
        draw(drawingTarget, point1, point2);
}

// --- The stroke gesture ---------------------------------------------------------------------

ToolGesture BitmapTool::press(ToolContext& context, const ToolInput& input)
{
    stage::SoundService::instance().play(
        _mode == ToolMode::ERASE ? stage::Sound::Eraser : stage::Sound::StrokeStart);
    if (layerType() == LayerType::OBJECT_LAYER)
        context.objectManager().deselectAll();
    // Set before the first step, so a click-drag tool draws between two points from the start: a
    // press at (10, 10) draws from there to itself, and a move to (40, 30) draws from the same
    // (10, 10).
    if (renderType() == ToolRenderType::CLICK_DRAG)
        _previousPoint = input.point;
    // Open before the first step, because an erasing step already writes to the raster.
    context.rasterEdit().open();
    step(context, input.point, input.shift, false);
    return ToolGesture::Track;
}

void BitmapTool::move(ToolContext& context, const ToolInput& input)
{
    step(context, input.point, input.shift, true);
}

void BitmapTool::step(ToolContext& context, const QPointF& point, bool shift, bool realMove)
{
    stage::Node& surface = context.surface();
    QPointF next = point;
    if (renderType() == ToolRenderType::CLICK_DRAG)
        surface.graphics().clear();
    if (!_previousPoint) {
        apply(surface, next);
    } else {
        if (realMove)
            next = constrain(*_previousPoint, next, shift);
        apply(surface, *_previousPoint, next);
    }
    if (renderType() != ToolRenderType::CONTINUOUS)
        return;
    // The next segment starts where this one ended, after any constraint: points (0, 0), (5, 0),
    // (9, 2) give a dot, then (0, 0) to (5, 0), then (5, 0) to (9, 2).
    _previousPoint = next;
    if (mode() == ToolMode::ERASE) {
        // The eraser clears the raster at every step, so that what it takes shows at once.
        compositeSurface(context, false);
        surface.graphics().clear();
        eraseObjects(context, next);
        resetTool();
    }
}

QPointF BitmapTool::constrain(const QPointF&, const QPointF& next, bool)
{
    return next;
}

void BitmapTool::compositeSurface(ToolContext& context, bool last)
{
    const stage::Node& surface = context.surface();
    if (surface.graphics().isEmpty() && surface.numChildren() == 0)
        return;
    // The surface sits in the container's coordinates, which are canvas pixels, so it goes
    // into the raster untransformed; only the pixels it covers are touched.
    const stage::BlendMode blend = ToolMode::blendMode(mode());
    if (last) {
        context.rasterEdit().commit([&surface, blend](stage::Image& raster) {
            return stage::renderInto(raster, surface, QTransform(), blend);
        });
        return;
    }
    // The pixels a step writes over are kept, so that they stay within the area it names.
    const QRect bound = surface.renderedBounds(QTransform()).toAlignedRect().adjusted(-1, -1, 1, 1);
    // `bound` is rounded outward and widened by a pixel on each side: a step covering x from 10.3
    // to 20.6 gives 9 to 22. The same rectangle is named to write() and limits renderInto().
    context.rasterEdit().write(bound, [&surface, blend, &bound](stage::Image& raster) {
        return stage::renderInto(raster, surface, QTransform(), blend, bound);
    });
}

void BitmapTool::release(ToolContext& context, const ToolInput&)
{
    prepareCommit(context);
    RasterEdit& edit = context.rasterEdit();
    if (layerType() == LayerType::OBJECT_LAYER) {
        if (std::unique_ptr<ScrivelObject> made = makeObject()) {
            ScrivelObjectManager& objects = context.objectManager();
            objects.deselectAll();
            ScrivelObject* added = context.addObject(std::move(made));
            objects.setSelection({added});
        }
    } else {
        compositeSurface(context, true);
    }
    // Comes after the object or raster has been made, since it clears the surface and the path
    // they are made from.
    endStroke(context);
    // Still open after a stroke for the object layer, and after one whose surface was empty at the
    // end, as an eraser's is once each step has cleared it.
    if (edit.isOpen())
        edit.commit();
}

void BitmapTool::abandon(ToolContext& context)
{
    // Must precede endStroke(), which discards the saved objects.
    restoreErasedObjects(context);
    endStroke(context);
    context.rasterEdit().abandon();
}

void BitmapTool::eraseObjects(ToolContext& context, const QPointF& point)
{
    // Saved once, just before the first object would be hit, so a stroke that meets no object
    // converts nothing.
    if (!_objectsBeforeErasing && !context.objectsAt(point).isEmpty())
        _objectsBeforeErasing = DegrafaConverter::to(context.objectManager().objectList());
    context.eraseObjectsAt(point);
}

// The objects come back from the document in their old order; only the eraser changed them
// during the stroke, since a drawing-layer tool leaves the objects without input.
void BitmapTool::restoreErasedObjects(ToolContext& context)
{
    if (!_objectsBeforeErasing)
        return;
    ScrivelObjectManager& objects = context.objectManager();
    // objectList() gives a copy, so removing inside the loop does not disturb it. The objects
    // added below are new ones, and pointers kept from before the stroke do not lead to them.
    for (ScrivelObject* object : objects.objectList())
        objects.removeObject(object);
    for (std::unique_ptr<ScrivelObject>& object : DegrafaConverter::from(*_objectsBeforeErasing))
        context.addObject(std::move(object));
}

void BitmapTool::endStroke(ToolContext& context)
{
    _previousPoint.reset();
    _objectsBeforeErasing.reset();
    context.surface().graphics().clear();
    resetTool();
    context.surface().setFilters({});
}

std::unique_ptr<ScrivelObject> BitmapTool::placed(
    std::unique_ptr<ScrivelObject> object, const char* namePrefix, const QPointF& position)
{
    object->setObjectName(
        QString::fromLatin1(namePrefix) + QString::number(stage::Clock::instance().now()));
    object->setPos(position.x(), position.y());
    return object;
}

void BitmapTool::resetTool()
{
    _commands.clear();
    _drawingData.clear();
    // figure() takes set corners to mean that the list is already relative, so they must go
    // together with the path.
    _topLeft.reset();
    _bottomRight.reset();
}

void BitmapTool::addPoint(int command, const QPointF& point)
{
    _commands.push_back(command);
    _drawingData.insert(_drawingData.end(), {point.x(), point.y()});
}

void BitmapTool::addCurve(const QPointF& control, const QPointF& anchor)
{
    _commands.push_back(stage::Graphics::CURVE_TO);
    _drawingData.insert(_drawingData.end(), {control.x(), control.y(), anchor.x(), anchor.y()});
}

// Control points count as well, so the box can be larger than the curve. Points (30, 40) and (10,
// 60) give the corner (10, 40), width 20 and height 20, and the list becomes 20, 0, 0, 20. A
// single point gives a box of zero size. Points must not be added between this call and the next
// reset.
std::optional<BitmapTool::Figure> BitmapTool::figure()
{
    if (_drawingData.size() < 2)
        return std::nullopt;
    // Asked again before the next reset, the list is already relative to the corner found.
    if (_topLeft && _bottomRight)
        return Figure {
            *_topLeft, _bottomRight->x() - _topLeft->x(), _bottomRight->y() - _topLeft->y()};
    for (std::size_t i = 0; i + 1 < _drawingData.size(); i += 2) {
        const QPointF p(_drawingData[i], _drawingData[i + 1]);
        _topLeft = _topLeft
            ? QPointF(std::min(_topLeft->x(), p.x()), std::min(_topLeft->y(), p.y()))
            : p;
        _bottomRight = _bottomRight
            ? QPointF(std::max(_bottomRight->x(), p.x()), std::max(_bottomRight->y(), p.y()))
            : p;
    }
    // The path becomes relative to its top-left corner in the tool's own list, which the
    // definition copies.
    for (std::size_t i = 0; i + 1 < _drawingData.size(); i += 2) {
        _drawingData[i] -= _topLeft->x();
        _drawingData[i + 1] -= _topLeft->y();
    }
    return Figure {*_topLeft, _bottomRight->x() - _topLeft->x(), _bottomRight->y() - _topLeft->y()};
}

} // namespace scrivel
