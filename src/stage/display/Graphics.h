// The vector drawing surface that every node carries: a recorder of line styles, solid fills
// and path commands (move-to, line-to, quadratic curve-to), replayed through QPainter when the
// node is rendered and used for exact hit tests. Fills use the non-zero winding rule.
#pragma once

#include "stage/pixels/Image.h"

#include <QPainterPath>
#include <QPen>
#include <QRectF>

#include <functional>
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

    void clear();

    // Sets the outline for the path segments that follow. A width of NaN or lineStyle() with
    // no arguments means "no line". Width 0 is a hairline.
    void lineStyle();
    void lineStyle(qreal width, Argb rgb = 0, qreal alpha = 1, bool pixelHinting = false,
                   CapsStyle caps = CapsStyle::Round, JointStyle joints = JointStyle::Round,
                   qreal miterLimit = 3);
    void beginFill(Argb rgb, qreal alpha = 1);
    void endFill();

    void moveTo(qreal x, qreal y);
    void lineTo(qreal x, qreal y);
    void curveTo(qreal controlX, qreal controlY, qreal anchorX, qreal anchorY);
    // Convenience shapes built from the commands above.
    void drawRect(qreal x, qreal y, qreal width, qreal height);
    void drawRoundRect(qreal x, qreal y, qreal width, qreal height, qreal radius);
    void drawCircle(qreal x, qreal y, qreal radius);
    void drawEllipse(qreal x, qreal y, qreal width, qreal height);
    // Draws a path given as parallel `commands` and `drawingData` lists; malformed data (an
    // unknown command, too few numbers) ends the path quietly.
    void drawPath(const std::vector<int>& commands, const std::vector<double>& data);

    bool isEmpty() const;
    // Bounds of what is drawn, outlines included, in the owner's coordinates.
    QRectF bounds() const;
    // Whether the point (owner's coordinates) lies on a fill or a stroke.
    bool hitTest(const QPointF& point) const;
    void paint(QPainter& painter) const;

    // Called whenever the drawing changes, so the owner can schedule a repaint.
    void setChangedCallback(std::function<void()> callback) { changed_ = std::move(callback); }

private:
    std::function<void()> changed_;
};

} // namespace stage
