/*
 * Checks the canvas from outside: its layer stack, start values, zoom and pan limits, resizing,
 * and what tool choice, pan mode and disabling do to the objects and pointer input. The
 * construction, resize and layer tests build a bare canvas of their own. The zoom tests record
 * canvas events, while the tool tests use the stage fixture, whose notes must be cleared after
 * setup so that what remains comes from the step under test.
 */
#include "scrivel/canvas/CanvasFixture.h"
#include "scrivel/tools/BrushTool.h"
#include "scrivel/tools/SelectionTool.h"
#include "scrivel/values/BrushType.h"

namespace scrivel::test {
namespace {

// Lists the children from index 0 upwards, which the layer tests read as bottom to top.
std::vector<QString> childNames(const stage::Node& node)
{
    std::vector<QString> names;
    for (int i = 0; i < node.numChildren(); ++i)
        names.push_back(node.childAt(i)->objectName());
    return names;
}

std::unique_ptr<stage::Node> named(const char* name, const QRectF& box = {})
{
    auto node = std::make_unique<stage::Node>();
    node->setObjectName(QString::fromLatin1(name));
    // Without a box the node stays unpainted and serves just as a name to find in the stack; a box
    // gives it an extent that panning can take into account.
    if (!box.isNull()) {
        node->graphics().beginFill(0x00FF00);
        node->graphics().drawRect(box.x(), box.y(), box.width(), box.height());
        node->graphics().endFill();
    }
    return node;
}

TEST(CanvasConstructionTest, LayersStackFromUnderlayToObjectsInsideOneContainer)
{
    // The overlay is passed before the underlay, the reverse of their stacking order expected
    // below.
    ScrivelCanvas canvas(30, 20, 0, named("over"), named("under"));
    ASSERT_EQ(canvas.numChildren(), 1);
    EXPECT_EQ(&canvas.container(), canvas.childAt(0));
    EXPECT_EQ(canvas.container().objectName(), QStringLiteral("container"));
    // The raster layer gets a name here so that it can be recognised in the list of child names.
    canvas.rasterLayer().setObjectName(QStringLiteral("raster"));
    EXPECT_EQ(childNames(canvas.container()),
        (std::vector<QString> {QStringLiteral("under"), QStringLiteral("raster"),
            QStringLiteral("drawing_layer"), QStringLiteral("over"),
            QStringLiteral("object_layer")}));
    EXPECT_FALSE(canvas.rasterLayer().smoothing());
    EXPECT_EQ(canvas.clipRect(), QRectF(0, 0, 30, 20));
}

TEST(CanvasConstructionTest, StartsBlankWithTheDefaultBrushAndLimitsFromItsSize)
{
    ScrivelCanvas canvas(720, 1180);
    const stage::Image& image = canvas.rasterLayer().image();
    EXPECT_EQ(image.size(), QSize(720, 1180));
    // Fully transparent white; two opposite corners are sampled.
    EXPECT_EQ(image.pixel(0, 0), 0x00FFFFFFu);
    EXPECT_EQ(image.pixel(719, 1179), 0x00FFFFFFu);
    EXPECT_EQ(canvas.minZoom(), 1);
    // The highest zoom is the longer side in pixels: 1180 for 720 by 1180.
    EXPECT_EQ(canvas.maxZoom(), 1180);
    EXPECT_EQ(canvas.zoom(), 1);
    auto* brush = dynamic_cast<BrushTool*>(canvas.activeTool());
    ASSERT_NE(brush, nullptr);
    EXPECT_EQ(brush->size(), 16);
    EXPECT_EQ(brush->color(), 0u);
    EXPECT_EQ(brush->alpha(), 1);
    EXPECT_EQ(brush->blur(), 0);
    EXPECT_EQ(brush->type(), BrushType::DIAMOND);
    EXPECT_TRUE(canvas.canvasEnabled());
    EXPECT_FALSE(canvas.mouseDrag());
    // The default brush leaves the objects their pointer input until a tool is chosen.
    EXPECT_TRUE(canvas.objectLayer().mouseChildren());
}

TEST(CanvasConstructionTest, AnEmptySizeStillHasAPixelToDrawOn)
{
    ScrivelCanvas canvas(0, 0);
    // Each zero side is raised to 1, which also leaves 1 as the only zoom allowed.
    EXPECT_EQ(canvas.rasterLayer().image().size(), QSize(1, 1));
    EXPECT_EQ(canvas.maxZoom(), 1);
}

class CanvasZoomTest : public ::testing::Test {
protected:
    CanvasZoomTest()
    {
        // Connected after the canvas is built, so events holds nothing from construction.
        QObject::connect(&canvas, &ScrivelCanvas::canvasEvent,
            [this](const CanvasEvent& e) { events.push_back(e); });
    }
    ScrivelCanvas canvas {720, 1180};
    std::vector<CanvasEvent> events;
};

TEST_F(CanvasZoomTest, ValuesOutsideTheLimitsAreIgnoredAndTheSameValueStillNotifies)
{
    const struct {
        double zoom;
        // The cases run in order on one canvas. Both limits are themselves accepted, the refused
        // 1180.5 and 0.5 leave the zoom at 1180, and the second 1 changes nothing but still sends
        // an event.
        bool accepted;
    } cases[] = {{1180, true}, {1180.5, false}, {0.5, false}, {1, true}, {1, true}, {2.5, true}};
    for (const auto& c : cases) {
        const double before = canvas.zoom();
        const std::size_t sent = events.size();
        canvas.setZoom(c.zoom);
        EXPECT_EQ(canvas.zoom(), c.accepted ? c.zoom : before) << c.zoom;
        // Asserted because the checks below read events.back(), which would otherwise be an older
        // event or none.
        ASSERT_EQ(events.size(), sent + (c.accepted ? 1 : 0)) << c.zoom;
        if (c.accepted) {
            EXPECT_EQ(events.back().type(), CanvasEvent::ZOOM);
            EXPECT_EQ(events.back().zoom(), c.zoom);
            EXPECT_EQ(events.back().canvasWidth(), 720u);
            EXPECT_EQ(events.back().canvasHeight(), 1180u);
            EXPECT_EQ(events.back().viewableRect(), canvas.getViewableRect());
            EXPECT_FALSE(events.back().bubbles());
            EXPECT_FALSE(events.back().cancelable());
        }
    }
}

TEST_F(CanvasZoomTest, ZoomKeepsTheMiddlePixelInTheMiddle)
{
    canvas.setZoom(2);
    // The middle pixel (360, 590) lands at (720, 1180) when scaled by 2, so the container moves
    // back by (360, 590). The window then shows half the size, starting at (180, 295).
    EXPECT_EQ(canvas.container().pos(), QPointF(-360, -590));
    EXPECT_EQ(canvas.container().scaleX(), 2);
    EXPECT_EQ(canvas.container().scaleY(), 2);
    EXPECT_EQ(canvas.getViewableRect(), QRectF(180, 295, 360, 590));

    canvas.setCanvasPos(QPointF(-100, -200)); // shows from (50, 100)
    canvas.setZoom(4); // the middle pixel (230, 395) stays
    // At zoom 4 the window shows 720 / 4 = 180 by 1180 / 4 = 295 pixels, so its corner lies 90 and
    // 147.5 before the middle pixel.
    EXPECT_EQ(canvas.getViewableRect(), QRectF(230 - 90, 395 - 147.5, 180, 295));
    // Zooming out near the edge would uncover the window; the position is clamped.
    canvas.setCanvasPos(QPointF(0, 0));
    // Keeping the middle pixel (90, 147.5) centred would put the container at (270, 442.5); the
    // clamp brings it back to the origin.
    canvas.setZoom(1);
    EXPECT_EQ(canvas.container().pos(), QPointF(0, 0));
}

TEST_F(CanvasZoomTest, PositionsAreClampedSoThatTheWindowStaysCovered)
{
    // At zoom 2 the content measures 1440 by 2360 in a window of 720 by 1180, so x may run from
    // -720 to 0 and y from -1180 to 0. The case (-100, 30) shows that the axes are clamped
    // separately.
    canvas.setZoom(2);
    const std::size_t sent = events.size();
    const struct {
        QPointF wanted;
        QPointF got;
    } cases[] = {
        {{50, 50}, {0, 0}},
        {{-100000, -100000}, {720 - 1440, 1180 - 2360}},
        {{-100, 30}, {-100, 0}},
        {{-200, -300}, {-200, -300}},
    };
    for (const auto& c : cases) {
        canvas.setCanvasPos(c.wanted);
        EXPECT_EQ(canvas.container().pos(), c.got) << c.wanted.x() << "," << c.wanted.y();
    }
    EXPECT_EQ(events.size(), sent) << "moving the view by setCanvasPos sends nothing";
}

TEST_F(CanvasZoomTest, ShrinkingBelowTheZoomLowersItToTheNewMaximum)
{
    // 900 is allowed while the longer side is 1180. Cutting the height to 500 makes the width of
    // 720 the longer side, and the zoom must follow it down with a single event.
    canvas.setZoom(900);
    events.clear();
    canvas.setCanvasHeight(500);
    EXPECT_EQ(canvas.maxZoom(), 720);
    EXPECT_EQ(canvas.zoom(), 720);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events.front().zoom(), 720);
}

TEST(CanvasResizeTest, KeepsTheTopLeftPixelsAndBordersGrowthWithTransparentWhite)
{
    ScrivelCanvas canvas(4, 3);
    stage::Image& image = canvas.rasterLayer().image();
    image.setPixel(1, 1, 0xFF112233);
    image.setPixel(3, 2, 0xFF445566);
    // Width 2 drops column 3 and its pixel. Growing to 6 must fill that place with transparent
    // white and not bring the old colour back.
    canvas.setCanvasWidth(2);
    EXPECT_EQ(canvas.rasterLayer().image().size(), QSize(2, 3));
    EXPECT_EQ(canvas.rasterLayer().image().pixel(1, 1), 0xFF112233u);
    canvas.setCanvasWidth(6);
    canvas.setCanvasHeight(5);
    // The image is fetched again after resizing, so the checks do not depend on the reference
    // taken before it.
    const stage::Image& grown = canvas.rasterLayer().image();
    EXPECT_EQ(grown.size(), QSize(6, 5));
    EXPECT_EQ(grown.pixel(1, 1), 0xFF112233u);
    EXPECT_EQ(grown.pixel(3, 2), 0x00FFFFFFu) << "cut off by the shrink";
    EXPECT_EQ(grown.pixel(5, 4), 0x00FFFFFFu);
    EXPECT_EQ(canvas.clipRect(), QRectF(0, 0, 6, 5));
    EXPECT_EQ(canvas.maxZoom(), 6);
}

TEST(CanvasLayersTest, OverlayGoesBelowTheTopmostChildAndUnderlayToTheBottom)
{
    ScrivelCanvas canvas(10, 10);
    canvas.rasterLayer().setObjectName(QStringLiteral("raster"));
    canvas.setOverlay(named("over"));
    canvas.setUnderlay(named("under"));
    // A second overlay or underlay replaces the first: the names over and under must be gone from
    // the list below.
    canvas.setOverlay(named("over2"));
    canvas.setUnderlay(named("under2"));
    EXPECT_EQ(childNames(canvas.container()),
        (std::vector<QString> {QStringLiteral("under2"), QStringLiteral("raster"),
            QStringLiteral("drawing_layer"), QStringLiteral("over2"),
            QStringLiteral("object_layer")}));
    canvas.setOverlay(nullptr);
    canvas.setUnderlay(nullptr);
    // Null removes a layer altogether; what stays is the raster, the drawing layer and the object
    // layer.
    EXPECT_EQ(canvas.container().numChildren(), 3);
    EXPECT_EQ(canvas.overlay(), nullptr);
    EXPECT_EQ(canvas.underlay(), nullptr);
}

TEST(CanvasLayersTest, AnOverlayReachingBeyondTheRasterCanBePannedIntoView)
{
    ScrivelCanvas canvas(100, 100, 0, named("over", QRectF(0, 0, 150, 100)));
    canvas.setCanvasPos(QPointF(-1000, 0));
    // The overlay is 150 wide in a window of 100, so the view can move 50 to the left, where the
    // raster alone would allow none.
    EXPECT_EQ(canvas.container().pos(), QPointF(-50, 0));
}

class CanvasToolTest : public CanvasTest { };

TEST_F(CanvasToolTest, DrawingLayerToolsShutTheObjectsOffAndDeselectThem)
{
    const QList<ScrivelObject*> objects = addShapes({QRectF(10, 10, 20, 20)});
    canvas->objectManager().setSelection(objects);
    // Drops the notes from selecting, so that the list checked below holds just what choosing the
    // tool sent.
    notes.clear();
    BrushTool brush(4, 0, 1, 0, BrushType::ROUND);
    canvas->setActiveTool(&brush);
    EXPECT_FALSE(canvas->objectLayer().mouseChildren());
    EXPECT_FALSE(canvas->objectManager().areObjectsSelected());
    EXPECT_EQ(noteTypes(), std::vector<QString> {QString(ScrivelObjectEvent::DESELECT)});

    SelectionTool selection;
    canvas->setActiveTool(&selection);
    EXPECT_TRUE(canvas->objectLayer().mouseChildren());
    // Selected again so that clearing the tool has something to deselect; having no tool also
    // shuts the objects off.
    canvas->objectManager().setSelection(objects);
    canvas->setActiveTool(nullptr);
    EXPECT_EQ(canvas->activeTool(), nullptr);
    EXPECT_FALSE(canvas->objectLayer().mouseChildren());
    EXPECT_FALSE(canvas->objectManager().areObjectsSelected());
}

TEST_F(CanvasToolTest, PanModeDeselectsWhenTurnedOn)
{
    const QList<ScrivelObject*> objects = addShapes({QRectF(10, 10, 20, 20)});
    SelectionTool selection;
    canvas->setActiveTool(&selection);
    canvas->objectManager().setSelection(objects);
    notes.clear();
    canvas->setMouseDrag(true);
    EXPECT_TRUE(canvas->mouseDrag());
    EXPECT_FALSE(objects.front()->selected());
    EXPECT_EQ(noteTypes(), std::vector<QString> {QString(ScrivelObjectEvent::DESELECT)});
    // Just switching pan mode on deselects: a selection made while it is on survives switching it
    // off.
    canvas->objectManager().setSelection(objects);
    canvas->setMouseDrag(false);
    EXPECT_TRUE(objects.front()->selected());
}

TEST_F(CanvasToolTest, ADisabledCanvasTakesNoPointerInput)
{
    canvas->setCanvasEnabled(false);
    EXPECT_NE(stage.pointerTargetAt(onStage(QPointF(50, 50))), &canvas->rasterLayer());
    stroke({{50, 50}, {80, 50}});
    // (60, 50) lies on the stroke from 50 to 80. No tool was set, so once the canvas is enabled
    // the default brush paints it opaque black.
    EXPECT_EQ(pixel(60, 50), 0x00FFFFFFu);
    canvas->setCanvasEnabled(true);
    stroke({{50, 50}, {80, 50}});
    EXPECT_EQ(pixel(60, 50), 0xFF000000u);
}

} // namespace
} // namespace scrivel::test
