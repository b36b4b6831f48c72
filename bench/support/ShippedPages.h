// The shipped pages that the benchmarks colour, and where their areas lie. Of the 104 pages,
// "menu/space/space19.png" has the most outline pixels (245,000 of alpha 128 or more; the
// median page has about 133,000) and "menu/farm/farm1.png" (122,814) is a typical one.
// Benchmarks of any library read them straight from the data folder of the sources.
#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <vector>

namespace bench {

inline const QString DENSEST_PAGE = QStringLiteral("menu/space/space19.png");
inline const QString TYPICAL_PAGE = QStringLiteral("menu/farm/farm1.png");

// The data folder of the sources, with a trailing slash.
QString dataFolder();
// Stops the program when `path` is not in the data folder: a benchmark of a missing page would
// time the error instead, or wait for a picture that never comes.
void requireShipped(const QString& path);
// A shipped page picture, decoded.
QImage shippedPage(const QString& path);

// The areas a bucket press fills in `picture` (a whole canvas as the bucket sees it): one
// pixel of each 4-connected area of one exact colour, the largest first.
struct Area {
    QPoint seed;
    int pixels = 0;
};
std::vector<Area> areasBySize(const QImage& picture);

} // namespace bench
