// Applying a node's filters to its rendered pixels: the display tree calls these on the
// premultiplied layer it renders a filtered subtree into. Distances are multiplied by `scale`,
// the number of layer pixels per stage unit.
#pragma once

#include "stage/display/Filters.h"

#include <QImage>

namespace stage {

// Filters `layer` (Format_ARGB32_Premultiplied) in place.
void applyFilter(QImage& layer, const Filter& filter, qreal scale);
// How many layer pixels the filters, applied in turn, spread a node's pixels on each side.
int filterReach(const FilterList& filters, qreal scale);

} // namespace stage
