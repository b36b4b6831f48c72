/*
 * Draws an icon from SVG data held by a renderer, and loads such data from the compiled-in
 * resources. Painting, bounds and hit testing all depend on whether the renderer accepted the
 * data.
 */
#include "colouring/SvgIcon.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

// Resource initialisers of a static library are linked only when something calls them.
static void initColouringIcons()
{
    // Q_INIT_RESOURCE cannot be used inside a namespace, hence the global function.
    Q_INIT_RESOURCE(colouring_icons);
}

namespace colouring {

SvgIcon::SvgIcon(const QByteArray& svg, QSizeF size)
    : _renderer(std::make_unique<QSvgRenderer>(svg))
    , _size(size)
{
}

// Defined here because the header only declares QSvgRenderer, and unique_ptr needs the complete
// type to delete it.
SvgIcon::~SvgIcon() = default;

bool SvgIcon::valid() const
{
    return _renderer->isValid();
}

void SvgIcon::paintContent(QPainter& painter) const
{
    if (_renderer->isValid())
        _renderer->render(&painter, QRectF(QPointF(), _size));
}

QRectF SvgIcon::contentBounds() const
{
    return _renderer->isValid() ? QRectF(QPointF(), _size) : QRectF();
}

bool SvgIcon::hitContent(const QPointF& localPoint) const
{
    return contentBounds().contains(localPoint);
}

QByteArray colouringIcon(const QString& name)
{
    // The static's initialiser runs once, on the first call, before any icon path is opened.
    static const bool loaded = (initColouringIcons(), true);
    (void)loaded;
    QFile file(QStringLiteral(":/colouring/icons/%1.svg").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace colouring
