#include "stage/display/Bitmap.h"

#include "stage/pixels/Premultiply.h"

#include <QPainter>
#include <cmath>

namespace stage {

Bitmap::Bitmap(Image image, bool smoothing)
    : image_(std::move(image))
    , smoothing_(smoothing)
{
    refreshDisplay(image_.rect());
}

void Bitmap::setImage(Image image)
{
    invalidate();
    image_ = std::move(image);
    display_ = QImage();
    refreshDisplay(image_.rect());
    invalidate();
}

void Bitmap::setSmoothing(bool smoothing)
{
    if (smoothing_ == smoothing)
        return;
    smoothing_ = smoothing;
    invalidate();
}

void Bitmap::imageChanged(const QRect& area)
{
    const QRect changed = area.intersected(image_.rect());
    if (changed.isEmpty())
        return;
    refreshDisplay(changed);
    invalidateLocal(changed);
}

void Bitmap::imageChanged()
{
    display_ = QImage();
    refreshDisplay(image_.rect());
    invalidate();
}

void Bitmap::refreshDisplay(const QRect& area)
{
    if (image_.isNull() || image_.opaque()) {
        display_ = QImage();
        stale_ = QRegion();
        return;
    }
    if (display_.size() != image_.size()) {
        display_ = QImage(image_.size(), QImage::Format_ARGB32_Premultiplied);
        stale_ = QRegion(image_.rect());
        return;
    }
    stale_ += area;
}

void Bitmap::bringDisplayUpToDate(const QRect& part) const
{
    const QRegion due = stale_ & part;
    if (due.isEmpty())
        return;
    const Image& source = image_;
    for (const QRect& todo : due) {
        for (int y = todo.top(); y <= todo.bottom(); ++y) {
            auto* to = reinterpret_cast<Argb*>(display_.scanLine(y));
            premultiplyRow(source.scanLine(y) + todo.left(), to + todo.left(), todo.width());
        }
    }
    stale_ -= due;
}

void Bitmap::paintContent(QPainter& painter) const
{
    if (image_.isNull())
        return;
    // Only the part that can show is drawn; two more pixels keep smoothing the same at the
    // edges of a partial repaint.
    QRect part = image_.rect();
    if (painter.hasClipping())
        part &= painter.clipBoundingRect().toAlignedRect().adjusted(-2, -2, 2, 2);
    if (part.isEmpty())
        return;
    if (!image_.opaque())
        bringDisplayUpToDate(part);
    const QImage& shown = image_.opaque() ? image_.qimage() : display_;
    // Unscaled at whole-pixel offsets, as the canvas's flattening draws it, every pixel lands
    // on one pixel: smoothing would change nothing but send QPainter down its resampling path,
    // which is slower and hands the rows to worker threads.
    const QTransform& toDevice = painter.deviceTransform();
    const bool resampled = toDevice.type() > QTransform::TxTranslate
        || toDevice.dx() != std::round(toDevice.dx()) || toDevice.dy() != std::round(toDevice.dy());
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smoothing_ && resampled);
    painter.drawImage(QRectF(part), shown, QRectF(part));
}

QRectF Bitmap::contentBounds() const
{
    return image_.isNull() ? QRectF() : QRectF(image_.rect());
}

bool Bitmap::hitContent(const QPointF& localPoint) const
{
    return contentBounds().contains(localPoint);
}

} // namespace stage
