// The eight-curve ellipse: one move-to and eight quadratic curves whose control points stay
// inside the ellipse's box, so the bounding box of the path's points is exactly that box.
// ShapeTool draws ovals and circles with it and the vector-data reader rebuilds them with it.
#pragma once

#include <QPointF>
#include <vector>

namespace scrivel {

// Appends the ellipse with `centre` and signed radii to the path lists.
void appendEllipse(std::vector<int>& commands, std::vector<double>& drawingData,
    const QPointF& centre, double rx, double ry);

} // namespace scrivel
