// A node that shows an Image at its top-left corner, drawn with or without smoothing when
// scaled. The image is shared with whoever else holds it; after writing into the image, call
// imageChanged() with the area written so that the screen shows it.
#pragma once

#include "stage/display/Node.h"
#include "stage/pixels/Image.h"

namespace stage {

class Bitmap : public Node {
    Q_OBJECT
public:
    explicit Bitmap(Image image = {}, bool smoothing = false);

    const Image& image() const { return image_; }
    Image& image() { return image_; }
    void setImage(Image image);
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool smoothing);
    // Tells the bitmap that `area` of its image (image pixels) was written.
    void imageChanged(const QRect& area);
    void imageChanged();

protected:
    void paintContent(QPainter& painter) const override;
    QRectF contentBounds() const override;
    bool hitContent(const QPointF& localPoint) const override;

private:
    Image image_;
    bool smoothing_ = false;
};

} // namespace stage
