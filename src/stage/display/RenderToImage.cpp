/*
 * Rasterises a node tree onto an existing image: the target is narrowed to the pixels the node can
 * reach, those are rendered into a transparent scratch image, and the blend mode picks how the
 * scratch is composited back.
 */
#include "stage/display/RenderToImage.h"

#include "stage/pixels/Composite.h"

#include <QPainter>

namespace stage {

QRect renderInto(
    Image& target, const Node& node, const QTransform& matrix, BlendMode blend, const QRect& clip)
{
    if (target.isNull() || !node.visible())
        return {};
    QRect area = target.rect();
    if (!clip.isEmpty())
        area &= clip;
    // Only the rectangle the content can touch is rasterised; filters spread in image pixels.
    const QRectF touched = node.renderedBounds(matrix);
    if (touched.isNull())
        return {};
    area &= touched.adjusted(-1, -1, 1, 1).toAlignedRect();
    if (area.isEmpty())
        return {};

    QImage scratch(area.size(), QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    {
        QPainter painter(&scratch);
        painter.setRenderHint(QPainter::Antialiasing);
        // Though it spans the whole scratch image, this clip matters: renderTree skips
        // out-of-reach subtrees only when the painter has clipping.
        painter.setClipRect(QRect(QPoint(), area.size()));
        painter.setWorldTransform(matrix * QTransform::fromTranslate(-area.x(), -area.y()));
        node.render(painter);
    }
    if (blend == BlendMode::Erase)
        compositeErase(target, scratch, area.topLeft());
    else
        compositeOver(target, scratch, area.topLeft());
    return area;
}

} // namespace stage
