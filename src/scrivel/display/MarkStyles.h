// The styles of the vector marks, in one place for the tools that draw the preview and for the
// objects that draw a definition, so that an object covers exactly the pixels of its preview.
// Each begin* sets the line style or opens the fill on a Graphics and says which it did;
// drawMark() then draws a path in that style and closes the fill. Brush marks, which a tool
// draws piece by piece, have drawBrushMark() instead.
#pragma once

#include "stage/display/Graphics.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace scrivel {

enum class MarkKind { Nothing, Outline, Fill, OutlineAndFill };

// A brush mark: for ROUND a centre line `size` wide with round caps and joints, for every other
// tip closed outlines that are filled. `continuing` adds to the mark already on `graphics` (the
// next piece of a stroke) instead of starting one. At full alpha each outline is a fill of its
// own, which rasterises far faster than one fill of many overlapping outlines; below it they
// share one fill, so that overlapping pieces do not add up.
void drawBrushMark(stage::Graphics& graphics, const QString& type, stage::Argb color, double alpha,
    double size, const std::vector<int>& commands, const std::vector<double>& drawingData,
    bool continuing);

// "solid": round caps and joints; "dashed": square caps, miter joints, no hinting; "dotted": a
// fill without outline. Any other type draws nothing.
MarkKind beginLineMark(
    stage::Graphics& graphics, const QString& type, stage::Argb color, double alpha, double width);

// An outline unless `strokeColor` is −1 (square caps and miter joints for "rectangle" and
// "square", round otherwise), and a fill unless `fillColor` is −1. A `strokeWidth` of −1
// draws no outline.
MarkKind beginShapeMark(stage::Graphics& graphics, const QString& type, double strokeWidth,
    std::int32_t strokeColor, double strokeAlpha, std::int32_t fillColor, double fillAlpha);

void drawMark(stage::Graphics& graphics, MarkKind kind, const std::vector<int>& commands,
    const std::vector<double>& drawingData);

} // namespace scrivel
