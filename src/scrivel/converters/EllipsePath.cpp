#include "scrivel/converters/EllipsePath.h"

#include "stage/display/Graphics.h"

#include <cmath>
#include <numbers>

namespace scrivel::degrafa {

PathData ellipsePath(double cx, double cy, double rx, double ry)
{
    constexpr double degree = std::numbers::pi / 180;
    // Control points at k times the radius sit on the tangents of neighbouring anchors 45°
    // apart, so their extremes equal the anchors'.
    const double k = 1 / std::cos(22.5 * degree);
    PathData path;
    path.commands.reserve(9);
    path.drawingData.reserve(34);
    path.commands.append(stage::Graphics::MOVE_TO);
    path.drawingData << cx + rx << cy;
    for (int n = 0; n < 8; ++n) {
        const double control = (22.5 + 45.0 * n) * degree;
        const double anchor = 45.0 * (n + 1) * degree;
        path.commands.append(stage::Graphics::CURVE_TO);
        path.drawingData << cx + k * rx * std::cos(control) << cy + k * ry * std::sin(control)
                         << cx + rx * std::cos(anchor) << cy + ry * std::sin(anchor);
    }
    return path;
}

} // namespace scrivel::degrafa
