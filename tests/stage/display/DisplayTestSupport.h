// Small helpers for the display tests: painting a node or a stage into an image and reading
// pixels back as plain (non-premultiplied) ARGB.
#pragma once

#include "stage/display/Node.h"
#include "stage/display/Stage.h"

#include <QImage>
#include <QPainter>

namespace displaytest {

// `node` rendered over transparent pixels, at `scale` device pixels per unit.
inline QImage rendered(const stage::Node& node, QSize size, qreal scale = 1)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(scale, scale);
    node.render(painter);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

inline int alphaAt(const QImage& image, int x, int y)
{
    return qAlpha(image.pixel(x, y));
}

// 0xRRGGBB of a pixel, for pixels that are (nearly) opaque.
inline unsigned rgbAt(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFFu;
}

// A filled rectangle node.
inline std::unique_ptr<stage::Node> box(
    qreal x, qreal y, qreal w, qreal h, stage::Argb rgb = 0xFF0000)
{
    auto node = std::make_unique<stage::Node>();
    node->graphics().beginFill(rgb);
    node->graphics().drawRect(0, 0, w, h);
    node->graphics().endFill();
    node->setPos(x, y);
    return node;
}

} // namespace displaytest
