// The design area that a window of a given shape shows: the tall phone area of the screens'
// portrait layouts, or a wide area of the window's own shape for their landscape layouts. Both
// are in layout units; the window scales the area uniformly and fills what is left with bars.
#pragma once

#include <QSizeF>

namespace stage {

// The portrait design area: every screen's portrait layout is drawn in it.
inline constexpr QSizeF PORTRAIT_DESIGN_SIZE(720, 1640);
// The landscape design area is this wide; its height follows the window's shape between the
// two bounds (a window wider than 2:1 or squarer than 4:3 gets bars).
inline constexpr qreal LANDSCAPE_DESIGN_WIDTH = 1640;
inline constexpr qreal LANDSCAPE_MIN_HEIGHT = 820;
inline constexpr qreal LANDSCAPE_MAX_HEIGHT = 1230;

// The area for a window of `windowSize` (any unit): portrait unless it is wider than tall.
QSizeF designSizeFor(QSizeF windowSize);
// Whether a design area is a landscape one (wider than tall).
inline bool isLandscape(QSizeF designSize)
{
    return designSize.width() > designSize.height();
}

} // namespace stage
