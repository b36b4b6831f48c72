// The window that shows a Stage: its design area whole, scaled uniformly to the window and
// centred between bars that carry on the shown screen's backdrop, drawn at the screen's full
// resolution. It opens at a size that fits the screen and F11 toggles full screen. It turns mouse,
// touch, wheel, trackpad-zoom and key events into the stage's input entry points (in stage units)
// and repaints the stage's dirty areas when asked, at once after a handled pointer move. The app
// owns both the stage and the window; the window only refers to the stage.
#pragma once

#include "stage/display/Stage.h"

#include <QRasterWindow>
#include <map>

namespace stage {

class StageWindow : public QRasterWindow {
    Q_OBJECT
public:
    explicit StageWindow(Stage& stage);

    Stage& stage() const { return _stage; }
    // Where the window first stands on a screen whose free area is `available`: the design
    // area's shape, at most 90 % of the free height (and width), never larger than the design
    // size, centred.
    static QRect firstGeometry(QSizeF designSize, const QRect& available);
    void toggleFullScreen();
    // Maps stage units to window coordinates (logical pixels) and back.
    QTransform stageToWindow() const;
    QPointF toStage(const QPointF& windowPos) const;
    // What the window shows, at the screen's resolution: for screenshots.
    QImage grabContent() const;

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

    Stage& _stage;
    Backdrop _barsBackdrop; // what the bars show now, to repaint them when it changes
    std::map<int, int> _touchIds; // Qt's touch point id -> stage pointer id
    qreal _wheelLines = 0; // wheel travel not yet handed on, in lines
    bool _handCursor = false;
    bool _closeConfirmed = false; // the stage's close guard has let the close go
};

} // namespace stage
