#include "scrivel/CanvasFill.h"

#include "stage/pixels/Blur.h"
#include "stage/pixels/Compare.h"
#include "stage/pixels/Composite.h"
#include "stage/pixels/FloodFill.h"
#include "stage/pixels/Glow.h"
#include "stage/pixels/Premultiply.h"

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

stage::GlowSettings softEdge(const FillSettings& settings)
{
    stage::GlowSettings glow;
    glow.blurX = 2;
    glow.blurY = 2;
    glow.passes = 3;
    glow.strength = settings.smoothStrength;
    glow.knockout = true;
    return glow;
}

// a * b / 255, rounded to nearest as the blend rounds.
std::uint32_t scaleAlpha(std::uint32_t a, std::uint32_t b)
{
    return (a * b + 127) / 255;
}

// What each coverage value paints: the glow's colour, the fill colour at alpha a * coverage,
// through a mask that is the paint's own alpha (a second, transparent glow without knockout
// gives the paint back), so that the inside gets alpha a * a.
std::array<stage::Argb, 256> softColours(stage::Argb colour, const FillSettings& settings)
{
    const stage::Argb rgb = colour & 0x00FFFFFFu;
    const qreal alpha = (colour >> 24) / 255.0;
    const stage::Gradient gradient({{rgb, 0, 0}, {rgb, alpha, 255}});
    std::array<stage::Argb, 256> colours = stage::glowColours(gradient, settings.smoothStrength);
    for (stage::Argb& c : colours)
        c = (c & 0x00FFFFFFu) | scaleAlpha(c >> 24, c >> 24) << 24;
    return colours;
}

// The hard fill: the fill colour through the change mask.
std::array<stage::Argb, 256> hardColours(stage::Argb colour)
{
    std::array<stage::Argb, 256> colours {};
    for (std::uint32_t v = 0; v < 256; ++v)
        colours[v] = (colour & 0x00FFFFFFu) | scaleAlpha(colour >> 24, v) << 24;
    return colours;
}

// The region around the seed in `source`, as its change mask; empty when the seed already has
// the colour.
struct Region {
    stage::Mask changes;
    QRect bounds; // in the mask's pixels
};

Region findRegion(
    const stage::Image& source, const QPoint& seed, stage::Argb colour, bool premultiplied = false)
{
    Region found;
    // What the flood fill would leave in the source, to tell whether anything changes.
    const stage::Argb filled = source.opaque() ? colour | 0xFF000000u : colour;
    const stage::Argb seedPixel = source.pixel(seed.x(), seed.y());
    const std::uint8_t change
        = stage::changeValue(premultiplied ? stage::unpremultiplied(seedPixel) : seedPixel, filled);
    if (change == 0)
        return found;
    found.bounds = stage::floodRegion(source, seed, found.changes);
    markChange(found.changes, found.bounds, change);
    return found;
}

// Paints the region, found in a source whose top-left corner lies at `origin` in the canvas.
QRect paintRegion(stage::Image& raster, const Region& region, const QPoint& origin,
    stage::Argb colour, const FillSettings& settings)
{
    if (region.bounds.isEmpty())
        return {};
    if (!settings.useAdvancedFill) {
        stage::blendThroughTable(
            raster, region.changes, region.bounds, origin, hardColours(colour));
        return region.bounds.translated(origin);
    }
    const stage::Coverage coverage
        = stage::glowCoverage(region.changes, region.bounds, softEdge(settings));
    const QRect reach(coverage.at, QSize(coverage.values.width(), coverage.values.height()));
    stage::blendThroughTable(raster, coverage.values, coverage.values.rect(), coverage.at + origin,
        softColours(colour, settings));
    return reach.translated(origin);
}

// The window to look through after `window` proved too small for what the region needs. A
// region that reaches past every edge of it is a large area, such as the background: it goes
// straight to the whole canvas, as each step of growing draws and searches the source again.
// Any other grows twice as wide and high, or to the whole canvas once that is not much more.
QRect widerWindow(const QRect& window, const QRect& needed, const QRect& canvas)
{
    if (needed.contains(window))
        return canvas;
    const int growX = window.width() / 2;
    const int growY = window.height() / 2;
    const QRect wider = window.adjusted(-growX, -growY, growX, growY) & canvas;
    if (2 * static_cast<qint64>(wider.width()) * wider.height()
        > static_cast<qint64>(canvas.width()) * canvas.height())
        return canvas;
    return wider;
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
    const Region region = findRegion(source, seed, colour);
    return paintRegion(raster, region, {}, colour, settings);
}

QRect fillRegion(stage::Image& raster, const SourceArea& sourceArea, const QPoint& seed,
    const FillSettings& settings)
{
    const QRect canvas = raster.rect();
    if (!canvas.contains(seed))
        return {};
    const stage::Argb colour = fillColour(settings.color);
    // The soft edge reads this far around the region; one pixel more tells whether the region
    // goes on beyond a window's edge.
    const int margin = (settings.useAdvancedFill ? stage::blurReach(2, 3) : 0) + 1;
    QRect window = QRect(seed - QPoint(128, 128), QSize(256, 256)) & canvas;
    for (;;) {
        Region region;
        {
            const SourcePixels source = sourceArea(window);
            region
                = findRegion(source.pixels, seed - window.topLeft(), colour, source.premultiplied);
        }
        if (region.bounds.isEmpty())
            return {};
        const QRect needed
            = region.bounds.translated(window.topLeft()).adjusted(-margin, -margin, margin, margin)
            & canvas;
        if (window.contains(needed) || window == canvas)
            return paintRegion(raster, region, window.topLeft(), colour, settings);
        window = widerWindow(window, needed, canvas);
    }
}

} // namespace scrivel
