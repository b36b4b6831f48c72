#include "scrivel/utils/EllipsePath.h"

#include "scrivel/utils/Conversions.h"
#include "stage/display/Graphics.h"

#include <algorithm>
#include <cmath>

namespace scrivel {

void appendEllipse(std::vector<int>& commands, std::vector<double>& drawingData,
    const QPointF& centre, double rx, double ry)
{
    // With 45° steps the control point, at 1 / cos(22.5°) of the radius on the bisector, keeps
    // every coordinate within the anchors' extremes; the clamp only removes rounding noise, and
    // the last anchor is the start point itself so that the outline closes exactly.
    const double k = 1 / std::cos(Conversions::radians(22.5));
    const auto inBox = [](double value, double mid, double radius) {
        return std::clamp(value, mid - std::abs(radius), mid + std::abs(radius));
    };
    const QPointF start(centre.x() + rx, centre.y());
    commands.push_back(stage::Graphics::MOVE_TO);
    drawingData.insert(drawingData.end(), {start.x(), start.y()});
    for (int n = 0; n < 8; ++n) {
        const double a = Conversions::radians(22.5 + 45.0 * n);
        const double b = Conversions::radians(45.0 * (n + 1));
        const QPointF anchor = n == 7
            ? start
            : QPointF(centre.x() + rx * std::cos(b), centre.y() + ry * std::sin(b));
        commands.push_back(stage::Graphics::CURVE_TO);
        drawingData.insert(drawingData.end(),
            {inBox(centre.x() + k * rx * std::cos(a), centre.x(), rx),
                inBox(centre.y() + k * ry * std::sin(a), centre.y(), ry), anchor.x(), anchor.y()});
    }
}

} // namespace scrivel
