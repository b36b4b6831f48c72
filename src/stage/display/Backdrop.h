// What a screen's background looks like beyond the design area: bands of colour from the top
// down, so that a window wider or taller than the design area shows bars that carry the screen
// on (sky beside the sky, ground beside the ground) instead of black. A screen's layout gives
// its root node one through Stage::setBackdrop; the window reads the stage's backdrop.
#pragma once

#include "stage/pixels/Image.h"

#include <QtGlobal>
#include <vector>

namespace stage {

struct BackdropBand {
    qreal top = 0; // where the band starts, downwards; the first band also fills above it
    Argb colour = 0xFFFFFF;
    bool operator==(const BackdropBand&) const = default;
};

// Bands in order from the top; one band is a plain colour.
using Backdrop = std::vector<BackdropBand>;

} // namespace stage
