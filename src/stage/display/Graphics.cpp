/*
 * Records drawing commands as a list of groups, each with an optional fill and the strokes laid
 * over it, and replays that list for painting, bounds and hit tests. Lines and curves all pass
 * through addSegment(), which extends the open fill and the stroke of the current style, drops the
 * cached bounds and reports the touched area to the owner. The shapes are built from the same
 * calls, so they move the pen too. Bounds and stroke outlines are computed on demand and cached
 * until later drawing drops them.
 */
#include "stage/display/Graphics.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPathStroker>
#include <cmath>
#include <numbers>

namespace stage {

namespace {

QColor colorOf(Argb rgb, qreal alpha)
{
    QColor color = QColor::fromRgb(rgb & 0xFFFFFFu);
    // NaN has to be replaced before the clamp, which would let it through; it counts as opaque.
    color.setAlphaF(static_cast<float>(std::clamp<qreal>(std::isnan(alpha) ? 1 : alpha, 0, 1)));
    return color;
}

// Round leaves the switch, so it is also the result for a value outside the enum.
Qt::PenCapStyle capOf(CapsStyle caps)
{
    switch (caps) {
    case CapsStyle::None:
        return Qt::FlatCap;
    case CapsStyle::Square:
        return Qt::SquareCap;
    case CapsStyle::Round:
        break;
    }
    return Qt::RoundCap;
}

Qt::PenJoinStyle joinOf(JointStyle joints)
{
    switch (joints) {
    case JointStyle::Miter:
        return Qt::MiterJoin;
    case JointStyle::Bevel:
        return Qt::BevelJoin;
    case JointStyle::Round:
        break;
    }
    return Qt::RoundJoin;
}

// Pixel hinting snaps the path in device pixels so that thin lines fall on whole pixels: an
// odd device width is centred on a pixel, an even one between pixels.
QPainterPath hinted(const QPainterPath& path, const QTransform& toDevice, qreal deviceWidth)
{
    QPainterPath snapped = toDevice.map(path);
    // A width of 3 moves x 10.3 to 10.5, so the line covers 9 to 12; a width of 2 moves it to 10,
    // covering 9 to 11. A hairline's width of 0 counts as 1.
    const bool odd = static_cast<long>(std::lround(std::max<qreal>(deviceWidth, 1))) % 2 == 1;
    const auto snap = [odd](qreal v) { return odd ? std::floor(v) + 0.5 : std::round(v); };
    for (int i = 0; i < snapped.elementCount(); ++i) {
        const QPainterPath::Element e = snapped.elementAt(i);
        // The control points of curves are snapped as well, so a hinted curve can change its bend
        // slightly.
        snapped.setElementPositionAt(i, snap(e.x), snap(e.y));
    }
    return snapped;
}

} // namespace

// The cached bounds are not carried over; the copy measures its drawing when first asked.
Graphics::Graphics(const Graphics& other)
    : _groups(other._groups)
    , _pen(other._pen)
    , _pixelHinting(other._pixelHinting)
    , _fillOpen(other._fillOpen)
    , _pos(other._pos)
    , _start(other._start)
{
}

Graphics& Graphics::operator=(const Graphics& other)
{
    if (this == &other)
        return *this;
    // Taken before the groups are replaced, so that the owner repaints both what vanishes and what
    // appears. This object's own callback stays in place.
    const QRectF before = bounds();
    _groups = other._groups;
    _pen = other._pen;
    _pixelHinting = other._pixelHinting;
    _fillOpen = other._fillOpen;
    _pos = other._pos;
    _start = other._start;
    _bounds.reset();
    notify(before.united(bounds()));
    return *this;
}

namespace {

qreal squaredDistanceToSegment(const QPointF& p, const QPointF& a, const QPointF& b)
{
    const QPointF ab = b - a;
    const qreal length2 = QPointF::dotProduct(ab, ab);
    // The clamp makes an end of the segment the nearest point when p lies beyond it: for p (5, 3)
    // and a segment from (0, 0) to (4, 0), t is 20 / 16, held to 1, and the result is 1 + 9 = 10.
    // A segment without length is measured from a.
    const qreal t
        = length2 > 0 ? std::clamp<qreal>(QPointF::dotProduct(p - a, ab) / length2, 0, 1) : 0;
    const QPointF d = p - (a + ab * t);
    return QPointF::dotProduct(d, d);
}

// Whether `p` lies within `radius` of the path's segments and curves.
bool nearPath(const QPainterPath& path, const QPointF& p, qreal radius)
{
    const qreal r2 = radius * radius;
    QPointF current;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            current = e;
        } else if (e.isLineTo()) {
            if (squaredDistanceToSegment(p, current, e) <= r2)
                return true;
            current = e;
        } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
            const QPointF c1 = e, c2 = path.elementAt(i + 1), end = path.elementAt(i + 2);
            // A curve takes three path elements, two control points and the end; the loop must not
            // read the last two as segments.
            i += 2;
            // The lines through the control points are never shorter than the curve. A length of
            // 100 gives sqrt(100) * 2 = 20 pieces.
            const qreal reach
                = QLineF(current, c1).length() + QLineF(c1, c2).length() + QLineF(c2, end).length();
            // A curve stays inside the box around its four points, so distant points can skip the
            // sampling below.
            const QRectF hull
                = QRectF(current, end).normalized().united(QRectF(c1, c2).normalized());
            if (hull.adjusted(-radius, -radius, radius, radius).contains(p)) {
                // More pieces for longer curves, so the chords stay close to the curve.
                const int pieces = std::clamp(static_cast<int>(std::sqrt(reach) * 2), 4, 128);
                QPointF from = current;
                for (int k = 1; k <= pieces; ++k) {
                    const qreal t = static_cast<qreal>(k) / pieces, u = 1 - t;
                    const QPointF to = current * (u * u * u) + c1 * (3 * u * u * t)
                        + c2 * (3 * u * t * t) + end * (t * t * t);
                    if (squaredDistanceToSegment(p, from, to) <= r2)
                        return true;
                    from = to;
                }
            }
            current = end;
        }
    }
    return false;
}

} // namespace

bool Graphics::Stroke::round() const
{
    return pen.capStyle() == Qt::RoundCap && pen.joinStyle() == Qt::RoundJoin;
}

bool Graphics::Stroke::covers(const QPointF& point) const
{
    if (round())
        return nearPath(path, point, std::max<qreal>(pen.widthF(), 1) / 2);
    return strokedArea().contains(point);
}

QRectF Graphics::Stroke::area() const
{
    if (!round())
        return strokedArea().boundingRect();
    // The minimum width of 1 matches covers(); with a smaller one the bounds check in hitTest()
    // would turn away points that covers() accepts.
    const qreal half = std::max<qreal>(pen.widthF(), 1) / 2;
    return path.boundingRect().adjusted(-half, -half, half, half);
}

const QPainterPath& Graphics::Stroke::strokedArea() const
{
    if (!outline) {
        QPainterPathStroker stroker(pen);
        // A hairline is one device pixel wide; one unit is the closest local measure.
        if (pen.widthF() <= 0)
            stroker.setWidth(1);
        outline = stroker.createStroke(path);
        // The outline overlaps itself where the line crosses itself, and the winding rule still
        // counts the overlap as covered.
        outline->setFillRule(Qt::WindingFill);
    }
    return *outline;
}

void Graphics::clear()
{
    // The hinting flag needs no test here: it has no effect without a pen, and setting a pen sets
    // it anew.
    if (_groups.empty() && !_pen && !_fillOpen && _pos.isNull())
        return;
    // Measured while the groups still exist, since this is the area the owner has to repaint as
    // empty.
    const QRectF before = bounds();
    _groups.clear();
    _pen.reset();
    _pixelHinting = false;
    _fillOpen = false;
    _pos = _start = {};
    _bounds.reset();
    notify(before);
}

void Graphics::lineStyle()
{
    _pen.reset();
}

void Graphics::lineStyle(qreal width, Argb rgb, qreal alpha, bool pixelHinting, CapsStyle caps,
    JointStyle joints, qreal miterLimit)
{
    if (std::isnan(width)) {
        _pen.reset();
        return;
    }
    QPen pen(colorOf(rgb, alpha), std::clamp<qreal>(width, 0, 255), Qt::SolidLine, capOf(caps),
        joinOf(joints));
    pen.setMiterLimit(std::clamp<qreal>(miterLimit, 1, 255));
    // Tests the width as it was passed, so a negative one, clamped to 0 above, becomes a hairline
    // as well.
    pen.setCosmetic(width <= 0);
    // Strokes already recorded hold their own copy of the pen, so a new style affects only later
    // segments.
    _pen = pen;
    _pixelHinting = pixelHinting;
}

void Graphics::beginFill(Argb rgb, qreal alpha)
{
    endFill();
    Group group;
    group.fill = colorOf(rgb, alpha);
    group.fillPath.setFillRule(Qt::WindingFill);
    group.fillPath.moveTo(_pos);
    // Each fill gets a group of its own, so it paints over everything drawn earlier, outlines
    // included.
    _groups.push_back(std::move(group));
    _fillOpen = true;
    // The pen position becomes the subpath's start, which lets endFill() tell whether the shape
    // was left open.
    _start = _pos;
}

void Graphics::endFill()
{
    if (!_fillOpen)
        return;
    _fillOpen = false;
    // The fill path is closed implicitly when filled; the pen goes back to where it began.
    if (_pos != _start && !_groups.empty())
        notify(_groups.back().fillPath.boundingRect());
}

Graphics::Group& Graphics::currentGroup()
{
    // A group with a fill takes strokes only while that fill is open. A line drawn after endFill()
    // goes to a new group without a fill, and later lines share that group until the next
    // beginFill().
    if (_groups.empty() || _groups.back().fill.has_value() != _fillOpen)
        _groups.emplace_back();
    return _groups.back();
}

Graphics::Stroke* Graphics::currentStroke()
{
    if (!_pen)
        return nullptr;
    Group& group = currentGroup();
    // Only the last stroke is compared: setting the same style again continues it, while returning
    // to an earlier style starts a new stroke and so keeps the drawing order.
    if (group.strokes.empty() || group.strokes.back().pen != *_pen
        || group.strokes.back().pixelHinting != _pixelHinting) {
        Stroke stroke;
        stroke.pen = *_pen;
        stroke.pixelHinting = _pixelHinting;
        group.strokes.push_back(std::move(stroke));
    }
    // Adding another stroke or group can move this one in memory, so the pointer is for immediate
    // use only.
    return &group.strokes.back();
}

void Graphics::moveTo(qreal x, qreal y)
{
    // Strokes are not touched here; the next segment inserts the move if the stroke's path ends
    // elsewhere.
    _pos = _start = QPointF(x, y);
    // While a fill is open the last group is the one beginFill() added, because currentGroup()
    // adds none then; back() is therefore valid.
    if (_fillOpen)
        _groups.back().fillPath.moveTo(_pos);
}

void Graphics::lineTo(qreal x, qreal y)
{
    addSegment({x, y}, std::nullopt);
}

void Graphics::curveTo(qreal controlX, qreal controlY, qreal anchorX, qreal anchorY)
{
    addSegment({anchorX, anchorY}, QPointF(controlX, controlY));
}

void Graphics::addSegment(const QPointF& to, const std::optional<QPointF>& control)
{
    const QPointF from = _pos;
    _pos = to;
    if (!_fillOpen && !_pen)
        return; // with neither a line nor a fill a segment only moves the pen
    const auto append = [&](QPainterPath& path, QPointF* subpathStart) {
        // The path's own end is compared with the pen, because the pen may have moved since, by
        // moveTo() or by segments that went to another stroke. Joined segments add no move, so
        // they get a joint instead of two caps.
        if (path.elementCount() == 0 || path.currentPosition() != from) {
            path.moveTo(from);
            if (subpathStart)
                *subpathStart = from;
        }
        if (control)
            path.quadTo(*control, to);
        else if (to == from)
            path.lineTo(to + QPointF(1e-3, 0)); // a dot: Qt draws no caps on a zero length
        else
            path.lineTo(to);
    };
    if (_fillOpen)
        append(_groups.back().fillPath, nullptr);
    if (Stroke* stroke = currentStroke()) {
        // The recorded start lets closeSubpath() check that this stroke began where the shape did.
        append(stroke->path, &stroke->subpathStart);
        // The cached outline describes the shorter path, so hit tests need a new one.
        stroke->outline.reset();
    }
    QRectF area = QRectF(from, to).normalized();
    if (control)
        area = area.united(QRectF(*control, *control));
    const qreal pad = strokePadding();
    // Dropped before the callback runs, so an owner that asks for bounds() there gets the new
    // extent.
    _bounds.reset();
    notify(area.adjusted(-pad, -pad, pad, pad));
}

qreal Graphics::strokePadding() const
{
    // Without a line, one unit remains for the soft edge of the fill.
    if (!_pen)
        return 1;
    // Far enough for caps and miters of the current line, plus a pixel for antialiasing.
    const qreal half = _pen->widthF() / 2;
    // A miter line of width 4 with limit 3 reaches 12, giving a padding of 13. Other joints use
    // the distance to the corner of a square cap, half the width times the square root of 2, which
    // gives about 3.83 for width 4.
    const qreal reach = _pen->joinStyle() == Qt::MiterJoin ? _pen->widthF() * _pen->miterLimit()
                                                           : half * std::numbers::sqrt2;
    return std::max(reach, half * std::numbers::sqrt2) + 1;
}

// Adds curves only, so the caller must already have put the pen at the point for `fromDegrees`.
// With y pointing down, positive spans turn clockwise. A span of 90 becomes 2 curves and a full
// turn 8; the tiny amount taken off before rounding up keeps a rounding error from adding one
// more.
void Graphics::ellipticArc(
    const QPointF& centre, qreal rx, qreal ry, qreal fromDegrees, qreal spanDegrees)
{
    // Quadratic curves of at most 45 degrees each: the control point lies on the bisector at
    // r / cos(half the step), which keeps the curve within 0.03 % of the true ellipse.
    const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(spanDegrees) / 45 - 1e-9)));
    const qreal step = spanDegrees / steps * std::numbers::pi / 180;
    qreal angle = fromDegrees * std::numbers::pi / 180;
    // For a step of 45 degrees this is 1 / cos(22.5°), about 1.082, so the control point lies
    // about 8 % outside the ellipse.
    const qreal reach = 1 / std::cos(step / 2);
    for (int i = 0; i < steps; ++i) {
        const qreal mid = angle + step / 2;
        angle += step;
        curveTo(centre.x() + std::cos(mid) * rx * reach, centre.y() + std::sin(mid) * ry * reach,
            centre.x() + std::cos(angle) * rx, centre.y() + std::sin(angle) * ry);
    }
}

void Graphics::closeSubpath()
{
    // This draws the last side of a rectangle, for both the fill and the stroke.
    if (_pos != _start)
        lineTo(_start.x(), _start.y());
    // Looked up only after the line above, which may add a stroke and move the existing ones in
    // memory.
    Stroke* stroke = _pen && !_groups.empty() && !_groups.back().strokes.empty()
        ? &_groups.back().strokes.back()
        : nullptr;
    // Closing gives the starting corner a proper joint instead of two caps. It applies only if the
    // stroke's subpath both began at the shape's start and has returned there; a path with nothing
    // but a move has no line to close.
    if (stroke && stroke->pen == *_pen && stroke->subpathStart == _start
        && stroke->path.currentPosition() == _start && stroke->path.elementCount() > 1) {
        stroke->path.closeSubpath();
        stroke->outline.reset();
        // The joint can reach farther than the caps it replaces, so the bounds are measured again.
        _bounds.reset();
    }
}

void Graphics::drawRect(qreal x, qreal y, qreal width, qreal height)
{
    moveTo(x, y);
    lineTo(x + width, y);
    lineTo(x + width, y + height);
    lineTo(x, y + height);
    closeSubpath();
}

void Graphics::drawRoundRect(qreal x, qreal y, qreal width, qreal height, qreal radius)
{
    // A 100 by 40 rectangle with radius 30 gets 20, which turns its short sides into half circles;
    // a larger radius would make the corners overlap.
    const qreal r = std::clamp<qreal>(radius, 0, std::min(std::abs(width), std::abs(height)) / 2);
    if (r <= 0) {
        drawRect(x, y, width, height);
        return;
    }
    const qreal right = x + width, bottom = y + height;
    moveTo(x + r, y);
    lineTo(right - r, y);
    // Each arc begins where the line before it ended: this one turns from -90 degrees, the top of
    // the corner circle, to 0, its right side.
    ellipticArc({right - r, y + r}, r, r, -90, 90);
    lineTo(right, bottom - r);
    ellipticArc({right - r, bottom - r}, r, r, 0, 90);
    lineTo(x + r, bottom);
    ellipticArc({x + r, bottom - r}, r, r, 90, 90);
    lineTo(x, y + r);
    ellipticArc({x + r, y + r}, r, r, 180, 90);
    closeSubpath();
}

void Graphics::drawCircle(qreal x, qreal y, qreal radius)
{
    drawEllipse(x - radius, y - radius, radius * 2, radius * 2);
}

void Graphics::drawEllipse(qreal x, qreal y, qreal width, qreal height)
{
    const QPointF centre(x + width / 2, y + height / 2);
    // The arc begins at angle 0, the rightmost point, so the pen has to stand there first.
    moveTo(centre.x() + width / 2, centre.y());
    ellipticArc(centre, width / 2, height / 2, 0, 360);
    closeSubpath();
}

void Graphics::drawPath(const std::vector<int>& commands, const std::vector<double>& data)
{
    std::size_t next = 0;
    const auto has = [&](std::size_t count) { return next + count <= data.size(); };
    for (const int command : commands) {
        if ((command == MOVE_TO || command == LINE_TO) && has(2)) {
            const double x = data[next], y = data[next + 1];
            next += 2;
            if (command == MOVE_TO)
                moveTo(x, y);
            else
                lineTo(x, y);
        } else if (command == CURVE_TO && has(4)) {
            curveTo(data[next], data[next + 1], data[next + 2], data[next + 3]);
            next += 4;
        } else {
            // How many numbers an unknown command takes cannot be told, so the data after it could
            // not be matched to commands. What was drawn before it stays.
            return;
        }
    }
}

QRectF Graphics::bounds() const
{
    if (!_bounds) {
        QRectF box;
        for (const Group& group : _groups) {
            if (group.fill && !group.fillPath.isEmpty())
                box = box.united(group.fillPath.boundingRect());
            for (const Stroke& stroke : group.strokes)
                box = box.united(stroke.area());
        }
        // An empty drawing is cached too, as a null rectangle.
        _bounds = box;
    }
    return *_bounds;
}

std::optional<QRectF> Graphics::filledRectangle() const
{
    // The fill's colour and alpha are not considered, only its shape.
    if (_groups.size() != 1 || !_groups[0].fill || !_groups[0].strokes.empty())
        return std::nullopt;
    const QPainterPath& path = _groups[0].fillPath;
    const QRectF box = path.boundingRect();
    // drawRect() leaves five elements, a move and four lines ending at the start. Four elements
    // are a rectangle whose last side is left to the fill's implicit closing.
    const int count = path.elementCount();
    if (box.isEmpty() || count < 4 || count > 5 || !path.elementAt(0).isMoveTo())
        return std::nullopt;
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        // The last point is paired with the first, which also checks that implicit side.
        const QPainterPath::Element next = path.elementAt((i + 1) % count);
        // Exact comparison works because the box takes its edges from these same coordinates.
        const bool corner = (e.x == box.left() || e.x == box.right())
            && (e.y == box.top() || e.y == box.bottom());
        // Each step has to run along one axis, so a bow tie through the same four corners is
        // refused.
        const bool straight = e.x == next.x || e.y == next.y;
        if (!corner || !straight || (i > 0 && !e.isLineTo()))
            return std::nullopt;
    }
    return box;
}

bool Graphics::hitTest(const QPointF& point) const
{
    if (_groups.empty())
        return false;
    // Most points miss most drawings: the bounds turn them away before any path is looked at.
    const QRectF box = _bounds ? *_bounds : bounds();
    if (point.x() < box.left() || point.x() > box.right() || point.y() < box.top()
        || point.y() > box.bottom())
        return false;
    for (const Group& group : _groups) {
        // Alpha plays no part, so even a fully transparent fill can be hit.
        if (group.fill && group.fillPath.contains(point))
            return true;
        for (const Stroke& stroke : group.strokes)
            if (stroke.covers(point))
                return true;
    }
    return false;
}

void Graphics::paint(QPainter& painter) const
{
    if (_groups.empty())
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Group& group : _groups) {
        if (group.fill)
            painter.fillPath(group.fillPath, *group.fill);
        for (const Stroke& stroke : group.strokes) {
            const QTransform toDevice = painter.worldTransform();
            // Snapping suits only moved or scaled drawings; under rotation or shear the stroke is
            // painted unsnapped.
            if (!stroke.pixelHinting || toDevice.type() > QTransform::TxScale) {
                painter.strokePath(stroke.path, stroke.pen);
                continue;
            }
            QPen pen = stroke.pen;
            // The painter's transform is reset below, so the width has to be scaled by hand. A
            // scale of 2 by 8 has determinant 16, which makes a line of width 1 four pixels wide.
            // A hairline keeps its width.
            if (!pen.isCosmetic())
                pen.setWidthF(pen.widthF() * std::sqrt(std::abs(toDevice.determinant())));
            // The hinted path is already in device coordinates, so the transform is cleared for
            // this stroke and put back for the next.
            painter.save();
            painter.resetTransform();
            painter.strokePath(hinted(stroke.path, toDevice, pen.widthF()), pen);
            painter.restore();
        }
    }
}

void Graphics::notify(const QRectF& area)
{
    // The callback is optional, and a null area, as from an empty drawing, leaves nothing to
    // repaint.
    if (_changed && !area.isNull())
        _changed(area);
}

} // namespace stage
