// What the stage remembers between pointer events: the pointers that are down, the press of
// the primary pointer, the nodes under the mouse, the last tap and a running pinch. Private to
// the stage's implementation.
#pragma once

#include "stage/display/Stage.h"

#include <QPointer>
#include <cstdint>
#include <map>
#include <vector>

namespace stage {

struct Stage::Gestures {
    std::map<int, QPointF> down; // pointer id -> position, for every pointer pressed now
    QPointF primaryPos; // where the primary pointer was last seen

    // The primary pointer's press, followed wherever it goes until the release.
    bool pressed = false;
    QPointer<Node> pressTarget;
    QPointF pressPos;
    std::int64_t pressTime = 0;
    bool severalPointers = false; // another pointer came down during the press

    // The nodes under the mouse, deepest first, for roll-over and roll-out.
    std::vector<QPointer<Node>> hover;

    // The last tap, waiting for a second one.
    bool tapWaiting = false;
    QPointer<Node> tapTarget;
    QPointF tapPos;
    std::int64_t tapTime = 0;

    // A pinch of two touch points.
    bool pinching = false;
    int pinchIds[2] = {0, 0};
    qreal pinchDistance = 0;
    QPointer<Node> pinchTarget;

    // A native (trackpad) pinch.
    QPointer<Node> nativePinchTarget;
};

} // namespace stage
