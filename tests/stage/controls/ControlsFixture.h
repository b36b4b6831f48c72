// A stage of the colouring screen's width on a manual clock, with helpers that touch it the
// way a finger does: through the stage's pointer and wheel entry points.
#pragma once

#include "stage/display/Stage.h"
#include "stage/time/ClockFixture.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace controlstest {

class ControlsTest : public stage::test::ManualClockTest {
public:
    ControlsTest()
        : stage(QSizeF(720, 1280))
    {
    }

    void tap(QPointF at)
    {
        stage.pointerDown(at);
        stage.pointerUp(at);
    }

    // Presses at `from`, moves to `to` in `steps` equal moves `msPerStep` apart, and releases
    // there `restMs` after the last move.
    void drag(QPointF from, QPointF to, int steps = 10, int msPerStep = 16, int restMs = 0)
    {
        stage.pointerDown(from);
        for (int i = 1; i <= steps; ++i) {
            clock.advance(msPerStep);
            stage.pointerMove(from + (to - from) * i / steps);
        }
        clock.advance(restMs);
        stage.pointerUp(to);
    }
    // A drag whose finger rests before it lifts, so that nothing glides on afterwards.
    void placedDrag(QPointF from, QPointF to) { drag(from, to, 10, 16, 200); }

    // The stage point at `local` of `node`.
    static QPointF at(const stage::Node& node, QPointF local) { return node.localToGlobal(local); }

    stage::Stage stage;
};

// Paints `node` alone on white at `scale` pixels per unit, its top-left corner at the origin.
inline QImage renderAlone(const stage::Node& node, QSize size, qreal scale = 1)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    painter.translate(-node.x(), -node.y());
    node.render(painter);
    return image;
}

} // namespace controlstest
