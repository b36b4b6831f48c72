/*
 * Finds and decodes page pictures in a data folder fixed at compile time, and splits a picture
 * into its areas of one colour. A missing or undecodable page ends the program through qFatal, so
 * callers of shippedPage need no null check. The area search scans row by row and flood-fills from
 * each pixel not yet seen.
 */
#include "support/ShippedPages.h"

#include <QFileInfo>
#include <algorithm>

namespace bench {

QString dataFolder()
{
    return QStringLiteral(HUELOO_DATA_DIR "/");
}

void requireShipped(const QString& path)
{
    if (!QFileInfo::exists(dataFolder() + path))
        qFatal("%s is not in the data folder %s", qPrintable(path), qPrintable(dataFolder()));
}

QImage shippedPage(const QString& path)
{
    requireShipped(path);
    QImage page(dataFolder() + path);
    if (page.isNull())
        qFatal("%s does not decode", qPrintable(path));
    return page;
}

std::vector<Area> areasBySize(const QImage& picture)
{
    // One known 32-bit format lets scan lines be read as QRgb; alpha is then part of the colour
    // compared.
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    const int w = argb.width();
    const int h = argb.height();
    std::vector<bool> seen(static_cast<std::size_t>(w) * h);
    std::vector<Area> areas;
    std::vector<QPoint> todo;
    const auto at
        = [&](int x, int y) { return reinterpret_cast<const QRgb*>(argb.constScanLine(y))[x]; };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (seen[static_cast<std::size_t>(y) * w + x])
                continue;
            const QRgb colour = at(x, y);
            Area area {{x, y}, 0};
            todo.push_back({x, y});
            // Marked when pushed, not when popped, so a pixel enters the stack once and is counted
            // once.
            seen[static_cast<std::size_t>(y) * w + x] = true;
            while (!todo.empty()) {
                const QPoint p = todo.back();
                todo.pop_back();
                ++area.pixels;
                for (const QPoint next :
                    {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)}) {
                    if (next.x() < 0 || next.y() < 0 || next.x() >= w || next.y() >= h)
                        continue;
                    const std::size_t index = static_cast<std::size_t>(next.y()) * w + next.x();
                    if (seen[index] || at(next.x(), next.y()) != colour)
                        continue;
                    seen[index] = true;
                    todo.push_back(next);
                }
            }
            areas.push_back(area);
        }
    }
    // Equal sizes stay in scan order, which keeps the result repeatable. A single row of colours
    // A, A, B gives seeds (0,0) with 2 pixels and (2,0) with 1.
    std::stable_sort(areas.begin(), areas.end(),
        [](const Area& a, const Area& b) { return a.pixels > b.pixels; });
    return areas;
}

} // namespace bench
