// The root of the display tree: its design size (the area shown whole on any screen), pointer,
// touch, wheel, gesture and key dispatch, keyboard focus, gesture recognition (double tap,
// swipe, pinch), the stack of open popups that Escape closes, and repaint requests. The window host
// and the tests feed input through the same entry points, in stage units.
#pragma once

#include "stage/display/Backdrop.h"
#include "stage/display/Node.h"
#include "stage/display/PointerDispatch.h"
#include "stage/display/ShownBackdrop.h"

#include <QPointer>
#include <QRegion>
#include <QSizeF>
#include <functional>
#include <vector>

namespace stage {

class Stage : public Node {
    Q_OBJECT
public:
    // Two taps make a double tap when the second press comes within this time and distance
    // of the first; a tap is a press and a release on the same node, no farther apart.
    static constexpr int DOUBLE_TAP_MS = 300;
    static constexpr qreal DOUBLE_TAP_DISTANCE = 20;
    // A swipe: one pointer dragged at least this far, mostly sideways, within this time.
    static constexpr qreal SWIPE_MIN_DISTANCE = 50;
    static constexpr int SWIPE_MAX_MS = 500;

    explicit Stage(QSizeF designSize);
    ~Stage() override;

    QSizeF designSize() const { return _designSize; }
    // Gives the stage another design area (the window turned or resized to another shape).
    // Screens hear designSizeChanged() and lay themselves out again before the next paint.
    void setDesignSize(QSizeF size);
    // Background colour behind every node, 0xRRGGBB.
    Argb background() const { return _background; }
    void setBackground(Argb rgb);
    // Gives `screen` the backdrop its layout draws, in the screen's own units; the screen may
    // join the stage later. The stage's backdrop is that of the shown screen drawn last (a
    // screen placed over another wins), in stage units, or the background colour when no shown
    // screen has one.
    static void setBackdrop(Node& screen, const Backdrop& backdrop);
    Backdrop backdrop() const { return _backdrop.bands(*this, _background); }

    // --- Input entry points (stage units) -------------------------------------------------
    // Pointer 0 is the mouse or the first finger; further fingers take the next ids.
    void pointerDown(const QPointF& pos, int pointerId = 0) { _input.pointerDown(pos, pointerId); }
    void pointerMove(const QPointF& pos, int pointerId = 0) { _input.pointerMove(pos, pointerId); }
    void pointerUp(const QPointF& pos, int pointerId = 0) { _input.pointerUp(pos, pointerId); }
    void pointerCancel(int pointerId = 0) { _input.pointerCancel(pointerId); }
    void wheelAt(const QPointF& pos, int delta) { _input.wheelAt(pos, delta); }
    // A native pinch (trackpad zoom): `factor` relative to the previous update.
    void nativePinch(const QPointF& centre, qreal factor, PinchEvent::Phase phase)
    {
        _input.nativePinch(centre, factor, phase);
    }
    void keyDown(int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = {})
    {
        _input.keyDown(key, text, modifiers);
    }
    void keyUp(int key, Qt::KeyboardModifiers modifiers = {}) { _input.keyUp(key, modifiers); }
    void setShiftDown(bool down) { _shift = down; }
    bool shiftDown() const { return _shift; }
    // Whether a pointer is pressed now.
    bool pointerIsDown() const { return _input.pointerIsDown(); }
    // Where the mouse or the first finger was last seen, pressed or not ((0, 0) before any).
    QPointF pointerPosition() const { return _input.pointerPosition(); }
    // The node a pointer at `pos` would reach (the stage itself when nothing takes it).
    Node* pointerTargetAt(const QPointF& pos) const;
    // Whether the mouse is over a node in button mode, for a hand cursor.
    bool overButton() const { return _input.overButton(); }

    // --- Focus ----------------------------------------------------------------------------
    Node* focus() const { return _focus.data(); }
    void setFocus(Node* node);

    // --- Popups that Escape closes ---------------------------------------------------------
    // A panel, box or open list registers while it is open, with how it closes; Escape closes
    // the one registered last (one per press) and reaches nothing else. With none open, Escape
    // is an ordinary key. An owner that is destroyed drops out by itself.
    void addDismissable(QObject* owner, std::function<void()> dismiss);
    void removeDismissable(const QObject* owner);
    // Closes the popup registered last; false when none is open.
    bool dismissTopmost();

    // --- Painting -------------------------------------------------------------------------
    // The part of the stage that needs painting since the last takeDirtyRegion().
    QRegion takeDirtyRegion();
    const QRegion& dirtyRegion();
    // Records an area (stage units) that must be repainted. The first area after a
    // takeDirtyRegion() schedules one repaintNeeded() for a later turn of the event loop.
    // Areas far outside the stage, however far, are cut to it.
    void invalidateArea(const QRectF& area);
    // Paints the whole stage (or the area given) with `painter` mapping stage units to the
    // device.
    void paint(QPainter& painter, const QRectF& area = {}) const;
    // The whole stage rendered at one pixel per unit (or at `scale`), for screenshots.
    QImage grab(qreal scale = 1) const;

    // --- Closing --------------------------------------------------------------------------
    // The host asks closeRequested() when the platform wants to close the app. `guard`, while
    // `owner` lives, may hold the close by answering false and let it go later through
    // confirmClose(); with no guard the app closes at once.
    void setCloseGuard(QObject* owner, std::function<bool()> guard);
    bool closeRequested() const;
    void confirmClose() { emit closeConfirmed(); }

signals:
    // The design area has another size; the stage is repainted whole.
    void designSizeChanged(QSizeF size);
    // A close held by the guard may go ahead now.
    void closeConfirmed();
    // Stage-wide watching: every pointer move and release anywhere, whatever the target.
    void pointerMovedAnywhere(const stage::PointerEvent& event);
    void pointerReleasedAnywhere(const stage::PointerEvent& event);
    // Another pointer came down while one was down already (a second finger), before the
    // pinch it may start is heard; `event` is at the new pointer, which has no target.
    void pointerAddedAnywhere(const stage::PointerEvent& event);
    void focusChanged(stage::Node* previous, stage::Node* current);
    // The stage has areas to repaint; emitted once until takeDirtyRegion() is called.
    void repaintNeeded();
    // After a handled pointer move: the host repaints at once so that strokes follow the
    // finger.
    void repaintNow();

public:
    // --- What the nodes tell the stage ----------------------------------------------------
    // A node of the tree was shown, hidden, added, removed or reordered.
    void treeChanged() { _backdrop.treeChanged(); }
    // `node` changed in a way that moves or changes what it covers; the area it covers then is
    // worked out once, before the next repaint (or when the dirty region is read), however
    // many changes come first. A node that leaves the stage is forgotten.
    void markChanged(Node& node);
    void forgetChanged(Node& node);

private:
    void scheduleRepaint();
    // Adds the areas of the nodes marked since the last time.
    void settleMarkedAreas();

    QSizeF _designSize;
    Argb _background = 0xFFFFFF;
    QPointer<Node> _focus;
    struct Dismissable {
        QPointer<QObject> owner;
        std::function<void()> dismiss;
    };
    std::vector<Dismissable> _dismissables;
    bool _shift = false;
    QRegion _dirty;
    std::vector<Node*> _marked; // null where a marked node has left the stage since
    bool _repaintPending = false; // a repaintNeeded() has been or will be sent since the last take
    bool _repaintQueued = false; // the turn that sends it is on its way
    ShownBackdrop _backdrop;
    PointerDispatch _input;
    QPointer<QObject> _closeGuardOwner;
    std::function<bool()> _closeGuard;
};

} // namespace stage
