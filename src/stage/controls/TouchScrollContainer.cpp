/*
 * Scrolls a node it does not own by moving it up from home_, the y it had at construction. The
 * offset is home_ minus the motion's position.
 */
#include "stage/controls/TouchScrollContainer.h"

#include <algorithm>
#include <cmath>

namespace stage {

TouchScrollContainer::TouchScrollContainer(Node* content, qreal viewportHeight)
    : content_(content)
    , viewportHeight_(std::isfinite(viewportHeight) ? std::max(0.0, viewportHeight) : 0)
    , home_(content ? content->y() : 0)
    , motion_(content, content, ScrollDirection::Vertical, [this] {
        // With home_ at 40 and 300 to scroll, y runs from -260 to 40. The callback reads the other
        // members, so motion_ is declared last.
        return std::pair {home_ - maxScroll(), home_};
    })
{
}

void TouchScrollContainer::setViewportHeight(qreal height)
{
    if (!std::isfinite(height) || height < 0)
        return;
    viewportHeight_ = height;
    motion_.scrollTo(motion_.position());
}

qreal TouchScrollContainer::maxScroll() const
{
    // The QPointer turns null once the node is deleted.
    if (!content_)
        return 0;
    // Measured afresh each time: lists grow while their items arrive.
    const qreal height = content_->bounds().height() * std::abs(content_->scaleY());
    return std::max(0.0, height - viewportHeight_);
}

qreal TouchScrollContainer::scrollOffset() const
{
    return home_ - motion_.position();
}

void TouchScrollContainer::setScrollOffset(qreal offset)
{
    if (std::isfinite(offset))
        motion_.scrollTo(home_ - offset);
}

} // namespace stage
