// A second finger that comes down during a stroke drops the stroke: a pinch attempt never
// leaves a scribble, and what the eraser took comes back, with no snapshot written.
#include "ScreenFixture.h"

namespace colouring::test {
namespace {

// The blank band of the canvas below the page picture, in stage units.
const QPointF FROM(200, 1200);
const QPointF TO(420, 1300);

class SecondFinger : public ScreenTest {
protected:
    void SetUp() override
    {
        load();
        QObject::connect(
            &canvas(), &scrivel::ScrivelCanvas::historyLengthChange, [this] { ++snapshots; });
    }
    const stage::Image& raster() const { return canvas().rasterLayer().image(); }
    int snapshots = 0;
};

TEST_F(SecondFinger, ASecondFingerDropsTheStrokeOfEveryDrawingTool)
{
    const struct {
        const char* tool;
        bool paintFirst; // the eraser needs paint to take
    } cases[] = {
        {"brush_tool_mc", false},
        {"eraser_tool_mc", true},
        {"line_tool_mc", false},
        {"rectangle_tool_mc", false},
        {"oval_tool_mc", false},
    };
    // The second finger lands on the canvas, or beside it on the palette.
    const QPointF secondFingers[] = {TO + QPointF(0, 60), QPointF(600, 1500)};
    for (const auto& c : cases)
        for (const QPointF second : secondFingers) {
            SCOPED_TRACE(c.tool);
            SCOPED_TRACE(
                testing::Message() << "second finger at " << second.x() << "," << second.y());
            tap("clear_btn");
            if (c.paintFirst) {
                tap("brush_tool_mc");
                stroke(FROM, TO);
            }
            tap(c.tool);
            const QImage shown = stage.grab();
            const stage::Image before = raster();
            const int written = snapshots;

            stage.pointerDown(FROM);
            stage.pointerMove(FROM + QPointF(40, 20));
            stage.pointerMove((FROM + TO) / 2);
            ASSERT_NE(stage.grab(), shown) << "the stroke shows while it is drawn";
            stage.pointerDown(second, 1);
            EXPECT_EQ(stage.grab(), shown) << "the stroke is gone as the second finger lands";
            // Both fingers move as in a pinch, then lift, the first one last.
            stage.pointerMove(second + QPointF(30, 20), 1);
            stage.pointerMove(TO);
            stage.pointerUp(second + QPointF(30, 20), 1);
            stage.pointerMove(TO + QPointF(-60, 0));
            stage.pointerUp(TO + QPointF(-60, 0));
            clock.advance(400);

            EXPECT_EQ(stage.grab(), shown);
            EXPECT_EQ(raster(), before) << "nothing committed, and the eraser's pixels back";
            EXPECT_EQ(snapshots, written) << "no snapshot";
            EXPECT_EQ(canvas().objectLayer().numChildren(), 0);

            // The next stroke of one finger draws as ever.
            stroke(FROM, TO);
            EXPECT_NE(raster(), before);
            EXPECT_EQ(snapshots, written + 1);
        }
}

} // namespace
} // namespace colouring::test
