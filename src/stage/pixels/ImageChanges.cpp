/*
 * Trusts the recorded rectangle only while the image's cache key equals the one stored at the last
 * reset or write.
 */
#include "stage/pixels/ImageChanges.h"

namespace stage {

void ImageChanges::reset(const Image& image)
{
    _key = image.qimage().cacheKey();
    _area = QRect();
}

QRect ImageChanges::write(Image& image, const std::function<QRect(Image&)>& write)
{
    // Asked before the callback runs, because its writing changes the cache key that area()
    // compares.
    const bool inStep = area(image).has_value();
    const QRect written = write(image);
    if (inStep)
        _area = *_area | (written & image.rect());
    else
        _area.reset();
    _key = image.qimage().cacheKey();
    return written;
}

std::optional<QRect> ImageChanges::area(const Image& image) const
{
    if (!_area || image.qimage().cacheKey() != _key)
        return std::nullopt;
    return _area;
}

} // namespace stage
