/*
 * Keeps the display tree: each node owns its children, knows its parent and caches its transform
 * to global coordinates. Changes to looks or position follow one pattern: invalidate the old area,
 * change the state, mark transforms dirty where needed, invalidate the new area. Invalidation maps
 * a local area to global coordinates, widens it for filters and hands it to the stage. Adding or
 * removing a child also carries the whole subtree on or off the stage, and signal handlers may
 * change the tree in the midst of this, so several methods look things up again afterwards.
 */
#include "stage/display/Node.h"

#include "stage/display/Stage.h"

#include <algorithm>
#include <cmath>

namespace stage {

Node::Node()
{
    // Drawing into the node's graphics thus schedules a repaint of the touched area by itself.
    graphics_.setChangedCallback([this](const QRectF& area) { invalidateLocal(area); });
}

Node::~Node()
{
    // Gives back the use of the mask that setMask counted.
    if (mask_)
        --mask_->maskUsers_;
    // Children go first, while this node is still whole, so that they can let go of it.
    children_.clear();
}

// --- Children -------------------------------------------------------------------------------

Node* Node::addChildNode(std::unique_ptr<Node> child, int index)
{
    // A node cannot hold itself, nor one that already has a place in a tree.
    if (!child || child.get() == this || child->parent_ || dynamic_cast<Stage*>(child.get()))
        return nullptr;
    // `child` is taken by value, so a refused node is destroyed on return. An index out of range
    // is clamped: negative puts the child first, too large puts it last.
    Node* added = child.get();
    added->parent_ = this;
    children_.insert(children_.begin() + std::clamp(index, 0, numChildren()), std::move(child));
    // Has to come before joinStage, so that handlers of addedToStage see global positions under
    // the new parent.
    added->transformChanged();
    if (stage_)
        added->joinStage(stage_);
    added->invalidate();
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
    // Must happen while the child still has its parent and stage; once detached it could no longer
    // tell which area to repaint.
    child->invalidate();
    // Leaving listeners still see the stage, as they always have; they may change the tree.
    if (child->stage_)
        child->leaveStage();
    // The index is looked up again because handlers may have moved the child or taken it out
    // meanwhile.
    index = childIndex(child);
    if (index < 0)
        return nullptr;
    std::unique_ptr<Node> taken = std::move(children_[static_cast<std::size_t>(index)]);
    children_.erase(children_.begin() + index);
    taken->parent_ = nullptr;
    taken->transformChanged();
    // By now the child is detached but still alive, held by `taken`; the caller then owns it.
    emit childRemoved(taken.get());
    return taken;
}

void Node::removeChildren()
{
    // Each returned pointer is dropped at once, which destroys the child. Going from the end
    // avoids shifting the others.
    while (!children_.empty()) {
        const int before = numChildren();
        removeChildAt(before - 1);
        if (numChildren() >= before)
            break; // a listener put a child back; do not loop for ever
    }
}

std::unique_ptr<Node> Node::takeFromParent()
{
    return parent_ ? parent_->removeChild(this) : nullptr;
}

void Node::setChildIndex(Node* child, int index)
{
    const int from = childIndex(child);
    if (from < 0)
        return;
    // The index is the child's final place: moving A to 2 in A, B, C gives B, C, A. The child
    // never leaves the stage, so no join or leave signals are sent.
    const int to = std::clamp(index, 0, numChildren() - 1);
    if (from == to)
        return;
    auto moved = std::move(children_[static_cast<std::size_t>(from)]);
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + to, std::move(moved));
    child->invalidate();
}

Node* Node::childAt(int index) const
{
    if (index < 0 || index >= numChildren())
        return nullptr;
    return children_[static_cast<std::size_t>(index)].get();
}

// Gives -1 for null or for a node with another parent. childAt turns that into null, so
// removeChild does nothing for a stranger.
int Node::childIndex(const Node* child) const
{
    if (!child || child->parent_ != this)
        return -1;
    const auto found = std::find_if(
        children_.begin(), children_.end(), [child](const auto& c) { return c.get() == child; });
    return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

bool Node::contains(const Node* descendant) const
{
    for (const Node* n = descendant; n; n = n->parent_)
        if (n == this)
            return true;
    return false;
}

Node* Node::childByName(const QString& name) const
{
    for (const auto& child : children_)
        if (child->objectName() == name)
            return child.get();
    return nullptr;
}

Stage* Node::stage() const
{
    return stage_;
}

// Every stage notification of a subtree goes through these two: the node first, then its
// children, in order.
void Node::joinStage(Stage* stage)
{
    // Set before the signal, so handlers already find the stage. The loop below goes by index
    // because handlers may add or remove children, and it skips those that addChildNode has
    // already joined.
    stage_ = stage;
    stageChanged(stage);
    emit addedToStage();
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i]->stage_ != stage)
            children_[i]->joinStage(stage);
}

void Node::leaveStage()
{
    // Focus is released first, and `stage_` is cleared only after the signal so that handlers can
    // still reach the stage. Each descendant does the same for itself in its own turn.
    Stage* leaving = stage_;
    if (leaving && leaving->focus() == this)
        leaving->setFocus(nullptr);
    stageChanged(nullptr);
    emit removedFromStage();
    stage_ = nullptr;
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i]->stage_)
            children_[i]->leaveStage();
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
    setPos(x, y_);
}

void Node::setY(qreal y)
{
    setPos(x_, y);
}

void Node::setPos(qreal x, qreal y)
{
    // NaN leaves that coordinate as it is, which lets one call change just the other.
    if (std::isnan(x))
        x = x_;
    if (std::isnan(y))
        y = y_;
    if (x == x_ && y == y_)
        return;
    invalidate();
    x_ = x;
    y_ = y;
    transformChanged();
    invalidate();
}

void Node::setScaleX(qreal scale)
{
    if (!changes(scaleX_, scale))
        return;
    invalidate();
    scaleX_ = scale;
    transformChanged();
    invalidate();
}

void Node::setScaleY(qreal scale)
{
    if (!changes(scaleY_, scale))
        return;
    invalidate();
    scaleY_ = scale;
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
    if (!changes(alpha_, alpha))
        return;
    // Opacity does not alter the area covered, so a single repaint is enough.
    alpha_ = alpha;
    invalidate();
}

void Node::setVisible(bool visible)
{
    if (visible_ == visible)
        return;
    // A hidden node ignores invalidate(), so the call has to come while it is visible: before
    // hiding, but after showing.
    if (!visible)
        invalidate();
    visible_ = visible;
    if (visible)
        invalidate();
}

void Node::setClipRect(std::optional<QRectF> rect)
{
    if (clipRect_ == rect)
        return;
    invalidate();
    clipRect_ = rect;
    invalidate();
}

// `maskUsers_` goes up and down in pairs, so setting the same mask again must return early. A node
// given as its own mask ends up with none.
void Node::setMask(Node* mask)
{
    if (mask == this)
        mask = nullptr;
    if (mask_.data() == mask)
        return;
    invalidate();
    if (mask_) {
        mask_->invalidate();
        --mask_->maskUsers_;
        mask_->invalidate(); // it shows again as itself
    }
    mask_ = mask;
    if (mask) {
        mask->invalidate();
        ++mask->maskUsers_;
    }
    invalidate();
}

void Node::setFilters(FilterList filters)
{
    if (filters_ == filters)
        return;
    // invalidateLocal reads the current filters for its margin: this call clears the old spread,
    // the one after the change covers the new.
    invalidate();
    filters_ = std::move(filters);
    invalidate();
}

bool Node::shownInTree() const
{
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_)
            return false;
    return true;
}

void Node::invalidate()
{
    if (stage_ && shownInTree())
        invalidateLocal(localBounds(Bounds::Spread));
}

void Node::invalidateLocal(const QRectF& area)
{
    if (!stage_ || area.isEmpty() || !shownInTree())
        return;
    QRectF global = globalTransform().mapRect(area);
    // Filters of the node and its parents spread whatever changes inside them.
    qreal spread = 0;
    // Margins add up along the parents: 4 on the node and 6 on its parent widen the area by 10 on
    // each side.
    for (const Node* n = this; n; n = n->parent_)
        spread += filterMargin(n->filters_);
    stage_->invalidateArea(global.adjusted(-spread, -spread, spread, spread));
}

// --- Geometry -------------------------------------------------------------------------------

void Node::transformChanged()
{
    // A clean node never has a dirty parent, so a dirty node's subtree is dirty already.
    if (globalDirty_)
        return;
    globalDirty_ = true;
    for (const auto& child : children_)
        child->transformChanged();
}

QTransform Node::transform() const
{
    // Scales first, then moves: with scale 2 at position (100, 50), the local point (10, 5) lands
    // on (120, 60).
    return QTransform(scaleX_, 0, 0, scaleY_, x_, y_);
}

QTransform Node::globalTransform() const
{
    if (globalDirty_) {
        // Qt applies the left factor first, so the node's own transform comes before its parent's.
        // The recursion cleans the parents first, which upholds the rule that transformChanged
        // depends on.
        global_ = parent_ ? transform() * parent_->globalTransform() : transform();
        // A scale of 0 has no inverse; Qt then returns the identity, and globalToLocal gives the
        // point back unchanged.
        globalInverse_ = global_.inverted();
        globalDirty_ = false;
    }
    return global_;
}

QPointF Node::localToGlobal(const QPointF& point) const
{
    return globalTransform().map(point);
}

QPointF Node::globalToLocal(const QPointF& point) const
{
    // Called only to bring `globalInverse_` up to date before it is used.
    globalTransform();
    return globalInverse_.map(point);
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
