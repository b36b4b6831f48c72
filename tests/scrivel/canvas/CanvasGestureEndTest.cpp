// How gestures and nudges end when the canvas is disabled, and where the layers stay through
// tool choices, presses and outline switches.
#include "scrivel/canvas/CanvasFixture.h"
#include "scrivel/display/ShapeObject.h"
#include "scrivel/display/TextSettings.h"
#include "scrivel/tools/BrushTool.h"
#include "scrivel/tools/SelectionTool.h"
#include "scrivel/tools/ShapeTool.h"
#include "scrivel/tools/TextTool.h"
#include "scrivel/values/BrushType.h"
#include "scrivel/values/FormatType.h"
#include "scrivel/values/ToolMode.h"

#include <limits>

namespace scrivel::test {
namespace {

// Opaque, and unlike both blank raster and the paint used below, so a stroke that takes or adds
// anything shows.
constexpr stage::Argb GREY = 0xFF808080;

class CanvasDisableTest : public CanvasTest {
protected:
    // Five history levels let the tests count snapshots. The raster is filled before resetHistory,
    // so the counting starts with the grey already in place.
    CanvasDisableTest()
        : CanvasTest(5)
    {
        canvas->rasterLayer().image().fill(GREY);
        canvas->rasterLayer().imageChanged();
        canvas->resetHistory();
    }
    // Compares the whole raster, so a stroke given back only in part still fails.
    bool rasterIsGrey() const
    {
        const stage::Image& image = canvas->rasterLayer().image();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != GREY)
                    return false;
        return true;
    }
};

TEST_F(CanvasDisableTest, DisablingEndsAnErasingStrokeAndGivesBackWhatItTook)
{
    BrushTool eraser(10, 0, 1, 0, BrushType::ROUND, QString(ToolMode::ERASE));
    canvas->setActiveTool(&eraser);
    // Read before the press, so a snapshot written at any point of the gesture would show in the
    // later comparison.
    const unsigned snapshots = canvas->historyLength();
    press({20, 50});
    move({60, 50});
    // Asserted first because the checks after disabling would prove nothing if the eraser had not
    // yet changed the raster.
    ASSERT_NE(pixel(40, 50), GREY) << "the eraser takes the raster as it goes";
    canvas->setCanvasEnabled(false);
    EXPECT_TRUE(rasterIsGrey()) << "what the eraser took is back";
    // The pointer is still down here, so these moves would carry the stroke on if disabling had
    // merely paused it.
    move({120, 50});
    move({160, 80});
    EXPECT_TRUE(rasterIsGrey()) << "later moves change nothing";
    release({160, 80});
    EXPECT_TRUE(rasterIsGrey());
    EXPECT_EQ(canvas->historyLength(), snapshots) << "no snapshot is written";
    EXPECT_TRUE(canvas->drawingLayer().graphics().isEmpty());

    canvas->setCanvasEnabled(true);
    // Row 80 is out of reach of a 10 pixel eraser on row 50, so the new stroke and the restored
    // one can be checked apart.
    stroke({{20, 80}, {60, 80}});
    EXPECT_NE(pixel(40, 80), GREY) << "the next stroke erases again";
    EXPECT_EQ(pixel(40, 50), GREY);
    EXPECT_EQ(canvas->historyLength(), snapshots + 1);
}

TEST_F(CanvasDisableTest, DisablingGivesBackTheObjectsAnErasingStrokeTook)
{
    addShapes({QRectF(30, 40, 20, 20), QRectF(100, 40, 20, 20), QRectF(150, 40, 20, 20)});
    // The stored form covers the objects' data and their order, so one comparison catches a lost,
    // changed or misplaced object.
    const QString before = *canvas->getObjectData(QString(FormatType::DEGRAFA));
    BrushTool eraser(10, 0, 1, 0, BrushType::ROUND, QString(ToolMode::ERASE));
    canvas->setActiveTool(&eraser);
    const unsigned snapshots = canvas->historyLength();
    press({20, 50});
    move({40, 50});
    // The boxes span x 30 to 50, 100 to 120 and 150 to 170, and row 50 crosses all three. Stopping
    // at 110 takes two and leaves the third.
    move({110, 50});
    ASSERT_EQ(canvas->objectManager().objectList().size(), 1) << "the eraser took two objects";
    canvas->setCanvasEnabled(false);
    EXPECT_EQ(*canvas->getObjectData(QString(FormatType::DEGRAFA)), before)
        << "the objects are back, in their order";
    // The manager's list and the layer must agree; an object returned to just one of them would
    // fail here.
    EXPECT_EQ(canvas->objectManager().objectList().size(), canvas->objectLayer().numChildren());
    release({110, 50});
    EXPECT_EQ(canvas->historyLength(), snapshots);

    canvas->setCanvasEnabled(true);
    // This stroke runs through the third box and is released while the canvas is enabled, so the
    // object stays gone and two remain.
    stroke({{140, 50}, {160, 50}, {180, 50}});
    EXPECT_EQ(canvas->objectManager().objectList().size(), 2) << "a finished stroke keeps its take";
}

TEST_F(CanvasDisableTest, DisablingDropsAPaintStrokeWithoutASnapshot)
{
    BrushTool brush(10, 0x3366CC, 1, 0, BrushType::ROUND);
    canvas->setActiveTool(&brush);
    const unsigned snapshots = canvas->historyLength();
    press({20, 50});
    move({60, 50});
    canvas->setCanvasEnabled(false);
    EXPECT_TRUE(canvas->drawingLayer().graphics().isEmpty());
    move({100, 50});
    // Enabled before the release, so that the release reaches a working canvas. It must find no
    // gesture to finish, neither paint nor a snapshot.
    canvas->setCanvasEnabled(true);
    release({100, 50});
    EXPECT_TRUE(rasterIsGrey()) << "the release of an ended gesture commits nothing";
    EXPECT_EQ(canvas->historyLength(), snapshots);
}

class CanvasNudgeDisableTest : public CanvasTest {
protected:
    CanvasNudgeDisableTest()
    {
        // The tool is set before the selection is made, since choosing a tool can clear a
        // selection.
        canvas->setActiveTool(&tool);
        object = addShapes({QRectF(50, 50, 10, 10)}).front();
        canvas->objectManager().setSelection({object});
    }
    SelectionTool tool;
    ScrivelObject* object = nullptr;
};

TEST_F(CanvasNudgeDisableTest, DisablingStopsNudgingForGood)
{
    stage.keyDown(Qt::Key_Right);
    // Waits out the delay before a held key repeats and then five frames more, so that repeated
    // nudging is under way when the canvas is disabled.
    clock.advance(ScrivelCanvas::NUDGE_DELAY_MS + 5 * stage::ManualClock::FRAME_MS);
    canvas->setCanvasEnabled(false);
    const QPointF stopped = object->pos();
    // The object started at x 50, so a position beyond 51 takes more than the one nudge of the
    // press itself.
    ASSERT_GT(stopped.x(), 51) << "the held key nudged at every frame";
    stage.keyUp(Qt::Key_Right); // missed: the canvas takes no keys now
    clock.advance(1000);
    EXPECT_EQ(object->pos(), stopped);
    // The canvas missed the key's release, so a key still remembered as held would start the
    // nudging again in the second that follows.
    canvas->setCanvasEnabled(true);
    clock.advance(1000);
    EXPECT_EQ(object->pos(), stopped) << "nothing starts again by itself";
    stage.keyDown(Qt::Key_Down);
    stage.keyUp(Qt::Key_Down);
    clock.advance(1000);
    EXPECT_EQ(object->pos(), stopped + QPointF(0, 1)) << "a new press nudges once";
}

std::unique_ptr<stage::Node> namedNode(const char* name)
{
    auto node = std::make_unique<stage::Node>();
    node->setObjectName(QString::fromLatin1(name));
    return node;
}

class CanvasLayerOrderTest : public CanvasTest {
protected:
    // Returns -1 for a name that is not in the container, which makes the order checks on the
    // object layer fail.
    int indexOf(const char* name) const
    {
        const stage::Node& container = canvas->container();
        for (int i = 0; i < container.numChildren(); ++i)
            if (container.childAt(i)->objectName() == QLatin1String(name))
                return i;
        return -1;
    }
    // Needs both an overlay and an underlay in place. The drawing layer is left out because its
    // position may depend on the tool; the test compares it separately.
    void expectOrder(const char* when)
    {
        const int objects = indexOf("object_layer");
        const int outline = canvas->container().childIndex(canvas->overlay());
        const int raster = canvas->container().childIndex(&canvas->rasterLayer());
        const int under = canvas->container().childIndex(canvas->underlay());
        EXPECT_LT(outline, objects) << when << ": the outline stays under the objects";
        EXPECT_LT(raster, outline) << when;
        EXPECT_LT(under, raster) << when;
    }
};

TEST_F(CanvasLayerOrderTest, TheOutlineStaysUnderTheObjectsAfterPressesOfEveryTool)
{
    TextTool text(std::make_shared<TextSettings>(TextFont {}, TextFormat {}));
    SelectionTool selection;
    BrushTool brush(4, 0, 1, 0, BrushType::ROUND);
    BrushTool objectBrush(4, 0, 1, 0, BrushType::ROUND, {}, true);
    const struct {
        const char* name;
        ITool* tool;
    } cases[] = {
        {"text", &text},
        {"selection", &selection},
        {"brush", &brush},
        {"object brush", &objectBrush},
    };
    canvas->setUnderlay(namedNode("paper"));
    // The cases share one canvas, so each tool starts from the layer order the one before it left.
    for (const auto& c : cases) {
        canvas->setOverlay(namedNode("outline"));
        canvas->setActiveTool(c.tool);
        stroke({{30, 30}, {40, 40}});
        const int drawingAfterPress = indexOf("drawing_layer");
        expectOrder(c.name);
        canvas->setOverlay(nullptr);
        // The outline is taken out and put back after the press, when the drawing layer may have
        // moved. It must still land below the objects and leave the drawing layer's index alone.
        canvas->setOverlay(namedNode("outline"));
        expectOrder(c.name);
        EXPECT_EQ(indexOf("drawing_layer"), drawingAfterPress)
            << c.name << ": the stroke layer stays where the press put it";
        canvas->setUnderlay(nullptr);
        canvas->setUnderlay(namedNode("paper"));
        expectOrder(c.name);
        EXPECT_EQ(indexOf("drawing_layer"), drawingAfterPress) << c.name;
    }
}

class CanvasNonFiniteTest : public CanvasTest { };

TEST_F(CanvasNonFiniteTest, PointsThatAreNotFiniteAreIgnoredByTheGesture)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    ShapeTool shape(2, 0, 0xFF0000, 1, 1, QStringLiteral("rectangle"), {}, true);
    canvas->setActiveTool(&shape);
    press({20, 20});
    move({60, 50});
    // Sent straight to the stage, because the helpers would first map the point through the
    // canvas.
    stage.pointerMove(QPointF(nan, 40));
    stage.pointerMove(QPointF(infinity, -infinity));
    // This release has no usable position but still ends the gesture. The shape keeps the last
    // finite point: from (20, 20) to (60, 50) gives 40 by 30.
    stage.pointerUp(QPointF(nan, nan));
    ASSERT_EQ(canvas->objectLayer().numChildren(), 1);
    auto* made = qobject_cast<ShapeObject*>(canvas->objectLayer().childAt(0));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->pos(), QPointF(20, 20));
    EXPECT_EQ(made->shapeDefinition()->width(), 40);
    EXPECT_EQ(made->shapeDefinition()->height(), 30);

    stage::PointerEvent nowhere;
    nowhere.stagePos = QPointF(nan, infinity);
    // Goes directly to the handler, without the stage. Neither this call nor the release after it
    // may add a second object.
    canvas->mouseHandler(nowhere);
    canvas->mouseHandler(nowhere, ScrivelCanvas::PointerPhase::Release);
    EXPECT_EQ(canvas->objectLayer().numChildren(), 1) << "a press nowhere starts nothing";
}

} // namespace
} // namespace scrivel::test
