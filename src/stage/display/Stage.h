// The root of the display tree: its design size (the area shown whole on any screen), pointer,
// touch, wheel, gesture and key dispatch, keyboard focus, gesture recognition (double tap,
// swipe, pinch) and repaint requests. The window host and the tests feed input through the
// same entry points, in stage units.
#pragma once

#include "stage/display/Node.h"

#include <QPointer>
#include <QRegion>
#include <QSizeF>

namespace stage {

class Image;

class Stage : public Node {
    Q_OBJECT
public:
    explicit Stage(QSizeF designSize);
    ~Stage() override;

    QSizeF designSize() const { return designSize_; }
    // Background colour behind every node, 0xRRGGBB.
    Argb background() const { return background_; }
    void setBackground(Argb rgb);

    // --- Input entry points (stage units) -------------------------------------------------
    // Pointer 0 is the mouse or the first finger; further fingers take the next ids.
    void pointerDown(const QPointF& pos, int pointerId = 0);
    void pointerMove(const QPointF& pos, int pointerId = 0);
    void pointerUp(const QPointF& pos, int pointerId = 0);
    void pointerCancel(int pointerId = 0);
    void wheelAt(const QPointF& pos, int delta);
    // A native pinch (trackpad zoom): `factor` relative to the previous update.
    void nativePinch(const QPointF& centre, qreal factor, PinchEvent::Phase phase);
    void keyDown(int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = {});
    void keyUp(int key, Qt::KeyboardModifiers modifiers = {});
    void setShiftDown(bool down) { shift_ = down; }
    bool shiftDown() const { return shift_; }
    // Whether a pointer is pressed now.
    bool pointerIsDown() const;

    // --- Focus ----------------------------------------------------------------------------
    Node* focus() const { return focus_.data(); }
    void setFocus(Node* node);

    // --- Painting -------------------------------------------------------------------------
    // The part of the stage that needs painting since the last takeDirtyRegion().
    QRegion takeDirtyRegion();
    // Records an area (stage units) that must be repainted and emits repaintNeeded() once.
    void invalidateArea(const QRectF& area);
    // Paints the whole stage (or the area given) with `painter` mapping stage units to the
    // device.
    void paint(QPainter& painter, const QRectF& area = {}) const;
    // The whole stage rendered at one pixel per unit (or at `scale`), for screenshots.
    QImage grab(qreal scale = 1) const;

signals:
    // Stage-wide watching: every pointer move and release anywhere, whatever the target.
    void pointerMovedAnywhere(const stage::PointerEvent& event);
    void pointerReleasedAnywhere(const stage::PointerEvent& event);
    void focusChanged(stage::Node* previous, stage::Node* current);
    // The stage has areas to repaint; emitted once until takeDirtyRegion() is called.
    void repaintNeeded();
    // After a handled pointer move: the host repaints at once so that strokes follow the
    // finger.
    void repaintNow();

private:
    QSizeF designSize_;
    Argb background_ = 0xFFFFFF;
    QPointer<Node> focus_;
    bool shift_ = false;
    QRegion dirty_;
    bool repaintPending_ = false;
    struct Gestures;
    std::unique_ptr<Gestures> gestures_;
};

} // namespace stage
