// A node that draws an SVG picture into a box of a given size. The picture is drawn at the
// scale of the painter of the moment, so it stays sharp at any scale of the stage or of the
// window, and kept at that scale for the next frames. Buttons own their icons as children; an
// icon is shared by nobody.
#pragma once

#include "stage/display/Node.h"

#include <QByteArray>
#include <QImage>
#include <QSizeF>
#include <memory>

class QSvgRenderer;

namespace stage {

class SvgIcon : public Node {
    Q_OBJECT
public:
    // An icon from a file or resource path, or from the SVG text itself. A picture that cannot
    // be read draws nothing and is not hit.
    static std::unique_ptr<SvgIcon> fromFile(const QString& path, QSizeF size);
    static std::unique_ptr<SvgIcon> fromData(const QByteArray& svg, QSizeF size);
    ~SvgIcon() override;

    bool valid() const;
    QSizeF size() const { return _size; }
    // The picture is fitted into the box with its aspect ratio kept, centred.
    void setSize(QSizeF size);

protected:
    void paintContent(QPainter& painter) const override;
    QRectF contentBounds() const override;
    bool hitContent(const QPointF& localPoint) const override;

private:
    SvgIcon(std::unique_ptr<QSvgRenderer> renderer, QSizeF size);
    QRectF pictureRect() const;

    std::unique_ptr<QSvgRenderer> _renderer;
    QSizeF _size;
    // The picture as last drawn on a screen, in that screen's pixels, and where within its
    // first pixel it began.
    mutable QImage _drawn;
    mutable QPointF _drawnWithin;
};

} // namespace stage
