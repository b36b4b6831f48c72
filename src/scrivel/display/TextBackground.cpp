/*
 * Draws a white rectangle and switches its look through alpha and filters alone, so the drawing
 * survives each switch.
 */
#include "scrivel/display/TextBackground.h"

#include "scrivel/display/ScrivelObject.h"

namespace scrivel {

TextBackground::TextBackground()
{
    setAlpha(0);
}

void TextBackground::drawBox(const QSizeF& size)
{
    // Clearing first keeps the former size's rectangle from showing beneath a smaller one.
    graphics().clear();
    graphics().beginFill(0xFFFFFF, 1);
    graphics().drawRect(0, 0, size.width(), size.height());
    graphics().endFill();
}

void TextBackground::showNothing()
{
    setAlpha(0);
    setFilters({});
}

void TextBackground::showGlow(stage::Argb color)
{
    setAlpha(1);
    setFilters({ScrivelObject::selectionGlow(color, true)});
}

void TextBackground::showBox()
{
    setAlpha(1);
    setFilters({});
}

} // namespace scrivel
