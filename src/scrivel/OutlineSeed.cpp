/*
 * Scans a square window of the outline around the press for the closest transparent pixel, in
 * window coordinates until the result is shifted back to the canvas's.
 */
#include "scrivel/OutlineSeed.h"

namespace scrivel {

std::optional<QPoint> outlineFillSeed(
    const SourceArea& outlineArea, const QPoint& pressed, const QSize& canvasSize, int reach)
{
    const QRect canvas(QPoint(), canvasSize);
    if (!canvas.contains(pressed) || reach < 0)
        return std::nullopt;
    const QRect window
        = QRect(pressed - QPoint(reach, reach), QSize(2 * reach + 1, 2 * reach + 1)) & canvas;
    const stage::Image outline = outlineArea(window).pixels;
    if (outline.size() != window.size())
        return std::nullopt;
    // Not always the window's middle: with reach 12, a press at (5, 40) gets a window starting at
    // (0, 28), so this is (5, 12).
    const QPoint centre = pressed - window.topLeft();
    std::optional<QPoint> nearest;
    // With reach 12 this is 145: an offset of (12, 0) passes at 144, (12, 1) does not.
    int nearestDistance = reach * reach + 1; // squared; one more than the reach allows
    for (int y = 0; y < outline.height(); ++y) {
        const int dy = y - centre.y();
        // Skips rather than stops, as rows above the press come nearer; after a hit at distance 0
        // it skips every remaining row.
        if (dy * dy >= nearestDistance)
            continue;
        const stage::Argb* row = outline.scanLine(y);
        for (int x = 0; x < outline.width(); ++x) {
            const int dx = x - centre.x();
            const int distance = dx * dx + dy * dy;
            if (distance < nearestDistance && (row[x] >> 24) == 0) {
                nearestDistance = distance;
                nearest = QPoint(x, y);
            }
        }
    }
    if (!nearest)
        return std::nullopt;
    return *nearest + window.topLeft();
}

} // namespace scrivel
