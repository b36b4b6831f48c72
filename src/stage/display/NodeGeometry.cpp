// Bounds and hit tests of the display tree: what a node and its children cover, cut by clip
// rectangles and masks, and which node a pointer lands on.
#include "stage/display/FilterEffects.h"
#include "stage/display/Node.h"

#include <algorithm>
#include <cmath>

namespace stage {

// The null rectangle adds nothing to the union in localBounds, and rectangularMask reads it as a
// node without content of its own.
QRectF Node::contentBounds() const
{
    return {};
}

bool Node::hitContent(const QPointF&) const
{
    return false;
}

// Callers check that _mask is set and put the mask's own transform() in front of this result.
QTransform Node::maskToLocal() const
{
    const Node* home = _mask->_parent;
    // With no parent the identity is returned, so the mask's x, y and scale count directly in this
    // node's coordinates.
    if (!home)
        return {};
    return home->globalTransform() * globalTransform().inverted();
}

QRectF Node::localBounds(Bounds kind) const
{
    QRectF box = _graphics.bounds().united(contentBounds());
    // Inner differs from Spread only at this node: the children are asked for Spread in both
    // cases.
    const Bounds childKind = kind == Bounds::Drawn ? Bounds::Drawn : Bounds::Spread;
    for (const auto& child : _children) {
        if (!child->_visible || child->usedAsMask())
            continue;
        box = box.united(child->transform().mapRect(child->localBounds(childKind)));
    }
    if (_clipRect)
        box = box.intersected(*_clipRect);
    if (_mask && !box.isNull()) {
        const QRectF maskBox
            = (_mask->transform() * maskToLocal()).mapRect(_mask->localBounds(Bounds::Drawn));
        box = box.intersected(maskBox);
    }
    // The margin comes after the clip and mask cuts, so it may reach beyond them.
    if (kind == Bounds::Spread && !box.isNull() && !_filters.empty()) {
        // Filter distances are stage units whatever this node's own scale.
        const QTransform global = globalTransform();
        // Dividing by the smaller scale makes the margin wide enough on both axes. With a margin
        // of 8 and global scales 2 and 0.5, m is 16 local units, which cover 32 and 8 stage units.
        // The floor of 1e-6 prevents a division by zero.
        const qreal scale = std::min(std::abs(global.m11()), std::abs(global.m22()));
        const qreal m = filterMargin(_filters) / std::max<qreal>(scale, 1e-6);
        box.adjust(-m, -m, m, m);
    }
    return box;
}

QRectF Node::bounds(const Node* space) const
{
    const QRectF local = localBounds(Bounds::Drawn);
    if (!space || space == this || local.isNull())
        return local;
    return (globalTransform() * space->globalTransform().inverted()).mapRect(local);
}

// Reaches add up from parent to child, but siblings do not add to each other: a reach of 4 over
// children with 3 and 5 gives 9.
int Node::subtreeFilterReach(qreal filterScale) const
{
    int deepest = 0;
    for (const auto& child : _children)
        if (child->_visible && !child->usedAsMask())
            deepest = std::max(deepest, child->subtreeFilterReach(filterScale));
    return deepest + filterReach(_filters, filterScale);
}

QRectF Node::renderedBounds(const QTransform& parentToDevice, qreal filterScale) const
{
    const QRectF drawn = (transform() * parentToDevice).mapRect(localBounds(Bounds::Drawn));
    if (drawn.isNull())
        return {};
    // The reach is already in device pixels, so it is added after the mapping and not scaled
    // again.
    const qreal reach = subtreeFilterReach(filterScale);
    return drawn.adjusted(-reach, -reach, reach, reach);
}

bool Node::hitLocal(const QPointF& point, Purpose purpose) const
{
    if (_clipRect && !_clipRect->contains(point))
        return false;
    // A node tested as part of a mask ignores masks of its own, as renderTree does, while clip
    // rectangles still count. The purpose is handed down, so this holds for the whole subtree.
    if (_mask && purpose == Purpose::Display) {
        const QPointF inMask = (_mask->transform() * maskToLocal()).inverted().map(point);
        if (!_mask->hitLocal(inMask, Purpose::Mask))
            return false;
    }
    if (_graphics.hitTest(point) || hitContent(point))
        return true;
    for (auto it = _children.rbegin(); it != _children.rend(); ++it) {
        const Node& child = **it;
        if (!child._visible || child.usedAsMask())
            continue;
        QPointF inChild;
        if (child.fromParent(point, inChild) && child.hitLocal(inChild, purpose))
            return true;
    }
    return false;
}

bool Node::hitTestPoint(const QPointF& globalPoint, bool shape) const
{
    if (!shownInTree())
        return false;
    if (!shape)
        return globalTransform().mapRect(localBounds(Bounds::Drawn)).contains(globalPoint);
    return hitLocal(globalToLocal(globalPoint));
}

// A node with mouseEnabled off lets the pointer through to what lies under it; what it draws
// still counts as a hit of its parent, so a label inside a button does not steal the button's
// taps. With mouseChildren off the node stands for its whole subtree.
Node* Node::pointerTarget(const QPointF& point, bool& hit) const
{
    hit = false;
    if (!_visible || usedAsMask())
        return nullptr;
    // hitLocal tests the clip rectangle and the mask itself, so this branch can come before those
    // checks.
    if (!_mouseChildren) {
        hit = hitLocal(point);
        return hit && _mouseEnabled ? const_cast<Node*>(this) : nullptr;
    }
    if (_clipRect && !_clipRect->contains(point))
        return nullptr;
    if (_mask) {
        const QPointF inMask = (_mask->transform() * maskToLocal()).inverted().map(point);
        if (!_mask->hitLocal(inMask, Purpose::Mask))
            return nullptr;
    }
    // Children are painted in order, so going backwards asks the topmost one first.
    for (auto it = _children.rbegin(); it != _children.rend(); ++it) {
        const Node& child = **it;
        bool childHit = false;
        QPointF inChild;
        if (!child.fromParent(point, inChild))
            continue;
        Node* target = child.pointerTarget(inChild, childHit);
        if (target) {
            hit = true;
            return target;
        }
        // A child that was hit but takes no input does not end the search: a sibling beneath it
        // may still become the target, and otherwise the hit counts for this node.
        hit = hit || childHit;
    }
    hit = hit || _graphics.hitTest(point) || hitContent(point);
    return hit && _mouseEnabled ? const_cast<Node*>(this) : nullptr;
}

} // namespace stage
