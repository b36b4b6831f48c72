// The geometry of the category carousel: n items on a ring of radius 180 seen in perspective
// from 2400 units away, centred at (300, 230). It holds each item's angle, turns the ring by one
// tick (a 24th of the step between neighbours) and gives each item's place and the depth order.
// Plain logic: the carousel screen owns one and moves its item nodes to what it says.
#pragma once

#include <QtGlobal>
#include <vector>

namespace shell {

struct RingPlace {
    qreal xpos3D = 0;
    qreal ypos3D = 0;
    qreal zpos3D = 0;
    qreal scale = 1; // focalLength / (focalLength + zpos3D)
    qreal x = 0; // on the screen
    qreal y = 0;
};

class CarouselRing {
public:
    static constexpr qreal focalLength = 2400;
    static constexpr qreal vanishingPointX = 300;
    static constexpr qreal vanishingPointY = 230;
    static constexpr qreal radius = 180;
    static constexpr qreal floor = 0;
    static constexpr int TICKS_PER_STEP = 24;

    // Where an item at `angle` (radians) stands.
    static RingPlace placeAt(qreal angle);
    // The angle between neighbours for n items (angleSpeed); 0 for none.
    static qreal angleSpeed(int n);

    // Puts n items at step * k, without the resting tick.
    void reset(int n);
    int size() const { return static_cast<int>(_angles.size()); }
    // One tick: +1 forward (angles grow), -1 backward.
    void tick(int direction);
    qreal currentAngle(int k) const { return _angles.at(k); }
    RingPlace place(int k) const { return placeAt(_angles.at(k)); }
    // Item indexes sorted by depth, farthest first; items of equal depth keep their order.
    std::vector<int> depthOrder() const;

private:
    std::vector<qreal> _angles;
};

} // namespace shell
