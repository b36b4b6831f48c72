#include "scrivel/CanvasFlatten.h"

#include "stage/pixels/Premultiply.h"

#include <QPainter>
#include <array>
#include <vector>

namespace scrivel {

namespace {

// The rectangle of `bounds` that the container's children can touch.
QRect touchedArea(const stage::Node& container, const QRect& bounds)
{
    QRectF touched;
    for (int i = 0; i < container.numChildren(); ++i)
        touched |= container.childAt(i)->renderedBounds(QTransform());
    return bounds & touched.adjusted(-1, -1, 1, 1).toAlignedRect();
}

// Draws the nodes (children of the container) in the container's own coordinates rather than
// through the inverse of its zoom and pan, which would not always give the exact identity back
// and would then resample the raster layer. `device` is premultiplied or opaque, as QPainter
// draws those fastest.
template <class Nodes> void paintNodes(QImage& device, const QPoint& origin, const Nodes& nodes)
{
    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(QRect(QPoint(), device.size()));
    painter.setWorldTransform(QTransform::fromTranslate(-origin.x(), -origin.y()));
    for (const stage::Node* node : nodes)
        node->render(painter);
}

void paintChildren(QImage& device, const stage::Node& container, const QPoint& origin)
{
    std::vector<const stage::Node*> children;
    children.reserve(container.numChildren());
    for (int i = 0; i < container.numChildren(); ++i)
        children.push_back(container.childAt(i));
    paintNodes(device, origin, children);
}

// Turns a premultiplied image into this system's straight ARGB in place.
void unpremultiply(QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<stage::Argb*>(image.scanLine(y));
        stage::unpremultiplyRow(row, row, image.width());
    }
    image.reinterpretAsFormat(QImage::Format_ARGB32);
}

// Shows the layers as the switches say while `draw` runs, and all of them afterwards.
template <class Draw>
stage::Image withLayersShown(const CanvasLayers& layers, const FlattenSwitches& switches, Draw draw)
{
    const auto show = [](stage::Node* layer, bool shown) {
        if (layer)
            layer->setVisible(shown);
    };
    show(layers.overlay, switches.includeOverlay);
    show(layers.underlay, switches.includeUnderlay);
    show(layers.objectLayer, switches.includeObjectLayer);
    stage::Image image = draw();
    show(layers.overlay, true);
    show(layers.underlay, true);
    show(layers.objectLayer, true);
    return image;
}

QImage transparentImage(const QRect& area)
{
    QImage drawn(area.size().expandedTo(QSize(0, 0)), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    return drawn;
}

// The area drawn premultiplied on transparent.
QImage drawnOnTransparent(const CanvasLayers& layers, const QRect& area)
{
    QImage drawn = transparentImage(area);
    if (layers.container)
        paintChildren(drawn, *layers.container, area.topLeft());
    return drawn;
}

} // namespace

stage::Image flattenArea(
    const CanvasLayers& layers, const FlattenSwitches& switches, const QRect& area)
{
    return withLayersShown(layers, switches, [&] {
        if (switches.transparentBg) {
            // Made straight in place, so that the picture needs no second image of its size.
            QImage drawn = drawnOnTransparent(layers, area);
            unpremultiply(drawn);
            return stage::Image::fromQImage(drawn);
        }
        const QSize size = area.size().expandedTo(QSize(0, 0));
        stage::Image image(size.width(), size.height(), 0xFFFFFFFF, stage::Image::Alpha::Opaque);
        if (layers.container && !touchedArea(*layers.container, area).isEmpty())
            paintChildren(image.qimage(), *layers.container, area.topLeft());
        return image;
    });
}

stage::Image flattenAreaPremultiplied(
    const CanvasLayers& layers, const FlattenSwitches& switches, const QRect& area)
{
    return withLayersShown(layers, switches, [&] {
        QImage drawn = drawnOnTransparent(layers, area);
        drawn.reinterpretAsFormat(QImage::Format_ARGB32);
        return stage::Image::fromQImage(drawn);
    });
}

stage::Image layerAreaPremultiplied(const stage::Node& layer, const QRect& area)
{
    QImage drawn = transparentImage(area);
    paintNodes(drawn, area.topLeft(), std::array {&layer});
    drawn.reinterpretAsFormat(QImage::Format_ARGB32);
    return stage::Image::fromQImage(drawn);
}

stage::Image flattenCanvas(const CanvasLayers& layers, const FlattenSwitches& switches)
{
    return flattenArea(layers, switches, QRect(QPoint(), layers.size));
}

} // namespace scrivel
