/*
 * Computes ring angles and projects them to screen places. reset() spreads the items evenly,
 * tick() turns them all by the same amount so their spacing holds, and place() and depthOrder()
 * derive everything else from the angles.
 */
#include "shell/CarouselRing.h"

#include <QtMath>
#include <algorithm>
#include <numeric>

namespace shell {

RingPlace CarouselRing::placeAt(qreal angle)
{
    RingPlace p;
    p.xpos3D = radius * qCos(angle);
    p.zpos3D = radius * qSin(angle);
    p.ypos3D = floor;
    // Nearer items have negative depth and grow: −180 gives 2400 / 2220, about 1.08, while 180
    // gives about 0.93.
    p.scale = focalLength / (focalLength + p.zpos3D);
    p.x = vanishingPointX + p.xpos3D * p.scale;
    p.y = vanishingPointY + p.ypos3D * p.scale;
    return p;
}

qreal CarouselRing::angleSpeed(int n)
{
    return n > 0 ? M_PI * (360.0 / n) / 180 : 0;
}

void CarouselRing::reset(int n)
{
    const qreal step = angleSpeed(n);
    _angles.assign(std::max(0, n), 0);
    for (int k = 0; k < size(); ++k)
        _angles[k] = step * k;
}

void CarouselRing::tick(int direction)
{
    // With 6 items the step is 60°, so one tick turns 2.5°.
    const qreal delta = angleSpeed(size()) / TICKS_PER_STEP * (direction < 0 ? -1 : 1);
    for (qreal& angle : _angles)
        angle += delta;
}

std::vector<int> CarouselRing::depthOrder() const
{
    std::vector<int> order(_angles.size());
    std::iota(order.begin(), order.end(), 0);
    std::vector<qreal> depth(_angles.size());
    for (int k = 0; k < size(); ++k)
        depth[k] = place(k).zpos3D;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return depth[a] > depth[b]; });
    return order;
}

} // namespace shell
