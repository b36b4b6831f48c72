// The tap-versus-drag rule of the scrolling lists: a tap on a language button or a page tile
// counts only if the finger travelled no more than DRAG_THRESH units vertically since the
// press. Main owns one and feeds it the press, every move and the release; horizontal travel
// is not measured.
#pragma once

#include <QtGlobal>

namespace shell {

class DragRule {
public:
    static constexpr qreal DRAG_THRESH = 10;

    // Remembers where the press was and clears the drag.
    void press(qreal y)
    {
        dragY_ = y;
        isDragging_ = false;
        tracking_ = true;
    }
    // A move or the release at `y`: farther than the threshold (strictly) marks a drag, which
    // stays until the next press.
    void track(qreal y)
    {
        if (tracking_ && qAbs(y - dragY_) > DRAG_THRESH)
            isDragging_ = true;
    }
    bool isDragging() const { return isDragging_; }
    bool tracking() const { return tracking_; }
    qreal dragY() const { return dragY_; }

private:
    qreal dragY_ = 0;
    bool isDragging_ = false;
    bool tracking_ = false;
};

} // namespace shell
