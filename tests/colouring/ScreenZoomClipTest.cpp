// In zoom mode the enlarged canvas stays inside its clip rectangle, in the tall and the wide
// layout: nothing of the palette (captions, the magnifier, any control) is ever under it, and
// the controls answer while the canvas is zoomed and panned.
#include "ScreenFixture.h"
#include "stage/controls/ColorPicker.h"
#include "stage/text/TextBox.h"

namespace colouring::test {
namespace {

class ZoomClip : public ScreenTest, public ::testing::WithParamInterface<QSizeF> {
protected:
    ZoomClip()
        : ScreenTest(pagePicture(), {}, GetParam())
    {
    }
    void SetUp() override { load(); }

    // The pixels of `shown` in the places of the palette's elements that differ from `before`.
    int changedOnThePalette(const QImage& before, const QImage& shown) const
    {
        int changed = 0;
        for (const LayoutItem& item : screen->layout().items) {
            const QRect place = item.rect.toAlignedRect().intersected(shown.rect());
            for (int y = place.top(); y <= place.bottom(); ++y)
                for (int x = place.left(); x <= place.right(); ++x)
                    changed += shown.pixel(x, y) != before.pixel(x, y);
        }
        return changed;
    }
};

TEST_P(ZoomClip, ThePaletteShowsUnchangedWhileTheCanvasIsZoomedAndPanned)
{
    stroke(home({100, 1100}), home({600, 1150})); // paint in the canvas's lowest band
    tap("zoom_mc");
    const QImage before = stage.grab();
    // Enlarged around the bottom corners and dragged towards every side in turn.
    const QPointF corners[] = {{20, 1160}, {700, 1160}, {20, 20}, {700, 20}};
    for (const QPointF corner : corners) {
        SCOPED_TRACE(testing::Message() << "around " << corner.x() << "," << corner.y());
        doubleTap(home(corner));
        clock.advance(600);
        ASSERT_EQ(canvas().scaleX(), 2 * screen->layout().canvasScale);
        for (const QPointF drag : {QPointF(0, 400), QPointF(400, 0), QPointF(0, -800)}) {
            const QPointF from = screen->layout().clip.center();
            stage.pointerDown(from);
            stage.pointerMove(from + drag / 2);
            stage.pointerMove(from + drag);
            stage.pointerUp(from + drag);
            clock.advance(400);
            const QImage shown = stage.grab();
            EXPECT_NE(shown, before) << "the canvas shows enlarged";
            EXPECT_EQ(changedOnThePalette(before, shown), 0);
        }
        // Back to scale 1 and home, from a point the enlarged canvas still covers.
        doubleTap(screen->layout().clip.center());
        clock.advance(1200);
        ASSERT_EQ(canvas().pos(), screen->layout().canvasHome);
    }
}

TEST_P(ZoomClip, TheControlsAnswerWhileZoomedAndPanned)
{
    tap("zoom_mc");
    doubleTap(home({360, 1100}));
    clock.advance(600);
    const QPointF from = screen->layout().clip.center();
    stage.pointerDown(from);
    stage.pointerMove(from + QPointF(100, 300));
    stage.pointerUp(from + QPointF(100, 300));
    clock.advance(400);
    ASSERT_GT(canvas().scaleX(), screen->layout().canvasScale);

    tap("fill_color_mc");
    EXPECT_TRUE(find<stage::ColorPicker>("fill_color_mc")->isOpen());
    stage.keyDown(Qt::Key_Escape);
    tap("oval_tool_mc");
    EXPECT_EQ(screen->palette()->activeTool(), ToolKind::Oval);
    EXPECT_FALSE(screen->zoomMode()) << "a tool choice ends zoom mode";
    tap("undo_btn");
    tap("zoom_mc");
    EXPECT_TRUE(screen->zoomMode());
}

INSTANTIATE_TEST_SUITE_P(Layouts, ZoomClip, ::testing::Values(stage::PORTRAIT_DESIGN_SIZE, WIDE),
    [](const ::testing::TestParamInfo<QSizeF>& info) {
        return std::string(stage::isLandscape(info.param) ? "wide" : "tall");
    });

} // namespace
} // namespace colouring::test
