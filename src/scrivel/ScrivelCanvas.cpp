// Construction, layers, size, zoom and pan and tool assignment.
#include "scrivel/ScrivelCanvas.h"

#include "scrivel/tools/BrushTool.h"
#include "scrivel/values/BrushType.h"
#include "scrivel/values/LayerType.h"

#include <algorithm>
#include <cmath>

namespace scrivel {

namespace {

// The raster layer keeps at least one pixel each way, whatever size the canvas is given.
stage::Image blankRaster(unsigned width, unsigned height)
{
    return stage::Image(
        static_cast<int>(std::max(width, 1u)), static_cast<int>(std::max(height, 1u)), 0x00FFFFFF);
}

std::unique_ptr<stage::Node> namedNode(const char* name)
{
    auto node = std::make_unique<stage::Node>();
    node->setObjectName(QString::fromLatin1(name));
    return node;
}

} // namespace

ScrivelCanvas::ScrivelCanvas(unsigned canvasWidth, unsigned canvasHeight,
    unsigned numberHistoryLevels, std::unique_ptr<stage::Node> overlay,
    std::unique_ptr<stage::Node> underlay)
    : _canvasWidth(canvasWidth)
    , _canvasHeight(canvasHeight)
{
    computeZoomLimits();
    // The default tool is given without the assignment rules, so the objects still take
    // pointer input until a tool is chosen.
    _defaultBrush = std::make_unique<BrushTool>(16, 0x000000, 1, 0, BrushType::DIAMOND);
    _activeTool = _defaultBrush.get();

    auto drawingLayer = namedNode("drawing_layer");
    auto objectLayer = namedNode("object_layer");
    auto container = namedNode("container");
    auto raster = std::make_unique<stage::Bitmap>(blankRaster(canvasWidth, canvasHeight), false);

    _container = addChild(std::move(container));
    _rasterLayer = _container->addChild(std::move(raster));
    _drawingLayer = _container->addChild(std::move(drawingLayer));
    _overlay = _container->addChild(std::move(overlay));
    _underlay = _container->addChildAt(std::move(underlay), 0);
    _objectLayer = _container->addChild(std::move(objectLayer));

    // The manager tells of its objects' edits too, and removes what it deletes itself.
    _objectManager = std::make_unique<ScrivelObjectManager>(*_objectLayer);
    connect(_objectManager.get(), &ScrivelObjectManager::scrivelObjectEvent, this,
        &ScrivelCanvas::scrivelObjectEvent);

    _rasterEdit = std::make_unique<RasterEdit>(*_rasterLayer, _history);
    // The loop's two views of the canvas are private bases, reached here.
    ToolLoop::Host& loopHost = *this;
    ToolContext& toolContext = *this;
    _toolLoop = std::make_unique<ToolLoop>(loopHost, toolContext,
        ToolLoop::Layers {
            .canvas = *this, .container = *_container, .drawingLayer = *_drawingLayer});
    setMouseHandlerAttached(true);
    _nudger = std::make_unique<ObjectNudger>(*_objectManager);
    // The nudges of one burst are one move, for the history.
    connect(_nudger.get(), &ObjectNudger::burstEnded, _objectManager.get(),
        &ScrivelObjectManager::finishMove);
    connect(this, &Node::addedToStage, this, [this] { _keyWatch.start(stage()); });

    setClipRect(QRectF(0, 0, canvasWidth, canvasHeight));
    initHistory(numberHistoryLevels);
}

ScrivelCanvas::~ScrivelCanvas()
{
    _toolLoop.reset();
    _nudger.reset();
    // The objects go down with the tree after this; nothing of theirs may reach the manager.
    _objectManager.reset();
}

// --- Size -----------------------------------------------------------------------------------

void ScrivelCanvas::computeZoomLimits()
{
    _minZoom = 1;
    _maxZoom
        = std::max(1.0, std::floor(static_cast<double>(std::max(_canvasWidth, _canvasHeight))));
    if (_zoom > _maxZoom)
        setZoom(_maxZoom);
}

void ScrivelCanvas::setCanvasWidth(unsigned width)
{
    _canvasWidth = width;
    computeZoomLimits();
    resizeRaster();
}

void ScrivelCanvas::setCanvasHeight(unsigned height)
{
    _canvasHeight = height;
    computeZoomLimits();
    resizeRaster();
}

void ScrivelCanvas::resizeRaster()
{
    stage::Image resized = blankRaster(_canvasWidth, _canvasHeight);
    const stage::Image& old = _rasterLayer->image();
    resized.copyPixels(old, old.rect(), QPoint(0, 0));
    _rasterLayer->setImage(std::move(resized));
    setClipRect(QRectF(0, 0, _canvasWidth, _canvasHeight));
}

// --- Zoom and pan ---------------------------------------------------------------------------

void ScrivelCanvas::setZoom(double zoom)
{
    if (!(zoom >= _minZoom && zoom <= _maxZoom))
        return;
    const double old = _zoom;
    const QPointF centre((std::abs(_container->x()) + _canvasWidth / 2.0) / old,
        (std::abs(_container->y()) + _canvasHeight / 2.0) / old);
    _zoom = zoom;
    _container->setScale(zoom);
    _container->setPos(
        _canvasWidth / 2.0 - centre.x() * zoom, _canvasHeight / 2.0 - centre.y() * zoom);
    clampCanvasPos();
    sendCanvasEvent(CanvasEvent::ZOOM);
}

QSizeF ScrivelCanvas::shownSize() const
{
    // Everything in the container counts, so that an object or a picture reaching beyond the
    // raster can be panned into view.
    const QRectF content = _container->bounds(this);
    return {std::max(content.width(), _canvasWidth * _zoom),
        std::max(content.height(), _canvasHeight * _zoom)};
}

void ScrivelCanvas::clampCanvasPos()
{
    const QSizeF shown = shownSize();
    double cx = std::min(_container->x(), 0.0);
    double cy = std::min(_container->y(), 0.0);
    if (cx + shown.width() < _canvasWidth)
        cx = _canvasWidth - shown.width();
    if (cy + shown.height() < _canvasHeight)
        cy = _canvasHeight - shown.height();
    _container->setPos(cx, cy);
}

QRectF ScrivelCanvas::getViewableRect() const
{
    return {std::abs(_container->x()) / _zoom, std::abs(_container->y()) / _zoom,
        _canvasWidth / _zoom, _canvasHeight / _zoom};
}

void ScrivelCanvas::setCanvasPos(const QPointF& pos)
{
    _container->setPos(pos.x(), pos.y());
    clampCanvasPos();
}

void ScrivelCanvas::sendCanvasEvent(QLatin1StringView type)
{
    emit canvasEvent(
        CanvasEvent(QString(type), _zoom, _canvasWidth, _canvasHeight, getViewableRect()));
}

// --- Tools and modes ------------------------------------------------------------------------

void ScrivelCanvas::setActiveTool(ITool* tool)
{
    // A gesture belongs to the tool that started it.
    if (tool != _activeTool)
        _toolLoop->abandon();
    _activeTool = tool;
    if (tool && tool->layerType() == LayerType::OBJECT_LAYER) {
        _objectLayer->setMouseChildren(true);
        tool->chosen(*this);
    } else {
        _objectLayer->setMouseChildren(false);
        _objectManager->deselectAll();
    }
}

void ScrivelCanvas::setMouseDrag(bool on)
{
    if (on)
        _objectManager->deselectAll();
    _mouseDrag = on;
}

void ScrivelCanvas::setCanvasEnabled(bool enabled)
{
    _canvasEnabled = enabled;
    setMouseEnabled(enabled);
    setMouseChildren(enabled);
    if (!enabled) {
        // Nothing may go on by itself while the canvas takes no input, and the keys and the
        // pointer that were down then are forgotten.
        _toolLoop->abandon();
        _nudger->releaseAll();
    }
}

void ScrivelCanvas::setOverlay(std::unique_ptr<stage::Node> overlay)
{
    if (_overlay)
        _container->removeChild(_overlay);
    // Always right under the objects, so that the page's outline never covers them.
    _overlay = overlay
        ? _container->addChildAt(std::move(overlay), _container->childIndex(_objectLayer))
        : nullptr;
    _toolLoop->restoreDrawingLayerPlace();
}

void ScrivelCanvas::setUnderlay(std::unique_ptr<stage::Node> underlay)
{
    if (_underlay)
        _container->removeChild(_underlay);
    _underlay = underlay ? _container->addChildAt(std::move(underlay), 0) : nullptr;
    _toolLoop->restoreDrawingLayerPlace();
}

RasterEdit& ScrivelCanvas::operationEdit()
{
    if (_rasterEdit->isOpen())
        _toolLoop->abandon();
    return *_rasterEdit;
}

} // namespace scrivel
