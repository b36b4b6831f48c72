#include "stage/display/Stage.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace stage {

Stage::Stage(QSizeF designSize)
    : _designSize(designSize.isValid() ? designSize : QSizeF(1, 1))
    , _input(*this)
{
    _stage = this;
    setObjectName(QStringLiteral("stage"));
}

Stage::~Stage()
{
    // The nodes go while the stage is whole, so closing popups still unregister with it; what
    // listens to the stage hears nothing of its going.
    disconnect(this, nullptr, nullptr, nullptr);
    removeChildren();
}

void Stage::setCloseGuard(QObject* owner, std::function<bool()> guard)
{
    _closeGuardOwner = owner;
    _closeGuard = std::move(guard);
}

bool Stage::closeRequested() const
{
    return !_closeGuard || !_closeGuardOwner || _closeGuard();
}

void Stage::setDesignSize(QSizeF size)
{
    if (!size.isValid() || size.isEmpty() || size == _designSize)
        return;
    _designSize = size;
    invalidateArea(QRectF(QPointF(), _designSize));
    emit designSizeChanged(_designSize);
}

void Stage::setBackground(Argb rgb)
{
    rgb &= 0xFFFFFFu;
    if (_background == rgb)
        return;
    _background = rgb;
    invalidateArea(QRectF(QPointF(), _designSize));
}

Node* Stage::pointerTargetAt(const QPointF& pos) const
{
    bool hit = false;
    Node* target = pointerTarget(globalToLocal(pos), hit);
    return target ? target : const_cast<Stage*>(this);
}

void Stage::setFocus(Node* node)
{
    if (node && node->stage() != this)
        node = nullptr;
    Node* previous = _focus.data();
    if (previous == node)
        return;
    _focus = node;
    emit focusChanged(previous, node);
}

void Stage::addDismissable(QObject* owner, std::function<void()> dismiss)
{
    if (!owner || !dismiss)
        return;
    removeDismissable(owner);
    _dismissables.push_back({owner, std::move(dismiss)});
}

void Stage::removeDismissable(const QObject* owner)
{
    std::erase_if(_dismissables,
        [owner](const Dismissable& entry) { return !entry.owner || entry.owner == owner; });
}

bool Stage::dismissTopmost()
{
    while (!_dismissables.empty()) {
        Dismissable top = std::move(_dismissables.back());
        _dismissables.pop_back();
        if (top.owner) {
            top.dismiss(); // may register or remove others
            return true;
        }
    }
    return false;
}

void Stage::setBackdrop(Node& screen, const Backdrop& backdrop)
{
    ShownBackdrop::set(screen, backdrop);
    if (Stage* stage = screen.stage())
        stage->treeChanged();
    screen.invalidate();
}

void Stage::markChanged(Node& node)
{
    node._markedAt = static_cast<int>(_marked.size());
    _marked.push_back(&node);
    scheduleRepaint();
}

void Stage::forgetChanged(Node& node)
{
    _marked[static_cast<std::size_t>(node._markedAt)] = nullptr;
    node._markedAt = -1;
}

void Stage::settleMarkedAreas()
{
    // Working out an area adds to the dirty region only; it marks nothing new.
    const std::vector<Node*> marked = std::exchange(_marked, {});
    for (Node* node : marked) {
        if (!node)
            continue;
        node->_markedAt = -1;
        node->invalidateCovered();
    }
}

QRegion Stage::takeDirtyRegion()
{
    settleMarkedAreas();
    _repaintPending = false;
    return std::exchange(_dirty, QRegion());
}

const QRegion& Stage::dirtyRegion()
{
    settleMarkedAreas();
    return _dirty;
}

void Stage::invalidateArea(const QRectF& area)
{
    // Cut to the stage (and a margin) while still in floating point: the integer rectangle of
    // an area far outside it would overflow. A pixel more on each side for antialiased edges.
    const QRectF shown(QPointF(), _designSize);
    const auto within
        = [](qreal value, qreal low, qreal high) { return std::clamp(value, low - 2, high + 2); };
    if (!std::isfinite(area.left()) || !std::isfinite(area.top()) || !std::isfinite(area.right())
        || !std::isfinite(area.bottom()))
        return;
    const QRectF cut(QPointF(within(area.left(), shown.left(), shown.right()),
                         within(area.top(), shown.top(), shown.bottom())),
        QPointF(within(area.right(), shown.left(), shown.right()),
            within(area.bottom(), shown.top(), shown.bottom())));
    const QRect box = cut.toAlignedRect().adjusted(-1, -1, 1, 1).intersected(shown.toAlignedRect());
    if (box.isEmpty())
        return;
    _dirty += box;
    scheduleRepaint();
}

void Stage::scheduleRepaint()
{
    if (_repaintPending)
        return;
    _repaintPending = true;
    if (_repaintQueued)
        return;
    _repaintQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            _repaintQueued = false;
            if (!_repaintPending)
                return; // taken already
            settleMarkedAreas();
            if (_dirty.isEmpty())
                _repaintPending = false; // what was marked covers nothing now
            else
                emit repaintNeeded();
        },
        Qt::QueuedConnection);
}

void Stage::paint(QPainter& painter, const QRectF& area) const
{
    QRectF shown(QPointF(), _designSize);
    if (!area.isEmpty())
        shown &= area;
    if (shown.isEmpty())
        return;
    painter.save();
    painter.setClipRect(shown, Qt::IntersectClip);
    painter.fillRect(shown, QColor::fromRgb(_background));
    // Filters keep their size in stage units on any screen.
    const qreal unit = std::sqrt(std::abs(painter.deviceTransform().determinant()));
    render(painter, 1, unit);
    painter.restore();
}

QImage Stage::grab(qreal scale) const
{
    const QSize size = (_designSize * scale).toSize();
    QImage image(size.expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(scale, scale);
    paint(painter);
    return image;
}

} // namespace stage
