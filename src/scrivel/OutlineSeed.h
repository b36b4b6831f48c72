// Where a fill pressed on the page's outline starts. A child who taps the line art means the
// area beside it, so the nearest pixel within reach where the outline is transparent seeds the
// fill instead; a fill seeded on the line itself would paint a fringe along the whole outline.
// The canvas's fill asks this before it fills; it reads the outline only around the press.
#pragma once

#include "scrivel/CanvasFill.h"

namespace scrivel {

// How far, in canvas pixels, a press on the outline looks for the area beside it.
inline constexpr int OUTLINE_SEED_REACH = 12;

// The pixel that seeds a fill pressed at `pressed` in a canvas of `canvasSize`: the pressed
// pixel itself where the outline is transparent, else the nearest transparent one no farther
// than `reach` (the first in reading order among equally near ones), else none. `outlineArea`
// gives the outline's pixels inside a rectangle of canvas pixels, straight or premultiplied
// (only their alpha is read); it is asked once, for the square of the reach around the press.
std::optional<QPoint> outlineFillSeed(const SourceArea& outlineArea, const QPoint& pressed,
    const QSize& canvasSize, int reach = OUTLINE_SEED_REACH);

} // namespace scrivel
