/*
 * Turns scroll offsets, which count up from zero, into y positions, which count down from the
 * node's starting y, and leaves all movement to the ScrollMotion member.
 */
#include "stage/controls/TouchScrollContainer.h"

#include <algorithm>
#include <cmath>

namespace stage {

TouchScrollContainer::TouchScrollContainer(Node* content, qreal viewportHeight, Node* handle)
    : _content(content)
    , _viewportHeight(std::isfinite(viewportHeight) ? std::max(0.0, viewportHeight) : 0)
    , _home(content ? content->y() : 0)
    , _motion(handle ? handle : content, content, ScrollDirection::Vertical, [this] {
        // A node that starts at y 100 and is 900 tall in a viewport of 600 may stand between -200
        // and 100.
        return std::pair {_home - maxScroll(), _home};
    })
{
}

void TouchScrollContainer::setViewportHeight(qreal height)
{
    if (!std::isfinite(height) || height < 0)
        return;
    _viewportHeight = height;
    // Scrolling to the present position applies the limits again, as a taller viewport shortens
    // the range.
    _motion.scrollTo(_motion.position());
}

qreal TouchScrollContainer::maxScroll() const
{
    if (!_content)
        return 0;
    // Measured afresh each time: lists grow while their items arrive.
    const qreal height = _content->bounds().height() * std::abs(_content->scaleY());
    return std::max(0.0, height - _viewportHeight);
}

qreal TouchScrollContainer::scrollOffset() const
{
    return _home - _motion.position();
}

void TouchScrollContainer::setScrollOffset(qreal offset)
{
    if (std::isfinite(offset))
        _motion.scrollTo(_home - offset);
}

} // namespace stage
