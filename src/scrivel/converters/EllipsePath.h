// The eight-curve ellipse that the shape tool draws ovals and circles with, rebuilt by the
// document reader from a shape's box: one move-to and eight quadratic curve-to commands.
#pragma once

#include "scrivel/converters/PathText.h"

namespace scrivel::degrafa {

// Centre (cx, cy) and signed radii; the path starts and ends at (cx + rx, cy), and all its
// points, control points included, lie within the ellipse's box.
PathData ellipsePath(double cx, double cy, double rx, double ry);

} // namespace scrivel::degrafa
