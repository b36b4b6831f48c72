#include "stage/display/Node.h"

#include "stage/display/Stage.h"

#include <algorithm>
#include <cmath>

namespace stage {

Node::Node()
{
    _graphics.setChangedCallback([this](const QRectF& area) { invalidateLocal(area); });
}

Node::~Node()
{
    if (_mask)
        --_mask->_maskUsers;
    // Children go first, while this node is still whole, so that they can let go of it.
    _children.clear();
}

// --- Children -------------------------------------------------------------------------------

Node* Node::addChildNode(std::unique_ptr<Node> child, int index)
{
    // A node cannot hold itself, nor one that already has a place in a tree.
    if (!child || child.get() == this || child->_parent || dynamic_cast<Stage*>(child.get()))
        return nullptr;
    Node* added = child.get();
    added->_parent = this;
    _children.insert(_children.begin() + std::clamp(index, 0, numChildren()), std::move(child));
    added->transformChanged();
    if (_stage) {
        added->joinStage(_stage);
        // Nothing of it was painted yet: only where it will be needs painting.
        if (added->_markedAt < 0 && added->_stage == _stage && added->shownInTree())
            _stage->markChanged(*added);
    }
    return added;
}

std::unique_ptr<Node> Node::removeChild(Node* child)
{
    return removeChildAt(childIndex(child));
}

std::unique_ptr<Node> Node::removeChildAt(int index)
{
    Node* child = childAt(index);
    if (!child)
        return nullptr;
    child->invalidate();
    // Leaving listeners still see the stage, as they always have; they may change the tree.
    if (child->_stage)
        child->leaveStage();
    index = childIndex(child);
    if (index < 0)
        return nullptr;
    std::unique_ptr<Node> taken = std::move(_children[static_cast<std::size_t>(index)]);
    _children.erase(_children.begin() + index);
    taken->_parent = nullptr;
    taken->transformChanged();
    emit childRemoved(taken.get());
    return taken;
}

void Node::removeChildren()
{
    while (!_children.empty()) {
        const int before = numChildren();
        removeChildAt(before - 1);
        if (numChildren() >= before)
            break; // a listener put a child back; do not loop for ever
    }
}

std::unique_ptr<Node> Node::takeFromParent()
{
    return _parent ? _parent->removeChild(this) : nullptr;
}

void Node::setChildIndex(Node* child, int index)
{
    const int from = childIndex(child);
    if (from < 0)
        return;
    const int to = std::clamp(index, 0, numChildren() - 1);
    if (from == to)
        return;
    auto moved = std::move(_children[static_cast<std::size_t>(from)]);
    _children.erase(_children.begin() + from);
    _children.insert(_children.begin() + to, std::move(moved));
    if (_stage)
        _stage->treeChanged();
    child->invalidate();
}

Node* Node::childAt(int index) const
{
    if (index < 0 || index >= numChildren())
        return nullptr;
    return _children[static_cast<std::size_t>(index)].get();
}

int Node::childIndex(const Node* child) const
{
    if (!child || child->_parent != this)
        return -1;
    const auto found = std::find_if(
        _children.begin(), _children.end(), [child](const auto& c) { return c.get() == child; });
    return found == _children.end() ? -1 : static_cast<int>(found - _children.begin());
}

bool Node::contains(const Node* descendant) const
{
    for (const Node* n = descendant; n; n = n->_parent)
        if (n == this)
            return true;
    return false;
}

Node* Node::childByName(const QString& name) const
{
    for (const auto& child : _children)
        if (child->objectName() == name)
            return child.get();
    return nullptr;
}

Stage* Node::stage() const
{
    return _stage;
}

// Every stage notification of a subtree goes through these two: the node first, then its
// children, in order.
void Node::joinStage(Stage* stage)
{
    _stage = stage;
    stage->treeChanged();
    stageChanged(stage);
    emit addedToStage();
    for (std::size_t i = 0; i < _children.size(); ++i)
        if (_children[i]->_stage != stage)
            _children[i]->joinStage(stage);
}

void Node::leaveStage()
{
    Stage* leaving = _stage;
    if (leaving) {
        if (leaving->focus() == this)
            leaving->setFocus(nullptr);
        // What it covered when last painted was asked for when it was marked.
        if (_markedAt >= 0)
            leaving->forgetChanged(*this);
        leaving->treeChanged();
    }
    stageChanged(nullptr);
    emit removedFromStage();
    _stage = nullptr;
    for (std::size_t i = 0; i < _children.size(); ++i)
        if (_children[i]->_stage)
            _children[i]->leaveStage();
}

void Node::stageChanged(Stage*)
{
}

// --- Transform and looks --------------------------------------------------------------------

namespace {

// Whether a setter has anything to do: NaN is refused, an equal value changes nothing.
bool changes(qreal current, qreal wanted)
{
    return !std::isnan(wanted) && current != wanted;
}

} // namespace

void Node::setX(qreal x)
{
    setPos(x, _y);
}

void Node::setY(qreal y)
{
    setPos(_x, y);
}

void Node::setPos(qreal x, qreal y)
{
    if (std::isnan(x))
        x = _x;
    if (std::isnan(y))
        y = _y;
    if (x == _x && y == _y)
        return;
    invalidate();
    _x = x;
    _y = y;
    transformChanged();
    invalidate();
}

void Node::setScaleX(qreal scale)
{
    if (!changes(_scaleX, scale))
        return;
    invalidate();
    _scaleX = scale;
    transformChanged();
    invalidate();
}

void Node::setScaleY(qreal scale)
{
    if (!changes(_scaleY, scale))
        return;
    invalidate();
    _scaleY = scale;
    transformChanged();
    invalidate();
}

void Node::setScale(qreal scale)
{
    setScaleX(scale);
    setScaleY(scale);
}

void Node::setAlpha(qreal alpha)
{
    if (!changes(_alpha, alpha))
        return;
    _alpha = alpha;
    invalidate();
}

void Node::setVisible(bool visible)
{
    if (_visible == visible)
        return;
    if (_stage)
        _stage->treeChanged();
    if (!visible)
        invalidate();
    _visible = visible;
    if (visible)
        invalidate();
}

void Node::setClipRect(std::optional<QRectF> rect)
{
    if (_clipRect == rect)
        return;
    invalidate();
    _clipRect = rect;
    invalidate();
}

void Node::setMask(Node* mask)
{
    if (mask == this)
        mask = nullptr;
    if (_mask.data() == mask)
        return;
    invalidate();
    if (_mask) {
        _mask->invalidate();
        --_mask->_maskUsers;
        _mask->invalidate(); // it shows again as itself
    }
    _mask = mask;
    if (mask) {
        mask->invalidate();
        ++mask->_maskUsers;
    }
    invalidate();
}

void Node::setFilters(FilterList filters)
{
    if (_filters == filters)
        return;
    invalidate();
    _filters = std::move(filters);
    invalidate();
}

bool Node::shownInTree() const
{
    for (const Node* n = this; n; n = n->_parent)
        if (!n->_visible)
            return false;
    return true;
}

void Node::invalidate()
{
    // What is drawn between two repaints is never seen: the area at the first change of a
    // frame (what was painted) and the one at the repaint are all that need painting.
    if (!_stage || _markedAt >= 0 || !shownInTree())
        return;
    invalidateCovered();
    _stage->markChanged(*this);
}

void Node::invalidateCovered()
{
    if (_stage && shownInTree())
        invalidateLocal(localBounds(Bounds::Spread));
}

void Node::invalidateLocal(const QRectF& area)
{
    if (!_stage || area.isEmpty() || !shownInTree())
        return;
    QRectF global = globalTransform().mapRect(area);
    // Filters of the node and its parents spread whatever changes inside them.
    qreal spread = 0;
    for (const Node* n = this; n; n = n->_parent)
        spread += filterMargin(n->_filters);
    _stage->invalidateArea(global.adjusted(-spread, -spread, spread, spread));
}

// --- Geometry -------------------------------------------------------------------------------

void Node::transformChanged()
{
    // A clean node never has a dirty parent, so a dirty node's subtree is dirty already.
    if (_globalDirty)
        return;
    _globalDirty = true;
    for (const auto& child : _children)
        child->transformChanged();
}

QTransform Node::transform() const
{
    return QTransform(_scaleX, 0, 0, _scaleY, _x, _y);
}

QTransform Node::globalTransform() const
{
    if (_globalDirty) {
        _global = _parent ? transform() * _parent->globalTransform() : transform();
        _globalInverse = _global.inverted();
        _globalDirty = false;
    }
    return _global;
}

QPointF Node::localToGlobal(const QPointF& point) const
{
    return globalTransform().map(point);
}

QPointF Node::globalToLocal(const QPointF& point) const
{
    globalTransform();
    return _globalInverse.map(point);
}

// Goes by way of global coordinates, so the two nodes need not be related. A null `other` means
// global coordinates.
QPointF Node::mapTo(const Node* other, const QPointF& point) const
{
    const QPointF global = localToGlobal(point);
    return other ? other->globalToLocal(global) : global;
}

QPointF PointerEvent::localPos(const Node* node) const
{
    return node ? node->globalToLocal(stagePos) : stagePos;
}

} // namespace stage
