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
    : _renderer(std::move(renderer))
    , _size(size)
{
}

SvgIcon::~SvgIcon() = default;

bool SvgIcon::valid() const
{
    return _renderer->isValid();
}

void SvgIcon::setSize(QSizeF size)
{
    if (size == _size || !size.isValid())
        return;
    invalidate();
    _size = size;
    invalidate();
}

QRectF SvgIcon::pictureRect() const
{
    if (!valid())
        return {};
    QSizeF picture = _renderer->viewBoxF().size();
    if (picture.isEmpty())
        picture = _size;
    picture.scale(_size, Qt::KeepAspectRatio);
    return {QPointF((_size.width() - picture.width()) / 2, (_size.height() - picture.height()) / 2),
        picture};
}

void SvgIcon::paintContent(QPainter& painter) const
{
    if (valid())
        _renderer->render(&painter, pictureRect());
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
