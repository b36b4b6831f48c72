// The canvas's fill, colour sampling, clearing, drawing into the raster layer and flattening:
// the algorithms live in CanvasFill and CanvasFlatten; here they meet the canvas's layers, its
// object manager and its history.
#include "scrivel/CanvasFill.h"
#include "scrivel/CanvasFlatten.h"
#include "scrivel/OutlineSeed.h"
#include "scrivel/ScrivelCanvas.h"
#include "stage/display/RenderToImage.h"

namespace scrivel {

namespace {

QSize canvasSize(const ScrivelCanvas& canvas)
{
    return {static_cast<int>(canvas.canvasWidth()), static_cast<int>(canvas.canvasHeight())};
}

// Where a fill pressed at `pressed` starts: beside the page's outline when it is shown and the
// press lands on it.
std::optional<QPoint> fillSeed(const ScrivelCanvas& canvas, const QPoint& pressed)
{
    const stage::Node* outline = canvas.overlay();
    if (!outline || !outline->visible())
        return pressed;
    return outlineFillSeed(
        [outline](const QRect& area) {
            return SourcePixels(layerAreaPremultiplied(*outline, area), true);
        },
        pressed, canvasSize(canvas));
}

} // namespace

void ScrivelCanvas::fill(const QPointF& point, stage::Argb color, bool useEntireCanvas,
    bool useAdvancedFill, int smoothStrength)
{
    fillRaster(point, color, useEntireCanvas, useAdvancedFill, smoothStrength, FillBy::Operation);
}

void ScrivelCanvas::fillAt(const QPointF& point, stage::Argb color, bool useEntireCanvas,
    bool useAdvancedFill, int smoothStrength)
{
    fillRaster(point, color, useEntireCanvas, useAdvancedFill, smoothStrength, FillBy::Press);
}

void ScrivelCanvas::fillRaster(const QPointF& point, stage::Argb color, bool useEntireCanvas,
    bool useAdvancedFill, int smoothStrength, FillBy by)
{
    const auto pressed = canvasPixel(point, canvasSize(*this));
    if (!pressed)
        return;
    const auto pixel = fillSeed(*this, *pressed);
    if (!pixel)
        return; // deep inside the line art: nothing beside it is near enough to be meant
    const FillSettings settings {color, useAdvancedFill, smoothStrength};
    const auto edit = [this, by]() -> RasterEdit& {
        return by == FillBy::Operation ? operationEdit() : *_rasterEdit;
    };
    if (useEntireCanvas) {
        // The picture without the objects bounds the region; it is drawn only as far around
        // the pressed pixel as the region reaches.
        _objectManager->deselectAll();
        const CanvasLayers layers {
            _container, _overlay, _underlay, _objectLayer, _rasterLayer->image().size()};
        const auto sourceArea = [&layers](const QRect& area) {
            return SourcePixels(
                flattenAreaPremultiplied(layers, {true, true, true, false}, area), true);
        };
        edit().apply(
            [&](stage::Image& raster) { return fillRegion(raster, sourceArea, *pixel, settings); });
    } else {
        // The raster is its own source: the region is found before any pixel of it is painted.
        edit().apply(
            [&](stage::Image& raster) { return fillRegion(raster, raster, *pixel, settings); });
    }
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
    RasterEdit& edit = operationEdit();
    edit.open();
    _objectManager->selectAll();
    _objectManager->deleteSelected();
    edit.commit([](stage::Image& raster) {
        raster.fill(0x00FFFFFF);
        return raster.rect();
    });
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
    operationEdit().apply(
        [asset](stage::Image& raster) { return stage::renderInto(raster, *asset); });
}

void ScrivelCanvas::drawToCanvas(const stage::Image& asset)
{
    if (asset.isNull())
        return;
    operationEdit().apply([&asset](stage::Image& raster) {
        raster.copyPixels(asset, asset.rect(), {0, 0}, stage::Image::Blend::Over);
        return asset.rect();
    });
}

} // namespace scrivel
