// The window that shows a Stage: its design area whole, scaled uniformly and centred between
// bars that carry on the shown screen's backdrop, at the screen's full resolution, the area
// chosen by the window's shape on every resize (before the next paint), never below half scale.
// It opens where firstGeometry() says, toggles full screen on F11, turns mouse, touch, wheel,
// trackpad-zoom and key events into the stage's input entry points (in stage units) and repaints
// the stage's dirty areas when asked, at once after a handled pointer move. The app owns both the
// stage and the window; the window only refers to the stage.
#pragma once

#include "stage/display/Stage.h"

#include <QRasterWindow>
#include <map>
#include <memory>

class QAbstractNativeEventFilter;

namespace stage {

class StageWindow : public QRasterWindow {
    Q_OBJECT
public:
    // Opens at firstGeometry() on the primary screen, with the size the window had last time if
    // the app remembers one.
    explicit StageWindow(Stage& stage, QSize remembered = {});
    ~StageWindow() override;

    Stage& stage() const { return _stage; }
    // Where the window first stands on a screen whose free area is `available`, centred: the
    // `remembered` size when it is valid (never larger than the free area); else, on a screen
    // wider than tall, nine tenths of it each way (so in the wide design area); on any other
    // screen the portrait design area's shape at 90 % of the free height (and width), never
    // larger than the portrait design size. Never below minimumSizeFor() its shape, unless the
    // free area is smaller.
    static QRect firstGeometry(const QRect& available, QSize remembered = {});
    // The smallest window for the design areas of the shape of `designSize`: there the smallest
    // control (64 units) is still 32 pixels, whatever the window's exact shape within the layout.
    static QSize minimumSizeFor(QSizeF designSize);
    void toggleFullScreen();
    // Maps stage units to window coordinates (logical pixels) and back.
    QTransform stageToWindow() const;
    QPointF toStage(const QPointF& windowPos) const;
    // What the window shows, at the screen's resolution: for screenshots.
    QImage grabContent() const;

signals:
    // The platform took the window away without asking to close it (another client destroyed
    // it): nothing can be shown or asked any more.
    void nativeWindowDestroyed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void touchEvent(QTouchEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void paintStage(QPainter& painter, const QRegion& region, const Backdrop& backdrop) const;
    void scheduleRepaint();
    void repaintAtOnce();
    void updateCursor();
    void followSize();

    Stage& _stage;
    Backdrop _barsBackdrop; // what the bars show now, to repaint them when it changes
    std::map<int, int> _touchIds; // Qt's touch point id -> stage pointer id
    qreal _wheelLines = 0; // wheel travel not yet handed on, in lines
    bool _handCursor = false;
    bool _closeConfirmed = false; // the stage's close guard has let the close go
    std::unique_ptr<QAbstractNativeEventFilter> _destroyWatch;
};

} // namespace stage
