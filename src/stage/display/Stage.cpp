/*
 * Runs the root of the display tree and links it to whatever shows it. Changed areas gather in one
 * dirty region, and a queued repaintNeeded announces them; the receiver calls takeDirtyRegion,
 * which also re-arms the announcement, and then paint. The stage also keeps the focused node, a
 * stack of things to dismiss, and a guard that can refuse closing.
 */
#include "stage/display/Stage.h"

#include "stage/display/StageGestures.h"

#include <QImage>
#include <QPainter>
#include <cmath>

namespace stage {

Stage::Stage(QSizeF designSize)
    : designSize_(designSize.isValid() ? designSize : QSizeF(1, 1))
    , gestures_(std::make_unique<Gestures>())
{
    stage_ = this;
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
    closeGuardOwner_ = owner;
    closeGuard_ = std::move(guard);
}

bool Stage::closeRequested() const
{
    // Closing is refused only by a guard that is set, has an owner and returns false; without an
    // owner the guard is not called.
    return !closeGuard_ || !closeGuardOwner_ || closeGuard_();
}

void Stage::setBackground(Argb rgb)
{
    // Alpha is dropped before comparing, so 0x80FF0000 and 0xFFFF0000 count as the same
    // background.
    rgb &= 0xFFFFFFu;
    if (background_ == rgb)
        return;
    background_ = rgb;
    invalidateArea(QRectF(QPointF(), designSize_));
}

void Stage::setFocus(Node* node)
{
    // A node that is not on this stage is treated as null, so passing one clears the focus.
    if (node && node->stage() != this)
        node = nullptr;
    Node* previous = focus_.data();
    if (previous == node)
        return;
    focus_ = node;
    emit focusChanged(previous, node);
}

void Stage::addDismissable(QObject* owner, std::function<void()> dismiss)
{
    if (!owner || !dismiss)
        return;
    // Removing first keeps one entry per owner and moves a repeated registration to the top.
    removeDismissable(owner);
    dismissables_.push_back({owner, std::move(dismiss)});
}

void Stage::removeDismissable(const QObject* owner)
{
    std::erase_if(dismissables_,
        [owner](const Dismissable& entry) { return !entry.owner || entry.owner == owner; });
}

bool Stage::dismissTopmost()
{
    while (!dismissables_.empty()) {
        // The entry leaves the list before its callback runs, so the callback can change the list
        // freely. Entries whose owner is gone are dropped without counting as a dismissal.
        Dismissable top = std::move(dismissables_.back());
        dismissables_.pop_back();
        if (top.owner) {
            top.dismiss(); // may register or remove others
            return true;
        }
    }
    return false;
}

QRegion Stage::takeDirtyRegion()
{
    repaintPending_ = false;
    return std::exchange(dirty_, QRegion());
}

void Stage::invalidateArea(const QRectF& area)
{
    // A pixel more on each side for antialiased edges.
    const QRect box = area.toAlignedRect()
                          .adjusted(-1, -1, 1, 1)
                          .intersected(QRectF(QPointF(), designSize_).toAlignedRect());
    if (box.isEmpty())
        return;
    dirty_ += box;
    if (repaintPending_)
        return;
    repaintPending_ = true;
    // Queued, so a burst of changes gives one signal. The region may have been taken before this
    // runs, hence the check for empty.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!dirty_.isEmpty())
                emit repaintNeeded();
        },
        Qt::QueuedConnection);
}

void Stage::paint(QPainter& painter, const QRectF& area) const
{
    QRectF shown(QPointF(), designSize_);
    if (!area.isEmpty())
        shown &= area;
    if (shown.isEmpty())
        return;
    painter.save();
    painter.setClipRect(shown, Qt::IntersectClip);
    painter.fillRect(shown, QColor::fromRgb(background_));
    // Filters keep their size in stage units on any screen.
    const qreal unit = std::sqrt(std::abs(painter.deviceTransform().determinant()));
    // unit is device pixels per stage unit: a scale of 2 both ways has determinant 4, whose root
    // is 2.
    render(painter, 1, unit);
    painter.restore();
}

QImage Stage::grab(qreal scale) const
{
    const QSize size = (designSize_ * scale).toSize();
    QImage image(size.expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(scale, scale);
    paint(painter);
    return image;
}

} // namespace stage
