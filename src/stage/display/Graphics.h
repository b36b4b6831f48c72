// The vector drawing surface that every node carries: a recorder of line styles, solid fills
// and path commands (move-to, line-to, quadratic curve-to), replayed through QPainter when the
// node is rendered and used for exact hit tests. Fills use the non-zero winding rule. Each node
// owns its Graphics; nothing else holds one.
//
// Drawing follows the old Flash model: a fill collects every segment from beginFill() to
// endFill() and is closed back to the start of each of its subpaths; lines drawn while a fill
// is open are its outline and lie over it; an outline is never closed by itself.
#pragma once

#include "stage/pixels/Image.h"

#include <QColor>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <functional>
#include <optional>
#include <vector>

class QPainter;

namespace stage {

enum class CapsStyle { None, Round, Square };
enum class JointStyle { Round, Miter, Bevel };

class Graphics {
public:
    // Path command codes, as in the `commands` lists of paths.
    static constexpr int MOVE_TO = 1;
    static constexpr int LINE_TO = 2;
    static constexpr int CURVE_TO = 3;

    Graphics() = default;
    // A copy draws the same; it keeps no changed-callback.
    Graphics(const Graphics& other);
    Graphics& operator=(const Graphics& other);

    void clear();

    // Sets the outline for the path segments that follow. A width of NaN or lineStyle() with
    // no arguments means "no line". Width 0 is a hairline (one device pixel at any scale).
    void lineStyle();
    void lineStyle(qreal width, Argb rgb = 0, qreal alpha = 1, bool pixelHinting = false,
        CapsStyle caps = CapsStyle::Round, JointStyle joints = JointStyle::Round,
        qreal miterLimit = 3);
    // Starts a solid fill at the current pen position; an open fill is ended first.
    void beginFill(Argb rgb, qreal alpha = 1);
    void endFill();

    void moveTo(qreal x, qreal y);
    void lineTo(qreal x, qreal y);
    void curveTo(qreal controlX, qreal controlY, qreal anchorX, qreal anchorY);
    // Convenience shapes built from the commands above; each is a closed subpath of its own.
    void drawRect(qreal x, qreal y, qreal width, qreal height);
    void drawRoundRect(qreal x, qreal y, qreal width, qreal height, qreal radius);
    void drawCircle(qreal x, qreal y, qreal radius);
    void drawEllipse(qreal x, qreal y, qreal width, qreal height);
    // Draws a path given as parallel `commands` and `drawingData` lists; malformed data (an
    // unknown command, too few numbers) ends the path quietly.
    void drawPath(const std::vector<int>& commands, const std::vector<double>& data);

    bool isEmpty() const { return _groups.empty(); }
    // The rectangle, when the whole drawing is one filled axis-aligned rectangle without an
    // outline (as clip masks are), so that it can act as a plain clip.
    std::optional<QRectF> filledRectangle() const;
    // Bounds of what is drawn, outlines included, in the owner's coordinates; null if nothing
    // is drawn.
    QRectF bounds() const;
    // Whether the point (owner's coordinates) lies on a fill or a stroke.
    bool hitTest(const QPointF& point) const;
    void paint(QPainter& painter) const;

    // Called whenever the drawing changes, with the area (owner's coordinates) that the change
    // may have touched, so the owner can schedule a repaint of just that area.
    using ChangedCallback = std::function<void(const QRectF& area)>;
    void setChangedCallback(ChangedCallback callback) { _changed = std::move(callback); }

private:
    struct Stroke {
        QPen pen;
        bool pixelHinting = false;
        QPainterPath path;
        QPointF subpathStart;
        mutable std::optional<QPainterPath> outline; // the stroked area, for hit tests
        // A line with round caps and joints covers exactly the points within half its width
        // of the path, which is far cheaper to test than an outline while a stroke grows.
        bool round() const;
        bool covers(const QPointF& point) const;
        QRectF area() const;
        const QPainterPath& strokedArea() const;
    };
    struct Group {
        std::optional<QColor> fill;
        QPainterPath fillPath;
        std::vector<Stroke> strokes;
    };

    Group& currentGroup();
    Stroke* currentStroke();
    // Adds one segment ending at `to`; `control` makes it a quadratic curve.
    void addSegment(const QPointF& to, const std::optional<QPointF>& control);
    void ellipticArc(
        const QPointF& centre, qreal rx, qreal ry, qreal fromDegrees, qreal spanDegrees);
    // Draws a line back to the start of the current subpath and joins the outline there.
    void closeSubpath();
    void notify(const QRectF& area);
    qreal strokePadding() const;

    std::vector<Group> _groups;
    std::optional<QPen> _pen; // the current line style; none means "no line"
    bool _pixelHinting = false;
    bool _fillOpen = false;
    QPointF _pos;
    QPointF _start; // where the current subpath began
    mutable std::optional<QRectF> _bounds;
    ChangedCallback _changed;
};

} // namespace stage
