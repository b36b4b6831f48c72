/*
 * Holds the stage's own state: design size, background, focus, open popups, close guard and the
 * region to repaint. A visible change goes through invalidateArea(), which grows _dirty and queues
 * one repaintNeeded(). takeDirtyRegion() then empties the region and allows the next request, so a
 * host that paints without taking it hears of no further changes. paint() draws the tree for the
 * host and for grab() alike.
 */
#include "stage/display/Stage.h"

#include "stage/display/StageGestures.h"

#include <QImage>
#include <QPainter>
#include <cmath>

namespace stage {

Stage::Stage(QSizeF designSize)
    : _designSize(designSize.isValid() ? designSize : QSizeF(1, 1))
    , _gestures(std::make_unique<Gestures>())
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
    // The owner is tested before the guard is called, so a guard whose owner is gone, or was null,
    // is not run and the close goes ahead.
    return !_closeGuard || !_closeGuardOwner || _closeGuard();
}

void Stage::setDesignSize(QSizeF size)
{
    if (!size.isValid() || size.isEmpty() || size == _designSize)
        return;
    // Stored before invalidateArea(), which cuts the area to the design size.
    _designSize = size;
    invalidateArea(QRectF(QPointF(), _designSize));
    emit designSizeChanged(_designSize);
}

void Stage::setBackground(Argb rgb)
{
    // Drops the alpha byte, so 0xFF336699 and 0x336699 count as the same colour and cause no
    // repaint.
    rgb &= 0xFFFFFFu;
    if (_background == rgb)
        return;
    _background = rgb;
    invalidateArea(QRectF(QPointF(), _designSize));
}

void Stage::setFocus(Node* node)
{
    // A node that is not on this stage counts as null, so asking for it clears the focus.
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
    // Registering again moves the owner to the top with its new callback, instead of leaving two
    // entries.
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
        // Moved out and popped before the callback runs, since a change to the vector from inside
        // it could invalidate the entry. Entries whose owner is gone are dropped on the way to the
        // first living one.
        Dismissable top = std::move(_dismissables.back());
        _dismissables.pop_back();
        if (top.owner) {
            top.dismiss(); // may register or remove others
            return true;
        }
    }
    return false;
}

QRegion Stage::takeDirtyRegion()
{
    _repaintPending = false;
    return std::exchange(_dirty, QRegion());
}

void Stage::invalidateArea(const QRectF& area)
{
    // A pixel more on each side for antialiased edges. The area is cut to the design area
    // first, so that one far outside it never reaches whole-number pixels.
    const QRectF design(QPointF(), _designSize);
    // With a design of 100 by 100, an area from 10.2 to 15.2 aligns to 10 to 16 and grows to 9 to
    // 17. The last cut keeps the margin inside the stage.
    const QRect box = area.intersected(design.adjusted(-1, -1, 1, 1))
                          .toAlignedRect()
                          .adjusted(-1, -1, 1, 1)
                          .intersected(design.toAlignedRect());
    if (box.isEmpty())
        return;
    _dirty += box;
    if (_repaintPending)
        return;
    _repaintPending = true;
    // Queued, so changes made in the same turn share one signal. The region is tested again on
    // arrival because it may have been taken meanwhile.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!_dirty.isEmpty())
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
    // Intersecting keeps a clip the host has already set on the painter.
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
    // At least one pixel each way, since a tiny scale rounds to an empty size, which a painter
    // cannot open. The fill is needed because a new QImage starts with uninitialised pixels.
    QImage image(size.expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(scale, scale);
    paint(painter);
    return image;
}

} // namespace stage
