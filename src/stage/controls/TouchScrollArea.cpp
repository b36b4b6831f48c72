/*
 * Shows a window onto a larger content node and leaves the moving to a ScrollMotion. Offsets count
 * up from 0 at the unscrolled start, while the content's position runs down from 0, so the sign
 * flips between them.
 */
#include "stage/controls/TouchScrollArea.h"

#include <algorithm>
#include <cmath>

namespace stage {

TouchScrollArea::TouchScrollArea()
{
    _content = make<Node>();
    restartMotion(ScrollDirection::Vertical);
}

TouchScrollArea::~TouchScrollArea() = default;

// The range is worked out whenever the motion asks, so it follows changes in content or window
// size.
void TouchScrollArea::restartMotion(ScrollDirection direction)
{
    _motion = std::make_unique<ScrollMotion>(this, _content, direction, [this] {
        return std::pair {-maxScroll(), 0.0};
    });
}

Node* TouchScrollArea::setContent(std::unique_ptr<Node> content)
{
    if (!content)
        return _content;
    removeChild(_content);
    _content = addChildAt(std::move(content), 0);
    _content->setPos(0, 0);
    // The old motion still points at the previous content, so a new one is built with the same
    // direction.
    restartMotion(_motion->direction());
    return _content;
}

void TouchScrollArea::setWindow(const QRectF& window)
{
    const QRectF box = window.normalized();
    if (!std::isfinite(box.width()) || !std::isfinite(box.height()))
        return;
    _window = box;
    setPos(box.x(), box.y());
    const QRectF local(QPointF(), box.size());
    setClipRect(local);
    // An invisible fill lets a press anywhere in the window start a drag, gaps included.
    graphics().clear();
    graphics().beginFill(0xFFFFFF, 0);
    graphics().drawRect(local.x(), local.y(), local.width(), local.height());
    graphics().endFill();
    // Setting the offset again holds it within the new range: content 500 long scrolled to 300 in
    // a window of 200 goes back to 200 when the window grows to 300.
    setScrollOffset(scrollOffset());
}

void TouchScrollArea::setDirection(ScrollDirection direction)
{
    if (direction == _motion->direction())
        return;
    // Clears the shift along the old axis, which the new motion would not touch.
    _content->setPos(0, 0);
    restartMotion(direction);
}

qreal TouchScrollArea::windowLength() const
{
    return _motion->direction() == ScrollDirection::Vertical ? _window.height() : _window.width();
}

qreal TouchScrollArea::maxScroll() const
{
    // From the content's own origin, which stands at the window's edge when unscrolled.
    const QRectF drawn = _content->bounds();
    const qreal extent = _motion->direction() == ScrollDirection::Vertical
        ? drawn.bottom() * std::abs(_content->scaleY())
        : drawn.right() * std::abs(_content->scaleX());
    return std::max(0.0, extent - windowLength());
}

qreal TouchScrollArea::scrollOffset() const
{
    return -_motion->position();
}

void TouchScrollArea::setScrollOffset(qreal offset)
{
    if (std::isfinite(offset))
        _motion->scrollTo(-offset);
}

} // namespace stage
