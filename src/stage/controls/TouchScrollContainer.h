// Touch scrolling of a node that stands in a screen's layout: given the node and the height of
// the viewport it is seen through, a vertical drag on the node moves it, a flick lets it glide
// on and slow down, both ends stop it, and the mouse wheel over it scrolls it. The node keeps
// its place in the tree; what hides the parts outside the viewport (a window, a mask) is the
// layout's. Whoever sets up the scrolling owns this object and drops it with the node's screen;
// it never owns the node.
#pragma once

#include "stage/controls/ScrollMotion.h"

#include <QObject>
#include <QPointer>

namespace stage {

class TouchScrollContainer : public QObject {
    Q_OBJECT
public:
    // The node's y at this moment is its unscrolled place; it scrolls up from there by as much
    // as its drawn height exceeds `viewportHeight`. Presses and wheel turns on `handle` (the
    // node itself if none is given, else what the node is seen through, so that its gaps
    // scroll too) move it.
    TouchScrollContainer(Node* content, qreal viewportHeight, Node* handle = nullptr);

    Node* content() const { return _content; }
    qreal viewportHeight() const { return _viewportHeight; }
    // A negative or non-finite height is ignored.
    void setViewportHeight(qreal height);
    // How far the node is scrolled from its unscrolled place: 0 to maxScroll().
    qreal scrollOffset() const;
    qreal maxScroll() const;
    // Scrolls to `offset`, held within 0 to maxScroll(); a glide stops.
    void setScrollOffset(qreal offset);
    bool dragging() const { return _motion.dragging(); }
    bool gliding() const { return _motion.gliding(); }
    void stop() { _motion.stop(); }

private:
    QPointer<Node> _content;
    qreal _viewportHeight;
    qreal _home;
    ScrollMotion _motion;
};

} // namespace stage
