#include "scrivel/CanvasFill.h"

#include "stage/pixels/Compare.h"
#include "stage/pixels/Composite.h"
#include "stage/pixels/FloodFill.h"
#include "stage/pixels/Glow.h"

namespace scrivel {

namespace {

// The region as its change mask: every pixel of the region changes from the seed's colour to
// the fill colour, so they all share one change value.
void markChange(stage::Mask& region, const QRect& area, std::uint8_t change)
{
    if (change == 255)
        return;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        std::uint8_t* row = region.row(y);
        for (int x = area.left(); x <= area.right(); ++x)
            row[x] = row[x] ? change : 0;
    }
}

QRect paintHard(
    stage::Image& raster, const stage::Mask& changes, const QRect& region, stage::Argb colour)
{
    const stage::Image paint(region.width(), region.height(), colour);
    stage::copyThroughMask(
        raster, paint, changes.copy(region), region.topLeft(), stage::Image::Blend::Over);
    return region;
}

QRect paintSoft(stage::Image& raster, const stage::Mask& changes, const QRect& region,
    stage::Argb colour, int strength)
{
    const stage::Argb rgb = colour & 0x00FFFFFFu;
    const qreal alpha = (colour >> 24) / 255.0;
    const stage::Gradient gradient({{rgb, 0, 0}, {rgb, alpha, 255}});
    stage::GlowSettings settings;
    settings.blurX = 2;
    settings.blurY = 2;
    settings.passes = 3;
    settings.strength = strength;
    settings.knockout = true;
    const stage::Glow glow = stage::gradientGlow(changes, region, gradient, settings);
    // A second, transparent glow of the paint without knockout gives the paint back: the mask
    // that the paint goes through is its own alpha, so the inside gets alpha a * a.
    stage::copyThroughMask(raster, glow.paint, stage::Mask::alphaOf(glow.paint.qimage()), glow.at,
        stage::Image::Blend::Over);
    return QRect(glow.at, glow.paint.size());
}

} // namespace

std::optional<QPoint> canvasPixel(const QPointF& point, const QSize& size)
{
    if (!(point.x() >= 0 && point.y() >= 0 && point.x() < size.width()
            && point.y() < size.height()))
        return std::nullopt;
    return QPoint(static_cast<int>(point.x()), static_cast<int>(point.y()));
}

stage::Argb fillColour(stage::Argb color)
{
    return (color >> 24) == 0 ? color | 0xFF000000u : color;
}

QRect fillRegion(stage::Image& raster, const stage::Image& source, const QPoint& seed,
    const FillSettings& settings)
{
    if (!source.rect().contains(seed) || !raster.rect().contains(seed))
        return {};
    const stage::Argb colour = fillColour(settings.color);
    // What the flood fill would leave in the source, to tell whether anything changes.
    const stage::Argb filled = source.opaque() ? colour | 0xFF000000u : colour;
    const std::uint8_t change = stage::changeValue(source.pixel(seed.x(), seed.y()), filled);
    if (change == 0)
        return {};
    stage::Mask changes;
    const QRect region = stage::floodRegion(source, seed, changes);
    if (region.isEmpty())
        return {};
    markChange(changes, region, change);
    if (!settings.useAdvancedFill)
        return paintHard(raster, changes, region, colour);
    return paintSoft(raster, changes, region, colour, settings.smoothStrength);
}

} // namespace scrivel
