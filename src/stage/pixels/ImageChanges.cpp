/*
 * Joins the rectangles of tracked writes and trusts the result only while the image's cache key is
 * the one last stored.
 */
#include "stage/pixels/ImageChanges.h"

namespace stage {

void ImageChanges::reset(const Image& image)
{
    key_ = image.qimage().cacheKey();
    area_ = QRect();
}

QRect ImageChanges::write(Image& image, const std::function<QRect(Image&)>& write)
{
    // Asked before the write, which changes the key and would make the area look unknown.
    const bool inStep = area(image).has_value();
    const QRect written = write(image);
    if (inStep)
        area_ = *area_ | (written & image.rect());
    else
        area_.reset();
    key_ = image.qimage().cacheKey();
    return written;
}

std::optional<QRect> ImageChanges::area(const Image& image) const
{
    if (!area_ || image.qimage().cacheKey() != key_)
        return std::nullopt;
    return area_;
}

} // namespace stage
