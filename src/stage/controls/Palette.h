// The colours a child picks from in the swatch grid: 120 bright colours, a row of greys from
// white to black, a row of skin tones and browns, and twelve hues from pale to deep, pure red
// and pure green among them. Laid out for a grid of 12 columns and 10 rows.
#pragma once

#include "stage/pixels/Image.h"

#include <vector>

namespace stage {

constexpr int PALETTE_COLUMNS = 12;
constexpr int PALETTE_ROWS = 10;

// 0xRRGGBB values, row by row.
const std::vector<Argb>& childPalette();

} // namespace stage
