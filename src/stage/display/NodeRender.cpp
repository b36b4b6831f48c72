// Drawing the display tree with QPainter. Plain nodes draw straight into the painter; a node
// with filters or a mask draws its subtree into a premultiplied layer in device pixels (only
// over the part that can show, plus the filters' reach), which is filtered, masked and then
// put onto the painter with the node's alpha.
#include "stage/display/FilterEffects.h"
#include "stage/display/Node.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>

namespace stage {

namespace {

// The device pixels the painter may still draw into.
QRectF drawableDeviceRect(const QPainter& painter)
{
    const QPaintDevice* device = painter.device();
    QRectF all(0, 0, device->width() * device->devicePixelRatio(),
        device->height() * device->devicePixelRatio());
    if (device->devType() == QInternal::Image)
        all = static_cast<const QImage*>(device)->rect();
    if (!painter.hasClipping())
        return all;
    return painter.deviceTransform().mapRect(painter.clipBoundingRect()).intersected(all);
}

// Puts a layer made in device pixels onto the painter, pixel for pixel.
void drawDeviceLayer(QPainter& painter, const QImage& layer, const QPoint& at, qreal opacity)
{
    painter.save();
    painter.setWorldTransform(painter.deviceTransform().inverted() * painter.worldTransform());
    painter.setOpacity(opacity);
    painter.drawImage(at, layer);
    painter.restore();
}

QImage transparentLayer(const QSize& size)
{
    QImage layer(size, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    return layer;
}

} // namespace

void Node::paintContent(QPainter&) const
{
}

void Node::render(QPainter& painter, qreal parentAlpha, qreal filterScale) const
{
    const qreal opacity = painter.opacity();
    renderTree(painter, parentAlpha, filterScale, Purpose::Display);
    painter.setOpacity(opacity);
}

void Node::renderTree(
    QPainter& painter, qreal parentAlpha, qreal filterScale, Purpose purpose) const
{
    if (!_visible)
        return;
    const qreal alpha = parentAlpha * _alpha;
    if (alpha <= 0)
        return;
    // A repaint of a small area must not pay for the paths, text and pictures of everything
    // else on the screen: a subtree wholly outside the clip is not drawn at all.
    if (purpose == Purpose::Display && painter.hasClipping()) {
        const QRectF reach
            = renderedBounds(painter.deviceTransform(), filterScale).adjusted(-1, -1, 1, 1);
        if (!reach.intersects(drawableDeviceRect(painter)))
            return;
    }
    const bool layered = purpose == Purpose::Display && (!_filters.empty() || _mask);
    const QTransform parentToDevice = painter.worldTransform();
    if (_clipRect) {
        painter.save();
        painter.setWorldTransform(transform() * parentToDevice);
        painter.setClipRect(*_clipRect, Qt::IntersectClip);
    } else {
        painter.setWorldTransform(transform() * parentToDevice);
    }
    if (!layered) {
        paintSelf(painter, alpha, filterScale, purpose);
    } else if (const auto box = _filters.empty() ? rectangularMask() : std::nullopt) {
        // A rectangular mask is a clip, and far cheaper than a layer.
        painter.save();
        painter.setClipRect(*box, Qt::IntersectClip);
        paintSelf(painter, alpha, filterScale, purpose);
        painter.restore();
    } else {
        paintLayer(painter, alpha, filterScale);
    }
    if (_clipRect)
        painter.restore();
    else
        painter.setWorldTransform(parentToDevice);
}

void Node::paintSelf(QPainter& painter, qreal alpha, qreal filterScale, Purpose purpose) const
{
    painter.setOpacity(alpha);
    _graphics.paint(painter);
    paintContent(painter);
    for (const auto& child : _children)
        if (!child->usedAsMask())
            child->renderTree(painter, alpha, filterScale, purpose);
}

std::optional<QRectF> Node::rectangularMask() const
{
    if (!_mask || _mask->numChildren() > 0 || !_mask->contentBounds().isNull())
        return std::nullopt;
    const auto box = _mask->_graphics.filledRectangle();
    if (!box)
        return std::nullopt;
    const QTransform toLocal = _mask->transform() * maskToLocal();
    if (!toLocal.isAffine() || toLocal.type() > QTransform::TxScale)
        return std::nullopt;
    return toLocal.mapRect(*box);
}

void Node::paintLayer(QPainter& painter, qreal alpha, qreal filterScale) const
{
    const QTransform toDevice = painter.deviceTransform();
    const int reach = filterReach(_filters, filterScale);
    const QRectF content = toDevice.mapRect(localBounds(Bounds::Inner));
    if (content.isEmpty())
        return;
    const QRect area
        = content.adjusted(-reach, -reach, reach, reach)
              .intersected(drawableDeviceRect(painter).adjusted(-reach, -reach, reach, reach))
              .toAlignedRect();
    if (area.isEmpty())
        return;
    const QTransform layerTransform = toDevice * QTransform::fromTranslate(-area.x(), -area.y());

    QImage layer = transparentLayer(area.size());
    {
        QPainter layerPainter(&layer);
        layerPainter.setRenderHints(painter.renderHints());
        layerPainter.setWorldTransform(layerTransform);
        paintSelf(layerPainter, 1, filterScale, Purpose::Display);
    }
    for (const Filter& filter : _filters)
        applyFilter(layer, filter, filterScale);
    if (_mask) {
        QImage shape = transparentLayer(area.size());
        {
            QPainter maskPainter(&shape);
            maskPainter.setRenderHint(QPainter::Antialiasing);
            maskPainter.setWorldTransform(_mask->transform() * maskToLocal() * layerTransform);
            // A mask is its shape: its own visibility, alpha and filters do not count.
            _mask->paintSelf(maskPainter, 1, filterScale, Purpose::Mask);
        }
        QPainter cut(&layer);
        cut.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        cut.drawImage(0, 0, shape);
    }
    drawDeviceLayer(painter, layer, area.topLeft(), alpha);
}

} // namespace stage
