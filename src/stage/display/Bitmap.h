// A node that shows an Image at its top-left corner, drawn with or without smoothing when
// scaled. The bitmap owns its image; write into it through image() and then call
// imageChanged() with the area written so that the screen shows it. The bitmap keeps a
// premultiplied copy for drawing (QPainter draws that many times faster than plain ARGB32) and
// brings only the changed area of it up to date, and only when that area is drawn: many
// changes between two frames, or changes outside what a frame shows, cost nothing until then.
#pragma once

#include "stage/display/Node.h"
#include "stage/pixels/Image.h"

#include <QRegion>

namespace stage {

class Bitmap : public Node {
    Q_OBJECT
public:
    explicit Bitmap(Image image = {}, bool smoothing = false);

    const Image& image() const { return _image; }
    Image& image() { return _image; }
    void setImage(Image image);
    bool smoothing() const { return _smoothing; }
    void setSmoothing(bool smoothing);
    // Tells the bitmap that `area` of its image (image pixels) was written.
    void imageChanged(const QRect& area);
    void imageChanged();

protected:
    void paintContent(QPainter& painter) const override;
    QRectF contentBounds() const override;
    bool hitContent(const QPointF& localPoint) const override;

private:
    // Marks `area` of the display copy out of date (all of it when the copy is new).
    void refreshDisplay(const QRect& area);
    void bringDisplayUpToDate(const QRect& part) const;

    Image _image;
    // The premultiplied copy of a non-opaque _image, and the part of it that is out of date;
    // drawing brings what it draws up to date.
    mutable QImage _display;
    mutable QRegion _stale;
    bool _smoothing = false;
};

} // namespace stage
