#include "stage/display/Bitmap.h"

#include "stage/pixels/Premultiply.h"

#include <QPainter>
#include <cmath>

namespace stage {

Bitmap::Bitmap(Image image, bool smoothing)
    : _image(std::move(image))
    , _smoothing(smoothing)
{
    refreshDisplay(_image.rect());
}

void Bitmap::setImage(Image image)
{
    invalidate();
    _image = std::move(image);
    _display = QImage();
    refreshDisplay(_image.rect());
    invalidate();
}

void Bitmap::setSmoothing(bool smoothing)
{
    if (_smoothing == smoothing)
        return;
    _smoothing = smoothing;
    invalidate();
}

void Bitmap::imageChanged(const QRect& area)
{
    const QRect changed = area.intersected(_image.rect());
    if (changed.isEmpty())
        return;
    refreshDisplay(changed);
    invalidateLocal(changed);
}

void Bitmap::imageChanged()
{
    _display = QImage();
    refreshDisplay(_image.rect());
    invalidate();
}

void Bitmap::refreshDisplay(const QRect& area)
{
    if (_image.isNull() || _image.opaque()) {
        _display = QImage();
        _stale = QRegion();
        return;
    }
    if (_display.size() != _image.size()) {
        _display = QImage(_image.size(), QImage::Format_ARGB32_Premultiplied);
        _stale = QRegion(_image.rect());
        return;
    }
    _stale += area;
}

void Bitmap::bringDisplayUpToDate(const QRect& part) const
{
    const QRegion due = _stale & part;
    if (due.isEmpty())
        return;
    const Image& source = _image;
    for (const QRect& todo : due) {
        for (int y = todo.top(); y <= todo.bottom(); ++y) {
            auto* to = reinterpret_cast<Argb*>(_display.scanLine(y));
            premultiplyRow(source.scanLine(y) + todo.left(), to + todo.left(), todo.width());
        }
    }
    _stale -= due;
}

void Bitmap::paintContent(QPainter& painter) const
{
    if (_image.isNull())
        return;
    // Only the part that can show is drawn; two more pixels keep smoothing the same at the
    // edges of a partial repaint.
    QRect part = _image.rect();
    if (painter.hasClipping())
        part &= painter.clipBoundingRect().toAlignedRect().adjusted(-2, -2, 2, 2);
    if (part.isEmpty())
        return;
    if (!_image.opaque())
        bringDisplayUpToDate(part);
    const QImage& shown = _image.opaque() ? _image.qimage() : _display;
    // Unscaled at whole-pixel offsets, as the canvas's flattening draws it, every pixel lands
    // on one pixel: smoothing would change nothing but send QPainter down its resampling path,
    // which is slower and hands the rows to worker threads.
    const QTransform& toDevice = painter.deviceTransform();
    const bool resampled = toDevice.type() > QTransform::TxTranslate
        || toDevice.dx() != std::round(toDevice.dx()) || toDevice.dy() != std::round(toDevice.dy());
    painter.setRenderHint(QPainter::SmoothPixmapTransform, _smoothing && resampled);
    painter.drawImage(QRectF(part), shown, QRectF(part));
}

QRectF Bitmap::contentBounds() const
{
    return _image.isNull() ? QRectF() : QRectF(_image.rect());
}

bool Bitmap::hitContent(const QPointF& localPoint) const
{
    return contentBounds().contains(localPoint);
}

} // namespace stage
