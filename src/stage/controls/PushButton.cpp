/*
 * Gives the button a face and keeps the button's face rectangle equal to the size the face
 * reports, at construction and after each resize.
 */
#include "stage/controls/PushButton.h"

namespace stage {

PushButton::PushButton(const QString& label, QSizeF size)
    : face_(skin()->make<ButtonFace>(size))
{
    face_->setLabel(label);
    setFaceRect(QRectF(QPointF(), face_->size()));
}

void PushButton::setIcon(const QString& svgPath, QSizeF iconSize)
{
    face_->setIcon(SvgIcon::fromFile(svgPath, iconSize));
}

void PushButton::setSize(QSizeF size)
{
    face_->setSize(size);
    setFaceRect(QRectF(QPointF(), face_->size()));
}

} // namespace stage
