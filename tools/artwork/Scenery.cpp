/*
 * Strokes the frame, the ground line and the decorations of a page as unfilled outlines, all laid
 * out in page pixels that the painter scales up. For each "shape@slot" item drawScenery looks up
 * the slot, lets decoration() build paths around its centre, and strokes them if clear() finds no
 * figure pixel in their padded bounding box. The figure therefore has to be drawn into its image
 * beforehand. figureBox derives from the same ground height, so figure and ground move together.
 */
#include "Scenery.h"

#include <QMap>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace {

constexpr double frameInset = 12;
constexpr double frameRadius = 48;
constexpr double groundY = 724; // page pixels, at the ground line's middle

// Centre and radius are fixed page pixels. The right-hand slots mirror the left ones about x =
// 360, the middle of a page 720 wide, and do not follow another page size. The radius is a unit of
// size rather than a strict bound: a stone reaches 1.3 radii to each side.
struct Slot {
    QPointF centre;
    double radius;
};

// Sky slots beside the figure's corners and ground slots in the strip under the ground line.
const QMap<QString, Slot> places = {
    {"TL", {{108, 110}, 62}},
    {"TR", {{612, 110}, 62}},
    {"ML", {{90, 400}, 46}},
    {"MR", {{630, 400}, 46}},
    {"GL", {{150, 786}, 34}},
    {"GR", {{570, 786}, 34}},
};

QPainterPath circle(QPointF c, double r)
{
    QPainterPath p;
    p.addEllipse(c, r, r);
    return p;
}

QPainterPath star(QPointF c, double r, int points, double inner)
{
    QPainterPath p;
    for (int i = 0; i < 2 * points; ++i) {
        // Starts at the top, as y grows downwards, and alternates outer and inner corners; five
        // points put a corner every 36 degrees.
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / points;
        const double d = i % 2 ? r * inner : r;
        const QPointF q(c.x() + d * std::cos(a), c.y() + d * std::sin(a));
        i == 0 ? p.moveTo(q) : p.lineTo(q);
    }
    p.closeSubpath();
    return p;
}

QPainterPath cloud(QPointF c, double r)
{
    // The lobes and the base are united into one outline, since stroking them separately would
    // draw lines across the inside of the cloud.
    QPainterPath p = circle(c + QPointF(-0.5 * r, 0.15 * r), 0.42 * r);
    p = p.united(circle(c + QPointF(0, -0.12 * r), 0.55 * r));
    p = p.united(circle(c + QPointF(0.52 * r, 0.18 * r), 0.38 * r));
    QPainterPath base;
    base.addRoundedRect(
        QRectF(c.x() - 0.8 * r, c.y() + 0.05 * r, 1.6 * r, 0.5 * r), 0.25 * r, 0.25 * r);
    return p.united(base).simplified();
}

QPainterPath heart(QPointF c, double r)
{
    QPainterPath p;
    // Two mirrored curves run from the bottom tip to the notch and back, so the path ends where it
    // began and the area is closed.
    p.moveTo(c + QPointF(0, 0.9 * r));
    p.cubicTo(c + QPointF(-1.3 * r, 0), c + QPointF(-0.7 * r, -1.0 * r), c + QPointF(0, -0.4 * r));
    p.cubicTo(c + QPointF(0.7 * r, -1.0 * r), c + QPointF(1.3 * r, 0), c + QPointF(0, 0.9 * r));
    return p;
}

// The outline paths of one decoration, each stroked on its own.
std::vector<QPainterPath> decoration(const QString& shape, QPointF c, double r)
{
    if (shape == "sun") {
        std::vector<QPainterPath> parts {circle(c, 0.55 * r)};
        for (int i = 0; i < 8; ++i) {
            const double a = i * std::numbers::pi / 4;
            QPainterPath ray;
            ray.moveTo(c + QPointF(std::cos(a), std::sin(a)) * 0.78 * r);
            ray.lineTo(c + QPointF(std::cos(a), std::sin(a)) * 1.0 * r);
            parts.push_back(ray);
        }
        return parts;
    }
    if (shape == "cloud")
        return {cloud(c, r)};
    if (shape == "bubbles")
        return {circle(c + QPointF(-0.25 * r, 0.2 * r), 0.55 * r),
            circle(c + QPointF(0.55 * r, -0.6 * r), 0.3 * r)};
    if (shape == "star")
        return {star(c, r, 5, 0.48)};
    if (shape == "heart")
        return {heart(c, r)};
    // Neighbouring petals overlap, and with no fill their outlines cross, dividing the flower into
    // small areas to colour.
    if (shape == "flower") {
        std::vector<QPainterPath> parts;
        for (int i = 0; i < 5; ++i) {
            const double a = -std::numbers::pi / 2 + i * 2 * std::numbers::pi / 5;
            parts.push_back(circle(c + QPointF(std::cos(a), std::sin(a)) * 0.5 * r, 0.42 * r));
        }
        parts.push_back(circle(c, 0.32 * r));
        return parts;
    }
    if (shape == "stone")
        return {[&] {
            QPainterPath p;
            p.addEllipse(QRectF(c.x() - 1.3 * r, c.y() - 0.7 * r, 2.6 * r, 1.4 * r));
            return p;
        }()};
    // An unknown shape gives no paths, and drawScenery skips the item.
    return {};
}

QPainterPath groundLine(const QString& kind, double width)
{
    QPainterPath p;
    // Both ends lie on the frame's sides, so that the ground becomes a closed area.
    const double left = frameInset, right = width - frameInset;
    p.moveTo(left, groundY);
    if (kind == "hill") {
        // A quadratic curve rises half as far as its control point: the hill's crest is 35 above
        // groundY, at 689, and the waves below swing 8 up and down.
        p.quadTo((left + right) / 2, groundY - 70, right, groundY);
    } else if (kind == "wave") {
        const int waves = 4;
        const double step = (right - left) / waves;
        for (int i = 0; i < waves; ++i)
            p.quadTo(left + (i + 0.5) * step, groundY + (i % 2 ? 16 : -16), left + (i + 1) * step,
                groundY);
    } else {
        p.lineTo(right, groundY);
    }
    return p;
}

// True when no pixel of `figure` lies within `rect` (in `figure`'s pixels).
bool clear(const QImage& figure, const QRect& rect)
{
    const QRect r = rect.intersected(figure.rect());
    // A box that reaches beyond the figure's image counts as not clear, so its decoration is left
    // out.
    if (r != rect)
        return false;
    for (int y = r.top(); y <= r.bottom(); y += 2) {
        // Needs a 32-bit figure with alpha; premultiplied or not makes no difference, as only
        // alpha is read.
        const QRgb* line = reinterpret_cast<const QRgb*>(figure.constScanLine(y));
        for (int x = r.left(); x <= r.right(); x += 2) {
            if (qAlpha(line[x]) != 0)
                return false;
        }
    }
    return true;
}

} // namespace

QRectF figureBox(QSizeF page)
{
    // On a 720 by 840 page the box is 568 by 624 and ends at y = 688, just above the crest of the
    // "hill" ground. Changing the hill's height or the 36 here affects that gap.
    return QRectF(76, 64, page.width() - 152, groundY - 36 - 64);
}

void drawScenery(
    QImage& lines, const QImage& figure, const SceneStyle& style, double scale, double lineWidth)
{
    // The page size is recovered from the supersampled image, so `scale` must be the one it was
    // made with, and `figure` must share its scale and origin.
    const QSizeF page = QSizeF(lines.size()) / scale;
    QPainter painter(&lines);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    painter.setPen(QPen(Qt::black, lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(frameInset, frameInset, page.width() - 2 * frameInset,
                                page.height() - 2 * frameInset),
        frameRadius, frameRadius);
    painter.drawPath(groundLine(style.ground, page.width()));
    for (const QString& item : style.decor) {
        const QStringList parts = item.split('@');
        // An unknown slot yields radius 0 at the page's corner.
        const Slot slot = places.value(parts.value(1), Slot {});
        const auto paths = decoration(parts.value(0), slot.centre, slot.radius);
        if (paths.empty())
            continue;
        QRectF bounds;
        for (const QPainterPath& p : paths)
            bounds |= p.boundingRect();
        // Half a stroke lies outside the path, so 1.5 widths leave one full line width free
        // between the ink and the figure.
        const double margin = 1.5 * lineWidth;
        const QRectF guard = bounds.adjusted(-margin, -margin, margin, margin);
        const QRect inFigure(QPoint(int(guard.left() * scale), int(guard.top() * scale)),
            QPoint(int(guard.right() * scale), int(guard.bottom() * scale)));
        if (!clear(figure, inFigure))
            continue;
        for (const QPainterPath& p : paths)
            painter.drawPath(p);
    }
}
