// A window onto content that is larger than it, scrolled by touch along one direction: the
// layout of a screen sets the window (place and size, in the parent's coordinates) and the
// direction each time the screen is entered. Dragging anywhere in the window moves the
// content, a flick glides on and slows down, the ends stop it, and the mouse wheel scrolls it;
// nothing outside the window is drawn or hit. The area owns its content; the page picker's
// tile container lives in one.
#pragma once

#include "stage/controls/ScrollMotion.h"
#include "stage/display/Node.h"

#include <memory>

namespace stage {

class TouchScrollArea : public Node {
    Q_OBJECT
public:
    TouchScrollArea();
    ~TouchScrollArea() override;

    // The scrolled node; the area starts with an empty one.
    Node* content() const { return _content; }
    // Replaces the content (the old one is dropped) and returns the new one, unscrolled.
    // A null node is ignored.
    Node* setContent(std::unique_ptr<Node> content);

    QRectF window() const { return _window; }
    // Moves the area to the window's top-left corner and shows only the window's size.
    void setWindow(const QRectF& window);
    ScrollDirection direction() const { return _motion->direction(); }
    // Changing the direction puts the content back to its unscrolled place.
    void setDirection(ScrollDirection direction);

    // How far the content is scrolled: 0 to maxScroll().
    qreal scrollOffset() const;
    qreal maxScroll() const;
    void setScrollOffset(qreal offset);
    bool dragging() const { return _motion->dragging(); }
    bool gliding() const { return _motion->gliding(); }

private:
    qreal windowLength() const;
    void restartMotion(ScrollDirection direction);

    Node* _content = nullptr;
    QRectF _window;
    std::unique_ptr<ScrollMotion> _motion;
};

} // namespace stage
