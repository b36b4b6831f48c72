/*
 * Walks the overlap of two images once, writing a change value per pixel and growing a bounding
 * rectangle around the non-zero ones. Colour differences count as full change, alpha differences
 * by their size.
 */
#include "stage/pixels/Compare.h"

#include <cstdlib>

namespace stage {

std::uint8_t changeValue(Argb before, Argb after)
{
    if (before == after)
        return 0;
    if (((before ^ after) & 0x00FFFFFFu) != 0)
        return 255;
    // Alphas 0x80 and 0xFF with the same colour give 127.
    return static_cast<std::uint8_t>(
        std::abs(static_cast<int>(before >> 24) - static_cast<int>(after >> 24)));
}

QRect compareImages(const Image& before, const Image& after, Mask& changes, const QRect& area)
{
    const QRect common = before.rect() & after.rect();
    // A mask that already has the right size is not cleared, so values outside the area survive
    // from earlier calls.
    if (changes.width() != before.width() || changes.height() != before.height())
        changes = Mask(before.width(), before.height());
    const QRect r = (area.isEmpty() ? common : area) & common;
    // The bounds start inside out, so left <= right holds at the end only if some pixel changed.
    int left = r.right() + 1, right = r.left() - 1, top = r.bottom() + 1, bottom = r.top() - 1;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const Argb* b = before.scanLine(y);
        const Argb* a = after.scanLine(y);
        std::uint8_t* out = changes.row(y);
        for (int x = r.left(); x <= r.right(); ++x) {
            const std::uint8_t value = b[x] == a[x] ? 0 : changeValue(b[x], a[x]);
            out[x] = value;
            if (value != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                // Rows are visited downwards, so the latest changed row is the lowest.
                bottom = y;
            }
        }
    }
    return left <= right ? QRect(QPoint(left, top), QPoint(right, bottom)) : QRect();
}

} // namespace stage
