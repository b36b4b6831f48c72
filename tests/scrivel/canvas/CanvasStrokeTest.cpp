// Strokes of raster tools through the stage: where they land, when the raster layer changes,
// and what is repainted on the way.
#include "scrivel/canvas/CanvasFixture.h"
#include "scrivel/tools/BrushTool.h"
#include "scrivel/tools/LineTool.h"
#include "scrivel/values/BrushType.h"
#include "scrivel/values/ToolMode.h"

namespace scrivel::test {
namespace {

// Follows raster strokes from preview to commit and reads the result back pixel by pixel. A brush
// or line first draws on the drawing layer and reaches the raster layer at the release, while the
// eraser changes the raster at once. The points are chosen against the brush width, so that one
// pixel lies on the stroke and another just off it. The constant is the untouched raster, which is
// white with zero alpha, so comparing with it tells an undrawn pixel from one painted white.
constexpr stage::Argb BLANK = 0x00FFFFFF;

class CanvasStrokeTest : public CanvasTest {
protected:
    CanvasStrokeTest() { canvas->setActiveTool(&brush); }
    BrushTool brush {8, 0x3366CC, 1, 0, BrushType::ROUND};
};

TEST_F(CanvasStrokeTest, AStrokeReachesTheRasterOnlyAtTheRelease)
{
    press({20, 50});
    move({60, 50});
    move({100, 50});
    EXPECT_EQ(pixel(60, 50), BLANK) << "the stroke is still a preview";
    EXPECT_FALSE(canvas->drawingLayer().graphics().isEmpty());
    release({100, 50});
    EXPECT_EQ(pixel(60, 50), 0xFF3366CCu);
    EXPECT_EQ(pixel(20, 50), 0xFF3366CCu);
    EXPECT_EQ(pixel(100, 50), 0xFF3366CCu);
    // The brush is 8 wide, so the stroke along y 50 ends about y 54 and y 60 stays blank.
    EXPECT_EQ(pixel(60, 60), BLANK);
    EXPECT_TRUE(canvas->drawingLayer().graphics().isEmpty());
    // The release ended the gesture: later moves draw nothing.
    move({150, 80});
    EXPECT_TRUE(canvas->drawingLayer().graphics().isEmpty());
}

TEST_F(CanvasStrokeTest, ATapDrawsTheSinglePoint)
{
    // No move comes between press and release, so the dot must come from the press point alone.
    press({30, 30});
    release({30, 30});
    EXPECT_EQ(pixel(30, 30), 0xFF3366CCu);
    EXPECT_EQ(pixel(40, 30), BLANK);
}

TEST_F(CanvasStrokeTest, PointsAreCanvasPixelsWhateverTheZoomAndPan)
{
    canvas->setZoom(2);
    // Canvas pixel (130, 70) now shows at 2 * 130 - 150 = 110 and 2 * 70 - 40 = 100, so a stroke
    // stored in stage coordinates would miss it.
    canvas->setCanvasPos({-150, -40});
    press({120, 70});
    move({140, 70});
    release({140, 70});
    EXPECT_EQ(pixel(130, 70), 0xFF3366CCu);
    EXPECT_EQ(pixel(130, 80), BLANK);
    EXPECT_EQ(pixel(60, 35), BLANK) << "not where the stroke lies on the screen";
}

TEST_F(CanvasStrokeTest, AStrokeOnTheEnlargedCanvasLandsUnderTheFinger)
{
    // Zoom mode scales the whole canvas on the screen and keeps it inside a mask; the canvas
    // maps the finger into its own pixels, with and without a mask around it.
    for (bool masked : {false, true}) {
        SCOPED_TRACE(masked ? "masked" : "unmasked");
        // Both rounds draw the same stroke, so the first one must be wiped or the second would
        // pass without drawing.
        canvas->clearCanvas();
        stage::Node* mask = nullptr;
        if (masked) {
            mask = stage.make<stage::Node>();
            mask->graphics().beginFill(0x000000);
            // The mask reaches from y 30 to y 330, and the stroke shows at y 100, so the finger
            // stays inside it.
            mask->graphics().drawRect(0, 30, 400, 300);
            mask->graphics().endFill();
            canvas->setMask(mask);
        }
        canvas->setScale(2);
        canvas->setPos(-50, 20);
        press({60, 40});
        move({90, 40});
        release({90, 40});
        // The stroke from (60, 40) to (90, 40) has its middle at x 75.
        EXPECT_EQ(pixel(75, 40), 0xFF3366CCu);
        EXPECT_EQ(pixel(75, 50), BLANK);
        EXPECT_EQ(pixel(150, 80), BLANK) << "where the finger would be on a canvas at scale 1";
        EXPECT_EQ(canvas->drawing().pixel(75, 40), 0xFF3366CCu);
        // The stroke lies where the finger went on the screen.
        const QPointF shown = canvas->container().localToGlobal({75, 40});
        EXPECT_EQ(shown, QPointF(-50 + 2 * 75, 20 + 2 * 40));
        // The canvas lets go of the mask before it leaves the stage, so the canvas never refers to
        // a node that is no longer there.
        canvas->setMask(nullptr);
        if (mask)
            stage.removeChild(mask);
    }
}

TEST_F(CanvasStrokeTest, EveryMoveIsRepaintedAtOnceOverTheAreaItTouched)
{
    int repaintsNow = 0;
    QObject::connect(&stage, &stage::Stage::repaintNow, [&repaintsNow] { ++repaintsNow; });
    press({20, 50});
    // Taking the region empties it, so what is measured below comes from the move and not from the
    // press.
    stage.takeDirtyRegion();
    move({30, 50});
    EXPECT_EQ(repaintsNow, 1);
    const QRect dirty = stage.takeDirtyRegion().boundingRect();
    EXPECT_FALSE(dirty.isEmpty());
    // A 10 long segment with an 8 wide brush needs about 18 by 8. The limits leave some room but
    // would catch a repaint of the whole canvas.
    EXPECT_LE(dirty.width(), 30);
    EXPECT_LE(dirty.height(), 20);
    EXPECT_TRUE(dirty.contains(onStage({25, 50}).toPoint()));
}

TEST_F(CanvasStrokeTest, NothingHappensWithoutATool)
{
    canvas->setActiveTool(nullptr);
    stroke({{20, 50}, {100, 50}});
    EXPECT_EQ(pixel(60, 50), BLANK);
    EXPECT_TRUE(canvas->drawingLayer().graphics().isEmpty());
    // Without a tool the gesture does not turn into a pan either, as mouse dragging was not
    // switched on.
    EXPECT_EQ(canvas->container().pos(), QPointF(0, 0));
}

TEST_F(CanvasStrokeTest, ARasterStrokeShowsAboveTheOverlayAndAnObjectToolAboveAll)
{
    canvas->setOverlay(std::make_unique<stage::Node>());
    press({20, 50});
    // A raster tool puts the drawing layer at child 2 with or without an underlay. Here the raster
    // is 0 and the overlay 1, so the preview lies over the overlay.
    EXPECT_EQ(canvas->container().childIndex(&canvas->drawingLayer()), 2);
    EXPECT_EQ(canvas->container().childIndex(canvas->overlay()), 1);
    release({20, 50});
    BrushTool objectBrush(8, 0, 1, 0, BrushType::ROUND, {}, true);
    canvas->setActiveTool(&objectBrush);
    press({20, 50});
    // The object layer has moved down to 2, and the preview of an object tool goes over it.
    EXPECT_EQ(canvas->container().childIndex(&canvas->drawingLayer()), 3);
    release({20, 50});
    canvas->setUnderlay(std::make_unique<stage::Node>());
    canvas->setActiveTool(&brush);
    press({20, 50});
    // The underlay has pushed the raster up to 1, so index 2 is now directly above the raster and
    // the overlay comes after it.
    EXPECT_EQ(canvas->container().childIndex(&canvas->drawingLayer()), 2);
    EXPECT_EQ(canvas->container().childIndex(&canvas->rasterLayer()), 1);
    release({20, 50});
}

TEST_F(CanvasStrokeTest, TheEraserClearsTheRasterAtEveryStepAndDeletesTheObjectsItMeets)
{
    canvas->rasterLayer().image().fill(0xFF00FF00);
    // The pixels were filled directly, so the layer has to be told that its image changed.
    canvas->rasterLayer().imageChanged();
    const QList<ScrivelObject*> objects
        = addShapes({QRectF(50, 40, 30, 30), QRectF(60, 45, 30, 30), QRectF(150, 10, 10, 10)});
    BrushTool eraser(10, 0, 1, 0, BrushType::ROUND, QString(ToolMode::ERASE));
    canvas->setActiveTool(&eraser);
    press({20, 20});
    EXPECT_EQ(pixel(20, 20) >> 24, 0u) << "erased at the press";
    // The end point (70, 55) lies in both of the first two shapes. On the way the segment passes
    // (45, 37.5), which is the pixel checked next.
    move({70, 55});
    EXPECT_EQ(pixel(45, 37) >> 24, 0u) << "erased along the segment before the release";
    EXPECT_EQ(pixel(45, 60), 0xFF00FF00u);
    EXPECT_TRUE(canvas->drawingLayer().graphics().isEmpty());
    EXPECT_EQ(canvas->objectLayer().numChildren(), 1) << "both overlapping objects are gone";
    EXPECT_EQ(canvas->objectLayer().childAt(0), objects[2]);
    // The objects met are selected and deleted as one group, which gives one event of each kind
    // for two objects.
    EXPECT_EQ(noteTypes(),
        (std::vector<QString> {
            QString(ScrivelObjectEvent::SELECT), QString(ScrivelObjectEvent::DELETE)}));
    release({70, 55});
    EXPECT_EQ(canvas->objectManager().objectList(), QList<ScrivelObject*> {objects[2]});
}

TEST_F(CanvasStrokeTest, ABlurredBrushIsCommittedSoft)
{
    BrushTool soft(8, 0x000000, 1, 4, BrushType::ROUND);
    canvas->setActiveTool(&soft);
    stroke({{20, 50}, {120, 50}});
    EXPECT_GT(pixel(70, 50) >> 24, 0xF0u);
    // The brush's own edge is at y 54, so paint at y 56 can only come from the blur.
    const stage::Argb fringe = pixel(70, 56) >> 24;
    EXPECT_GT(fringe, 0u) << "the blur spreads the stroke";
    EXPECT_LT(fringe, 0xFFu);
    // The blur is a filter on the drawing layer, and it must go with the stroke or the next tool
    // would inherit it.
    EXPECT_TRUE(canvas->drawingLayer().filters().empty());
}

TEST_F(CanvasStrokeTest, ALineCommitsOnlyItsLastFigure)
{
    LineTool line(4, 0xFF0000, 1, QStringLiteral("solid"));
    canvas->setActiveTool(&line);
    stroke({{20, 20}, {120, 20}, {120, 80}});
    // (70, 50) is the middle of the line from (20, 20) to (120, 80), while (70, 20) lies on the
    // figure shown before the last move.
    EXPECT_EQ(pixel(70, 50), 0xFFFF0000u);
    EXPECT_EQ(pixel(70, 20), BLANK) << "the earlier figure was redrawn away";
}

class CanvasAbandonTest : public CanvasTest { };

// No tool is chosen, so the strokes use the canvas's starting tool, which draws in opaque black.
TEST_F(CanvasAbandonTest, AReleaseWhileDisabledDropsTheStrokeAndTheNextPressStartsAfresh)
{
    press({20, 50});
    move({60, 50});
    canvas->setCanvasEnabled(false);
    release({60, 50});
    EXPECT_EQ(pixel(40, 50), BLANK);
    EXPECT_TRUE(canvas->drawingLayer().graphics().isEmpty());
    canvas->setCanvasEnabled(true);
    stroke({{20, 80}, {60, 80}});
    EXPECT_EQ(pixel(40, 80), 0xFF000000u);
    EXPECT_EQ(pixel(40, 50), BLANK) << "the dropped stroke does not come back";
    // (40, 65) is halfway between the dropped stroke's end at (60, 50) and the new start at (20,
    // 80), so paint there would mean the two were joined.
    EXPECT_EQ(pixel(40, 65), BLANK);
}

} // namespace
} // namespace scrivel::test
