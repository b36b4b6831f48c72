#include "scrivel/CanvasFlatten.h"

#include "stage/pixels/Composite.h"

#include <QPainter>

namespace scrivel {

QRect renderContent(stage::Image& target, const stage::Node& container)
{
    // The children are drawn directly in the container's coordinates rather than through the
    // inverse of its zoom and pan, which would not always give the exact identity back and
    // would then resample the raster layer.
    QRectF touched;
    for (int i = 0; i < container.numChildren(); ++i)
        touched |= container.childAt(i)->renderedBounds(QTransform());
    const QRect area = target.rect() & touched.adjusted(-1, -1, 1, 1).toAlignedRect();
    if (area.isEmpty())
        return {};
    QImage scratch(area.size(), QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    {
        QPainter painter(&scratch);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setClipRect(QRect(QPoint(), area.size()));
        painter.setWorldTransform(QTransform::fromTranslate(-area.x(), -area.y()));
        for (int i = 0; i < container.numChildren(); ++i)
            container.childAt(i)->render(painter);
    }
    stage::compositeOver(target, scratch, area.topLeft());
    return area;
}

stage::Image flattenCanvas(const CanvasLayers& layers, const FlattenSwitches& switches)
{
    const auto show = [](stage::Node* layer, bool shown) {
        if (layer)
            layer->setVisible(shown);
    };
    stage::Image image = switches.transparentBg
        ? stage::Image(layers.size.width(), layers.size.height(), 0x00FFFFFF)
        : stage::Image(
            layers.size.width(), layers.size.height(), 0xFFFFFFFF, stage::Image::Alpha::Opaque);
    if (!layers.container)
        return image;
    show(layers.overlay, switches.includeOverlay);
    show(layers.underlay, switches.includeUnderlay);
    show(layers.objectLayer, switches.includeObjectLayer);
    renderContent(image, *layers.container);
    show(layers.overlay, true);
    show(layers.underlay, true);
    show(layers.objectLayer, true);
    return image;
}

} // namespace scrivel
