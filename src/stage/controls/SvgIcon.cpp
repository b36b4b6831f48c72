/*
 * Draws an SVG picture through a renderer that both factories build and the icon owns. Painting
 * and hit testing first ask valid(), so a picture that failed to load has empty bounds. The box
 * size_ sets the hit area, while pictureRect() works out at each paint where the picture sits
 * inside it.
 */
#include "stage/controls/SvgIcon.h"

#include <QPainter>
#include <QSvgRenderer>

namespace stage {

std::unique_ptr<SvgIcon> SvgIcon::fromFile(const QString& path, QSizeF size)
{
    return std::unique_ptr<SvgIcon>(new SvgIcon(std::make_unique<QSvgRenderer>(path), size));
}

std::unique_ptr<SvgIcon> SvgIcon::fromData(const QByteArray& svg, QSizeF size)
{
    return std::unique_ptr<SvgIcon>(new SvgIcon(std::make_unique<QSvgRenderer>(svg), size));
}

SvgIcon::SvgIcon(std::unique_ptr<QSvgRenderer> renderer, QSizeF size)
    : renderer_(std::move(renderer))
    , size_(size)
{
}

SvgIcon::~SvgIcon() = default;

bool SvgIcon::valid() const
{
    return renderer_->isValid();
}

void SvgIcon::setSize(QSizeF size)
{
    if (size == size_ || !size.isValid())
        return;
    // contentBounds() follows size_, so the old box is marked before the change and the new one
    // after it.
    invalidate();
    size_ = size;
    invalidate();
}

QRectF SvgIcon::pictureRect() const
{
    if (!valid())
        return {};
    QSizeF picture = renderer_->viewBoxF().size();
    if (picture.isEmpty())
        picture = size_;
    // A 100 by 50 picture in a 40 by 40 box becomes 40 by 20 and is placed at (0, 10).
    picture.scale(size_, Qt::KeepAspectRatio);
    return {QPointF((size_.width() - picture.width()) / 2, (size_.height() - picture.height()) / 2),
        picture};
}

void SvgIcon::paintContent(QPainter& painter) const
{
    if (valid())
        renderer_->render(&painter, pictureRect());
}

QRectF SvgIcon::contentBounds() const
{
    return valid() ? QRectF(QPointF(), size_) : QRectF();
}

bool SvgIcon::hitContent(const QPointF& localPoint) const
{
    return contentBounds().contains(localPoint);
}

} // namespace stage
