/*
 * Loads an emoji's colour and line SVGs and renders pictures from them. Loading also prepares a
 * colour version without its line groups and measures what the emoji really draws; frame uses that
 * measure to choose the view box that puts the emoji in its place. A page is made at a multiple of
 * its size, joining the colour boundaries, the line art and the scenery into one alpha mask, which
 * is then averaged down to black lines.
 */
#include "EmojiArt.h"

#include "Outline.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>

namespace {

// Pages are worked out at three times their size and averaged down, which anti-aliases the
// colour boundaries the same way as the rendered strokes.
constexpr int supersample = 3;
// Half the width of a boundary line, in view-box units; the emoji's own strokes are 2 wide.
constexpr double boundaryHalfWidth = 0.85;
// The scene's lines, in page pixels: a little lighter than the figure's.
constexpr double sceneLineWidth = 14;

std::optional<QDomDocument> readSvg(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QDomDocument doc;
    if (!doc.setContent(&file))
        return std::nullopt;
    return doc;
}

// The view is stretched over the whole image, so it needs the same aspect ratio as size; frame
// returns such a view.
QImage render(const QByteArray& svg, QSize size, const QRectF& view, bool antialiased)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(svg);
    renderer.setViewBox(view);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, antialiased);
    renderer.render(&painter);
    return image;
}

// The bounding box of everything `svg` draws, in view-box units, from a rendering at `scale`
// pixels per unit.
QRectF drawnBounds(const QByteArray& svg, const QRectF& viewBox, double scale)
{
    const QSize size = (viewBox.size() * scale).toSize();
    const QImage image = render(svg, size, viewBox, true);
    int left = size.width(), top = size.height(), right = -1, bottom = -1;
    for (int y = 0; y < size.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    // Nothing was drawn, so the view box stands in and frame does not divide by an empty width.
    if (right < 0)
        return viewBox;
    // right and bottom are the last drawn pixels, hence the + 1: columns 100 to 299 at scale 10
    // give an offset of 10 units and a width of 20.
    return QRectF(viewBox.x() + left / scale, viewBox.y() + top / scale, (right - left + 1) / scale,
        (bottom - top + 1) / scale);
}

// Black at every pixel, with the alpha of each `factor` x `factor` block of `alpha` averaged.
QImage blackFromAlpha(const QImage& alpha, int factor)
{
    const QSize size = alpha.size() / factor;
    QImage out(size, QImage::Format_ARGB32);
    const int cells = factor * factor;
    for (int y = 0; y < size.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            int sum = 0;
            for (int dy = 0; dy < factor; ++dy) {
                const uchar* src = alpha.constScanLine(y * factor + dy) + x * factor;
                for (int dx = 0; dx < factor; ++dx)
                    sum += src[dx];
            }
            // Adding half the cell count rounds to nearest: five opaque cells of nine give (1275 +
            // 4) / 9 = 142.
            line[x] = qRgba(0, 0, 0, (sum + cells / 2) / cells);
        }
    }
    return out;
}

} // namespace

std::optional<EmojiArt> EmojiArt::load(const QString& package, const QString& hex)
{
    auto colour = readSvg(package + "/color/svg/" + hex + ".svg");
    auto lines = readSvg(package + "/black/svg/" + hex + ".svg");
    if (!colour || !lines)
        return std::nullopt;
    EmojiArt art;
    art._colour = *colour;
    art._colourSvg = colour->toByteArray();
    art._lineSvg = lines->toByteArray();

    // QDomDocument copies share their nodes, so without this deep clone the removal below would
    // also strip the lines from the colour document.
    QDomDocument paint = colour->cloneNode(true).toDocument();
    const QDomNodeList groups = paint.elementsByTagName("g");
    // Runs backwards because the node list is live: a removal shifts only the entries after it,
    // which are already done.
    for (int i = groups.count() - 1; i >= 0; --i) {
        QDomElement g = groups.at(i).toElement();
        if (g.attribute("id").startsWith("line"))
            g.parentNode().removeChild(g);
    }
    art._paintSvg = paint.toByteArray();

    const QRectF viewBox = QSvgRenderer(art._colourSvg).viewBoxF();
    art._bounds = drawnBounds(art._colourSvg, viewBox, 10.0);
    return art;
}

QRectF EmojiArt::frame(QSizeF size, const QRectF& box) const
{
    // Example: bounds from (6, 20) to (66, 50) and a 600 x 600 box at (100, 100) in an 800 x 800
    // picture. The scale is min(10, 20) = 10, left is 36 - 40 = -4 and top is 50 - 70 = -20, so
    // the view is 80 x 80 units. The emoji's left edge then lands at pixel 100 and its bottom at
    // 700.
    const double scale = std::min(box.width() / _bounds.width(), box.height() / _bounds.height());
    // Centred across the box and standing on its bottom, as on the ground.
    const double left = _bounds.center().x() - (box.center().x() / scale);
    const double top = _bounds.bottom() - (box.bottom() / scale);
    return QRectF(left, top, size.width() / scale, size.height() / scale);
}

QImage EmojiArt::page(QSize size, const QRectF& frame, const SceneStyle& scene) const
{
    const QSize big = size * supersample;
    const double pixelsPerUnit = big.width() / frame.width();
    // Rendered without anti-aliasing, as blended edge pixels would add colours of their own
    // between two areas and blur where the boundary lies.
    const QImage flat = render(_paintSvg, big, frame, false);
    QImage alpha = colourBoundaries(flat, boundaryHalfWidth * pixelsPerUnit);
    QImage lines = render(_lineSvg, big, frame, true);
    QImage figure = flat;
    QPainter(&figure).drawImage(0, 0, lines);
    // Has to come before the loop below, which reads the alpha of lines for the finished page.
    drawScenery(lines, figure, scene, supersample, sceneLineWidth);
    // Takes the stronger of the two alphas, so a boundary under a stroke neither darkens it nor
    // overflows the byte.
    for (int y = 0; y < big.height(); ++y) {
        uchar* dst = alpha.scanLine(y);
        const QRgb* src = reinterpret_cast<const QRgb*>(lines.constScanLine(y));
        for (int x = 0; x < big.width(); ++x)
            dst[x] = std::max<uchar>(dst[x], uchar(qAlpha(src[x])));
    }
    return blackFromAlpha(alpha, supersample);
}

QByteArray EmojiArt::thumbnailSvg(QSize size, const QRectF& frame) const
{
    QDomDocument doc = _colour.cloneNode(true).toDocument();
    QDomElement root = doc.documentElement();
    root.setAttribute("width", size.width());
    root.setAttribute("height", size.height());
    root.setAttribute("viewBox",
        QStringLiteral("%1 %2 %3 %4")
            .arg(frame.x(), 0, 'f', 3)
            .arg(frame.y(), 0, 'f', 3)
            .arg(frame.width(), 0, 'f', 3)
            .arg(frame.height(), 0, 'f', 3));
    return doc.toByteArray(1);
}

void EmojiArt::paintColoured(QImage& image, const QRectF& target) const
{
    QSvgRenderer renderer(_colourSvg);
    // The box starts at (0, 0) because frame works inside the target's own area; render adds the
    // target's position, which would otherwise count twice.
    renderer.setViewBox(frame(target.size(), QRectF(QPointF(0, 0), target.size())));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, target);
}
