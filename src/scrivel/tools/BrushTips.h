// The outlines of the brush tips other than the round one. Each tip is a small convex polygon
// centred on the pointer; the area it sweeps along a straight piece of a stroke is the convex
// hull of the tip at both ends, so a stroke made of such pieces leaves the tip's swept shape
// with no gaps however fast the pointer moves. BrushTool draws these; nothing else needs them.
#pragma once

#include <QPointF>
#include <QString>
#include <vector>

namespace scrivel {

// The tip of a non-round brush `type` and `size` around `centre`, clockwise on screen.
std::vector<QPointF> brushTip(const QString& type, double size, const QPointF& centre);

// The area the tip sweeps from `from` to `to`: one closed convex outline, clockwise on screen.
std::vector<QPointF> sweptTip(
    const QString& type, double size, const QPointF& from, const QPointF& to);

} // namespace scrivel
