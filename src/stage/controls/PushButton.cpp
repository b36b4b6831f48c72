/*
 * Builds the face inside the button's skin and, at construction and on each resize, takes the
 * button's face rectangle from the face's own size.
 */
#include "stage/controls/PushButton.h"

namespace stage {

PushButton::PushButton(const QString& label, QSizeF size)
    : _face(skin()->make<ButtonFace>(size))
{
    _face->setLabel(label);
    setFaceRect(QRectF(QPointF(), _face->size()));
}

void PushButton::setIcon(const QString& svgPath, QSizeF iconSize)
{
    _face->setIcon(SvgIcon::fromFile(svgPath, iconSize));
}

void PushButton::setSize(QSizeF size)
{
    _face->setSize(size);
    setFaceRect(QRectF(QPointF(), _face->size()));
}

} // namespace stage
