// The canvas's fill, colour sampling, clearing, drawing into the raster layer and flattening:
// the algorithms live in CanvasFill and CanvasFlatten; here they meet the canvas's layers, its
// object manager and its history.
#include "scrivel/CanvasFill.h"
#include "scrivel/CanvasFlatten.h"
#include "scrivel/ScrivelCanvas.h"
#include "stage/display/RenderToImage.h"

namespace scrivel {

namespace {

QSize canvasSize(const ScrivelCanvas& canvas)
{
    return {static_cast<int>(canvas.canvasWidth()), static_cast<int>(canvas.canvasHeight())};
}

} // namespace

void ScrivelCanvas::fill(const QPointF& point, stage::Argb color, bool useEntireCanvas,
    bool useAdvancedFill, int smoothStrength)
{
    const auto pixel = canvasPixel(point, canvasSize(*this));
    if (!pixel)
        return;
    const FillSettings settings {color, useAdvancedFill, smoothStrength};
    stage::Image& raster = _rasterLayer->image();
    QRect written;
    if (useEntireCanvas) {
        // The picture without the objects bounds the region; it is drawn only as far around
        // the pressed pixel as the region reaches.
        _objectManager->deselectAll();
        const CanvasLayers layers {_container, _overlay, _underlay, _objectLayer, raster.size()};
        const auto sourceArea = [&layers](const QRect& area) {
            return flattenArea(layers, {true, true, true, false}, area);
        };
        written = fillRegion(raster, sourceArea, *pixel, settings);
    } else {
        // The raster is its own source: the region is found before any pixel of it is painted.
        written = fillRegion(raster, raster, *pixel, settings);
    }
    _rasterLayer->imageChanged(written);
    writeToHistory();
}

stage::Argb ScrivelCanvas::getColorAtPoint(const QPointF& point, bool useEntireCanvas)
{
    const auto pixel = canvasPixel(point, canvasSize(*this));
    if (!pixel)
        return 0;
    if (useEntireCanvas)
        return drawing().pixel(pixel->x(), pixel->y());
    return _rasterLayer->image().pixel(pixel->x(), pixel->y());
}

void ScrivelCanvas::clearCanvas()
{
    _rasterLayer->image().fill(0x00FFFFFF);
    _rasterLayer->imageChanged();
    _objectManager->selectAll();
    _objectManager->deleteSelected();
    writeToHistory();
}

stage::Image ScrivelCanvas::drawing(
    bool transparentBg, bool includeOverlay, bool includeUnderlay, bool includeObjectLayer)
{
    // No selection frame may end up in the picture.
    _objectManager->deselectAll();
    return flattenCanvas(
        {_container, _overlay, _underlay, _objectLayer, _rasterLayer->image().size()},
        {transparentBg, includeOverlay, includeUnderlay, includeObjectLayer});
}

void ScrivelCanvas::drawToCanvas(const stage::Node* asset)
{
    if (!asset)
        return;
    _rasterLayer->imageChanged(stage::renderInto(_rasterLayer->image(), *asset));
    writeToHistory();
}

void ScrivelCanvas::drawToCanvas(const stage::Image& asset)
{
    if (asset.isNull())
        return;
    _rasterLayer->image().copyPixels(asset, asset.rect(), {0, 0}, stage::Image::Blend::Over);
    _rasterLayer->imageChanged(asset.rect());
    writeToHistory();
}

} // namespace scrivel
