/*
 * Draws an SVG through QSvgRenderer, fitted and centred in a box, and keeps the last rendering as
 * an image to copy in later frames. pictureRect() gives the place in the box, and paintContent()
 * maps it to the device and decides whether the kept image still fits. An unreadable picture has
 * empty bounds and paints nothing.
 */
#include "stage/controls/SvgIcon.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QtMath>

namespace stage {

std::unique_ptr<SvgIcon> SvgIcon::fromFile(const QString& path, QSizeF size)
{
    // std::make_unique cannot reach the private constructor, hence the plain new.
    return std::unique_ptr<SvgIcon>(new SvgIcon(std::make_unique<QSvgRenderer>(path), size));
}

std::unique_ptr<SvgIcon> SvgIcon::fromData(const QByteArray& svg, QSizeF size)
{
    return std::unique_ptr<SvgIcon>(new SvgIcon(std::make_unique<QSvgRenderer>(svg), size));
}

SvgIcon::SvgIcon(std::unique_ptr<QSvgRenderer> renderer, QSizeF size)
    : _renderer(std::move(renderer))
    , _size(size)
{
}

// Defined here because the header only forward-declares QSvgRenderer, and unique_ptr needs the
// full type to delete it.
SvgIcon::~SvgIcon() = default;

bool SvgIcon::valid() const
{
    return _renderer->isValid();
}

void SvgIcon::setSize(QSizeF size)
{
    if (size == _size || !size.isValid())
        return;
    // Called under both sizes, since contentBounds() follows _size.
    invalidate();
    _size = size;
    _drawn = {};
    invalidate();
}

QRectF SvgIcon::pictureRect() const
{
    if (!valid())
        return {};
    QSizeF picture = _renderer->viewBoxF().size();
    // A picture without a usable view box fills the whole box. Otherwise a 100 × 50 view box in a
    // 64 × 64 box becomes 64 × 32, starting 16 down.
    if (picture.isEmpty())
        picture = _size;
    picture.scale(_size, Qt::KeepAspectRatio);
    return {QPointF((_size.width() - picture.width()) / 2, (_size.height() - picture.height()) / 2),
        picture};
}

void SvgIcon::paintContent(QPainter& painter) const
{
    if (!valid())
        return;
    const QTransform toDevice = painter.deviceTransform();
    // A rotated or sheared picture cannot be an upright copy, so it is rendered directly.
    if (toDevice.type() > QTransform::TxScale) {
        _renderer->render(&painter, pictureRect());
        return;
    }
    // Drawn once at the screen's scale and place within a pixel, and then copied: rendering
    // the vectors at every frame made the icons the dearest part of a full repaint.
    const QRectF onDevice = toDevice.mapRect(pictureRect());
    const QPoint whole(qFloor(onDevice.x()), qFloor(onDevice.y()));
    const QPointF within = onDevice.topLeft() - whole;
    // A picture 32 wide starting at 10.25 has whole = 10 and within = 0.25, and needs 33 pixels.
    const QSize pixels(qCeil(within.x() + onDevice.width()), qCeil(within.y() + onDevice.height()));
    if (pixels.isEmpty())
        return;
    // A move by whole pixels changes neither key, so the image is reused.
    if (_drawn.size() != pixels || _drawnWithin != within) {
        _drawn = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        _drawn.fill(Qt::transparent);
        _drawnWithin = within;
        QPainter drawing(&_drawn);
        drawing.setRenderHints(painter.renderHints());
        _renderer->render(&drawing, QRectF(within, onDevice.size()));
    }
    painter.save();
    painter.resetTransform();
    painter.drawImage(whole, _drawn);
    painter.restore();
}

QRectF SvgIcon::contentBounds() const
{
    return valid() ? QRectF(QPointF(), _size) : QRectF();
}

bool SvgIcon::hitContent(const QPointF& localPoint) const
{
    return contentBounds().contains(localPoint);
}

} // namespace stage
