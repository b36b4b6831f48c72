// A node of the 2-D display tree: ordered children that it owns, a transform (position and
// scale), alpha, visibility, a clip rectangle, a mask, filters, its own vector drawing, and the
// pointer notifications of the nodes under it. Subclasses (Bitmap, TextBox, controls) draw more
// content by overriding the content hooks. A node is owned by its parent through
// std::unique_ptr; a node that is not in a tree is owned by whoever holds its unique_ptr.
#pragma once

#include "stage/display/Filters.h"
#include "stage/display/Graphics.h"
#include "stage/display/InputEvents.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QTransform>
#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace stage {

class Stage;

class Node : public QObject {
    Q_OBJECT
    Q_PROPERTY(qreal x READ x WRITE setX)
    Q_PROPERTY(qreal y READ y WRITE setY)
    Q_PROPERTY(qreal scaleX READ scaleX WRITE setScaleX)
    Q_PROPERTY(qreal scaleY READ scaleY WRITE setScaleY)
    Q_PROPERTY(qreal alpha READ alpha WRITE setAlpha)
    Q_PROPERTY(bool visible READ visible WRITE setVisible)

public:
    Node();
    ~Node() override;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // --- Children -------------------------------------------------------------------------
    // Adds `child` on top of the others (or at `index`, clamped to 0..numChildren()) and
    // returns it. A child that is null is ignored and gives null.
    template <class T> T* addChild(std::unique_ptr<T> child)
    {
        return static_cast<T*>(addChildNode(std::move(child), numChildren()));
    }
    template <class T> T* addChildAt(std::unique_ptr<T> child, int index)
    {
        return static_cast<T*>(addChildNode(std::move(child), index));
    }
    // Makes a new node of type T and adds it on top.
    template <class T, class... Args> T* make(Args&&... args)
    {
        return addChild(std::make_unique<T>(std::forward<Args>(args)...));
    }
    // Takes a child out and hands it back; null if `child` is not a child of this node.
    std::unique_ptr<Node> removeChild(Node* child);
    std::unique_ptr<Node> removeChildAt(int index);
    void removeChildren();
    // Takes this node out of its parent and hands it back; null if it has no parent.
    std::unique_ptr<Node> takeFromParent();
    void setChildIndex(Node* child, int index);
    int numChildren() const { return static_cast<int>(_children.size()); }
    Node* childAt(int index) const; // null outside 0..numChildren()-1
    int childIndex(const Node* child) const; // -1 if not a child
    bool contains(const Node* descendant) const; // true for itself too
    // The first child (not deeper) whose objectName() is `name`, or null.
    Node* childByName(const QString& name) const;
    Node* parentNode() const { return _parent; }
    // The stage this node is on, or null while it is off the stage.
    Stage* stage() const;

    // --- Transform and looks --------------------------------------------------------------
    qreal x() const { return _x; }
    qreal y() const { return _y; }
    void setX(qreal x);
    void setY(qreal y);
    void setPos(qreal x, qreal y);
    QPointF pos() const { return {_x, _y}; }
    qreal scaleX() const { return _scaleX; }
    qreal scaleY() const { return _scaleY; }
    void setScaleX(qreal scale);
    void setScaleY(qreal scale);
    void setScale(qreal scale);
    qreal alpha() const { return _alpha; }
    void setAlpha(qreal alpha);
    bool visible() const { return _visible; }
    void setVisible(bool visible);

    // A rectangle in this node's own coordinates outside which nothing of it or its children
    // is drawn or hit.
    const std::optional<QRectF>& clipRect() const { return _clipRect; }
    void setClipRect(std::optional<QRectF> rect);
    // A node whose drawn shape limits where this node is drawn and hit. Not owned. A mask in
    // the tree acts where it stands; a mask outside any tree acts as if it were a child of this
    // node. A node that serves as a mask is not drawn or hit as itself.
    Node* mask() const { return _mask.data(); }
    void setMask(Node* mask);

    const FilterList& filters() const { return _filters; }
    void setFilters(FilterList filters);

    Graphics& graphics() { return _graphics; }
    const Graphics& graphics() const { return _graphics; }

    // --- Pointer switches -----------------------------------------------------------------
    bool mouseEnabled() const { return _mouseEnabled; }
    void setMouseEnabled(bool enabled) { _mouseEnabled = enabled; }
    bool mouseChildren() const { return _mouseChildren; }
    void setMouseChildren(bool enabled) { _mouseChildren = enabled; }
    // Shows a hand pointer on a desktop while over this node.
    bool buttonMode() const { return _buttonMode; }
    void setButtonMode(bool on) { _buttonMode = on; }

    // --- Geometry -------------------------------------------------------------------------
    // The transform from this node's coordinates to its parent's.
    QTransform transform() const;
    // The transform from this node's coordinates to the root of its tree (the stage).
    QTransform globalTransform() const;
    QPointF localToGlobal(const QPointF& point) const;
    QPointF globalToLocal(const QPointF& point) const;
    // Maps a point from this node's coordinates to `other`'s (both in the same tree).
    QPointF mapTo(const Node* other, const QPointF& point) const;
    // Bounds of what this node and its visible children draw, in `space`'s coordinates (this
    // node's own when `space` is null). Clip rectangles and masks cut the bounds.
    QRectF bounds(const Node* space = nullptr) const;
    // Whether the global point lies on something this node or its children draw (`shape`
    // true), or within bounds(stage) (`shape` false). Invisible nodes are never hit.
    bool hitTestPoint(const QPointF& globalPoint, bool shape = true) const;

    // --- Rendering ------------------------------------------------------------------------
    // Renders this node and its children with `painter`, whose transform maps this node's
    // parent's coordinates to the device. Honours visibility, alpha, clip, mask and filters.
    // Filter distances are taken in device pixels of the painter times `filterScale`.
    void render(QPainter& painter, qreal parentAlpha = 1, qreal filterScale = 1) const;
    // The device rectangle that render() can touch with a painter whose transform is
    // `parentToDevice`: the drawn bounds plus the spread of every filter on the way down.
    QRectF renderedBounds(const QTransform& parentToDevice, qreal filterScale = 1) const;
    // Asks the stage for a repaint of the area this node covers now (filters included) and of
    // the one it covers at the next repaint, after whatever changes come in between. A setter
    // calls it before and after its change; only the first call of a frame works an area out.
    void invalidate();
    // Asks the stage for a repaint of `area`, given in this node's coordinates.
    void invalidateLocal(const QRectF& area);

signals:
    void pressed(const stage::PointerEvent& event);
    void moved(const stage::PointerEvent& event);
    void released(const stage::PointerEvent& event);
    // A press and a release on the same node.
    void clicked(const stage::PointerEvent& event);
    void doubleTapped(const stage::PointerEvent& event);
    void rolledOver(const stage::PointerEvent& event); // does not bubble
    void rolledOut(const stage::PointerEvent& event); // does not bubble
    void wheel(const stage::WheelEvent& event);
    void swiped(const stage::SwipeEvent& event);
    void pinched(const stage::PinchEvent& event);
    void keyPressed(const stage::KeyEvent& event);
    void keyReleased(const stage::KeyEvent& event);
    void addedToStage();
    void removedFromStage();
    // A child has just been taken out of this node, by whatever code; it is still alive,
    // held by whoever took it.
    void childRemoved(stage::Node* child);

protected:
    // Content a subclass draws beneath its children, in its own coordinates, after the
    // node's Graphics. The defaults draw nothing.
    virtual void paintContent(QPainter& painter) const;
    virtual QRectF contentBounds() const;
    virtual bool hitContent(const QPointF& localPoint) const;
    // Called once when the node joins or leaves a stage, before the signals.
    virtual void stageChanged(Stage* stage);

    // Whether this node and all its parents are visible.
    bool shownInTree() const;

private:
    friend class Stage;
    // Drawn: what is drawn. Spread: with the spread of every filter in the subtree. Inner:
    // with the spread of the children's filters but not of this node's own.
    enum class Bounds { Drawn, Spread, Inner };
    enum class Purpose { Display, Mask };

    Node* addChildNode(std::unique_ptr<Node> child, int index);
    // Asks the stage now for a repaint of what this node covers, if it is shown.
    void invalidateCovered();
    void joinStage(Stage* stage);
    void leaveStage();
    void transformChanged();
    // A point in the parent's coordinates in this node's own; false when a scale of 0 leaves
    // no such point.
    bool fromParent(const QPointF& parentPoint, QPointF& local) const
    {
        if (_scaleX == 0 || _scaleY == 0)
            return false;
        local = QPointF((parentPoint.x() - _x) / _scaleX, (parentPoint.y() - _y) / _scaleY);
        return true;
    }
    bool usedAsMask() const { return _maskUsers > 0; }
    // The largest spread, in device pixels, of the filters along any path down the subtree.
    int subtreeFilterReach(qreal filterScale) const;
    // Bounds of this node's subtree in its own coordinates.
    QRectF localBounds(Bounds kind) const;
    // The transform that maps the mask's parent coordinates to this node's coordinates.
    QTransform maskToLocal() const;
    // The exact hit test of the subtree, at a point in this node's coordinates.
    bool hitLocal(const QPointF& point, Purpose purpose = Purpose::Display) const;
    // Where a pointer at `point` (this node's coordinates) lands: the deepest node that takes
    // pointer input, or null. `hit` tells whether anything of the subtree was hit at all.
    Node* pointerTarget(const QPointF& point, bool& hit) const;
    void renderTree(QPainter& painter, qreal parentAlpha, qreal filterScale, Purpose purpose) const;
    // Draws the node's Graphics, content and children, in its own coordinates.
    void paintSelf(QPainter& painter, qreal alpha, qreal filterScale, Purpose purpose) const;
    // The mask as a rectangle in this node's coordinates, when it is a plain filled one.
    std::optional<QRectF> rectangularMask() const;
    // Draws the subtree through an offscreen layer, for filters and masks.
    void paintLayer(QPainter& painter, qreal alpha, qreal filterScale) const;

    Node* _parent = nullptr;
    Stage* _stage = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    qreal _x = 0, _y = 0, _scaleX = 1, _scaleY = 1, _alpha = 1;
    bool _visible = true;
    bool _mouseEnabled = true;
    bool _mouseChildren = true;
    bool _buttonMode = false;
    std::optional<QRectF> _clipRect;
    QPointer<Node> _mask;
    FilterList _filters;
    Graphics _graphics;
    int _maskUsers = 0; // how many nodes use this one as their mask
    int _markedAt = -1; // where the stage lists this node as changed since its last repaint
    mutable QTransform _global;
    mutable QTransform _globalInverse;
    mutable bool _globalDirty = true;
};

} // namespace stage
