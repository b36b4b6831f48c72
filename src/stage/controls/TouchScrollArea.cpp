/*
 * Shows a clipped window onto a content node and lets a ScrollMotion move that node along one
 * axis. The motion is tied to one node and one direction, so replacing either builds a new motion.
 * Offsets are the motion's position with the sign turned round.
 */
#include "stage/controls/TouchScrollArea.h"

#include <algorithm>
#include <cmath>

namespace stage {

TouchScrollArea::TouchScrollArea()
{
    content_ = make<Node>();
    restartMotion(ScrollDirection::Vertical);
}

TouchScrollArea::~TouchScrollArea() = default;

void TouchScrollArea::restartMotion(ScrollDirection direction)
{
    motion_ = std::make_unique<ScrollMotion>(this, content_, direction, [this] {
        // Scrolling on moves the content to negative positions: 500 units of content in a window
        // of 200 range from -300 to 0.
        return std::pair {-maxScroll(), 0.0};
    });
}

Node* TouchScrollArea::setContent(std::unique_ptr<Node> content)
{
    if (!content)
        return content_;
    removeChild(content_);
    content_ = addChildAt(std::move(content), 0);
    content_->setPos(0, 0);
    // The old motion was made for the removed node. Its direction is read before restartMotion()
    // replaces it.
    restartMotion(motion_->direction());
    return content_;
}

void TouchScrollArea::setWindow(const QRectF& window)
{
    const QRectF box = window.normalized();
    if (!std::isfinite(box.width()) || !std::isfinite(box.height()))
        return;
    window_ = box;
    setPos(box.x(), box.y());
    const QRectF local(QPointF(), box.size());
    setClipRect(local);
    // An invisible fill lets a press anywhere in the window start a drag, gaps included.
    graphics().clear();
    graphics().beginFill(0xFFFFFF, 0);
    graphics().drawRect(local.x(), local.y(), local.width(), local.height());
    graphics().endFill();
    // Scrolling to the current offset again applies the limits of the new window size.
    setScrollOffset(scrollOffset());
}

void TouchScrollArea::setDirection(ScrollDirection direction)
{
    if (direction == motion_->direction())
        return;
    // The new motion works on the other axis and would leave the old shift in place.
    content_->setPos(0, 0);
    restartMotion(direction);
}

qreal TouchScrollArea::windowLength() const
{
    return motion_->direction() == ScrollDirection::Vertical ? window_.height() : window_.width();
}

qreal TouchScrollArea::maxScroll() const
{
    // From the content's own origin, which stands at the window's edge when unscrolled.
    const QRectF drawn = content_->bounds();
    // The far edge counts, not the height: content drawn from y = 30 to 130 needs 130 units at
    // scale 1.
    const qreal extent = motion_->direction() == ScrollDirection::Vertical
        ? drawn.bottom() * std::abs(content_->scaleY())
        : drawn.right() * std::abs(content_->scaleX());
    return std::max(0.0, extent - windowLength());
}

qreal TouchScrollArea::scrollOffset() const
{
    return -motion_->position();
}

void TouchScrollArea::setScrollOffset(qreal offset)
{
    if (std::isfinite(offset))
        motion_->scrollTo(-offset);
}

} // namespace stage
