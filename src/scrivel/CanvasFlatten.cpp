#include "scrivel/CanvasFlatten.h"

#include <QPainter>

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

// Draws the children in the container's own coordinates rather than through the inverse of its
// zoom and pan, which would not always give the exact identity back and would then resample
// the raster layer. `device` is premultiplied or opaque, as QPainter draws those fastest.
void paintChildren(QImage& device, const stage::Node& container, const QPoint& origin)
{
    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(QRect(QPoint(), device.size()));
    painter.setWorldTransform(QTransform::fromTranslate(-origin.x(), -origin.y()));
    for (int i = 0; i < container.numChildren(); ++i)
        container.childAt(i)->render(painter);
}

// Turns a premultiplied image into this system's straight ARGB in place, with every fully
// transparent pixel transparent white.
void unpremultiply(QImage& image)
{
    const int width = image.width();
    const int height = image.height();
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb p = row[x];
            const unsigned a = p >> 24;
            row[x] = a == 0xFF ? p : a == 0 ? 0x00FFFFFFu : qUnpremultiply(p);
        }
    }
    image.reinterpretAsFormat(QImage::Format_ARGB32);
}

} // namespace

stage::Image flattenArea(
    const CanvasLayers& layers, const FlattenSwitches& switches, const QRect& area)
{
    const auto show = [](stage::Node* layer, bool shown) {
        if (layer)
            layer->setVisible(shown);
    };
    show(layers.overlay, switches.includeOverlay);
    show(layers.underlay, switches.includeUnderlay);
    show(layers.objectLayer, switches.includeObjectLayer);
    const QSize size = area.size().expandedTo(QSize(0, 0));
    stage::Image image;
    if (switches.transparentBg) {
        // Drawn premultiplied on transparent and made straight in place, so that the picture
        // needs no second image of its size.
        QImage drawn(size, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        if (layers.container)
            paintChildren(drawn, *layers.container, area.topLeft());
        unpremultiply(drawn);
        image = stage::Image::fromQImage(drawn);
    } else {
        image = stage::Image(size.width(), size.height(), 0xFFFFFFFF, stage::Image::Alpha::Opaque);
        if (layers.container && !touchedArea(*layers.container, area).isEmpty())
            paintChildren(image.qimage(), *layers.container, area.topLeft());
    }
    show(layers.overlay, true);
    show(layers.underlay, true);
    show(layers.objectLayer, true);
    return image;
}

stage::Image flattenCanvas(const CanvasLayers& layers, const FlattenSwitches& switches)
{
    return flattenArea(layers, switches, QRect(QPoint(), layers.size));
}

} // namespace scrivel
