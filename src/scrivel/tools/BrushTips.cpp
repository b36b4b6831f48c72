#include "scrivel/tools/BrushTips.h"

#include "scrivel/values/BrushType.h"

#include <algorithm>
#include <cmath>

namespace scrivel {

namespace {

// The line tips are thin nibs: thick enough to be seen at small sizes, thin enough to read as
// a line at large ones.
double nibThickness(double size)
{
    return std::max(1.0, size / 8);
}

// A nib from `a` to `b` (offsets from the centre), thickened across its length.
std::vector<QPointF> nib(const QPointF& a, const QPointF& b, double thickness)
{
    const QPointF along = b - a;
    const double length = std::hypot(along.x(), along.y());
    const QPointF across = QPointF(-along.y(), along.x()) * (thickness / 2 / length);
    return {a - across, b - across, b + across, a + across};
}

double cross(const QPointF& o, const QPointF& a, const QPointF& b)
{
    return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
}

// Andrew's monotone chain; with y pointing down, a positive turn is clockwise on screen.
std::vector<QPointF> convexHull(std::vector<QPointF> points)
{
    std::sort(points.begin(), points.end(), [](const QPointF& l, const QPointF& r) {
        return l.x() < r.x() || (l.x() == r.x() && l.y() < r.y());
    });
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 3)
        return points;
    std::vector<QPointF> hull(points.size() * 2);
    std::size_t k = 0;
    for (const QPointF& p : points) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0)
            --k;
        hull[k++] = p;
    }
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
    hull.resize(k - 1);
    return hull;
}

} // namespace

std::vector<QPointF> brushTip(const QString& type, double size, const QPointF& centre)
{
    const double h = size / 2;
    std::vector<QPointF> tip;
    if (type == BrushType::DIAMOND)
        tip = {{0, -h}, {h, 0}, {0, h}, {-h, 0}};
    else if (type == BrushType::VERTICAL_LINE)
        tip = nib({0, -h}, {0, h}, nibThickness(size));
    else if (type == BrushType::HORIZONTAL_LINE)
        tip = nib({-h, 0}, {h, 0}, nibThickness(size));
    else if (type == BrushType::FORWARD_LINE)
        tip = nib({-h, h}, {h, -h}, nibThickness(size));
    else if (type == BrushType::BACKWARD_LINE)
        tip = nib({-h, -h}, {h, h}, nibThickness(size));
    else
        tip = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
    for (QPointF& corner : tip)
        corner += centre;
    return convexHull(std::move(tip));
}

std::vector<QPointF> sweptTip(
    const QString& type, double size, const QPointF& from, const QPointF& to)
{
    std::vector<QPointF> points = brushTip(type, size, from);
    const std::vector<QPointF> end = brushTip(type, size, to);
    points.insert(points.end(), end.begin(), end.end());
    return convexHull(std::move(points));
}

} // namespace scrivel
