/*
 * Chooses the layout area from the window's proportions.
 */
#include "stage/display/DesignArea.h"

#include <algorithm>

namespace stage {

QSizeF designSizeFor(QSizeF windowSize)
{
    if (windowSize.isEmpty() || windowSize.width() <= windowSize.height())
        return PORTRAIT_DESIGN_SIZE;
    // A 1600 by 900 window gives 1640 * 900 / 1600 = 922.5.
    const qreal height = LANDSCAPE_DESIGN_WIDTH * windowSize.height() / windowSize.width();
    return {LANDSCAPE_DESIGN_WIDTH, std::clamp(height, LANDSCAPE_MIN_HEIGHT, LANDSCAPE_MAX_HEIGHT)};
}

} // namespace stage
