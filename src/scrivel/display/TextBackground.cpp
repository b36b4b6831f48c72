#include "scrivel/display/TextBackground.h"

namespace scrivel {

TextBackground::TextBackground()
{
    setAlpha(0);
}

void TextBackground::drawBox(const QSizeF& size)
{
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
    stage::GlowFilter glow;
    glow.color = color;
    glow.alpha = 1;
    glow.blurX = 4;
    glow.blurY = 4;
    glow.strength = 2;
    glow.quality = 3;
    glow.inner = false;
    glow.knockout = true;
    setAlpha(1);
    setFilters({glow});
}

void TextBackground::showBox()
{
    setAlpha(1);
    setFilters({});
}

} // namespace scrivel
