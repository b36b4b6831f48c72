// A node that draws an SVG picture into a box of its own size, straight from the vector data,
// so that icons stay sharp at every scale of the screen. Buttons of the colouring screen own
// their icons; an icon whose data is not valid SVG draws nothing.
#pragma once

#include "stage/display/Node.h"

#include <QByteArray>
#include <QSizeF>
#include <memory>

class QSvgRenderer;

namespace colouring {

class SvgIcon : public stage::Node {
    Q_OBJECT
public:
    SvgIcon(const QByteArray& svg, QSizeF size);
    ~SvgIcon() override;

    bool valid() const;
    QSizeF size() const { return _size; }

protected:
    void paintContent(QPainter& painter) const override;
    QRectF contentBounds() const override;
    bool hitContent(const QPointF& localPoint) const override;

private:
    std::unique_ptr<QSvgRenderer> _renderer;
    QSizeF _size;
};

// The SVG data of a colouring-screen icon by its name, such as "brush"; empty when there is
// no such icon.
QByteArray colouringIcon(const QString& name);

} // namespace colouring
