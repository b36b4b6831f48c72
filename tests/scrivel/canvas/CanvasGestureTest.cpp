// Pan, rubber-band selection, object drags and the object-layer tools, driven through the
// stage.
#include "scrivel/canvas/CanvasFixture.h"
#include "scrivel/display/BrushObject.h"
#include "scrivel/display/LineObject.h"
#include "scrivel/tools/BrushTool.h"
#include "scrivel/tools/LineTool.h"
#include "scrivel/tools/SelectionTool.h"
#include "scrivel/tools/ShapeTool.h"
#include "scrivel/values/BrushType.h"

namespace scrivel::test {
namespace {

// Checks how one press, move and release sequence is read in different ways: as a pan when mouse
// dragging is on, as a band or an object drag with the selection tool, and as a new object with a
// tool built for the object layer. The tests send gestures through the stage and then compare
// positions, the selection, the children of the object layer and the recorded events. Those
// records keep growing during a test, so a test that compares them whole clears them once its
// setup is done.
class CanvasPanTest : public CanvasTest {
protected:
    CanvasPanTest()
    {
        canvas->setZoom(2); // shows (50, 25) to (150, 75); the container is at (-100, -50)
        canvas->setMouseDrag(true);
    }
    std::vector<QString> canvasEventTypes() const
    {
        std::vector<QString> types;
        for (const CanvasEvent& e : canvasEvents)
            types.push_back(e.type());
        return types;
    }
};

TEST_F(CanvasPanTest, TheContainerFollowsThePointerWithinTheContent)
{
    canvas->setActiveTool(nullptr);
    canvasEvents.clear();
    stage.pointerDown({100, 100});
    stage.pointerMove({130, 90});
    // The container moves by the pointer's offset from the press: (30, -10) added to (-100, -50)
    // gives (-70, -60).
    EXPECT_EQ(canvas->container().pos(), QPointF(-70, -60));
    // An offset of (300, 300) would put the container at (200, 250) and open a gap at the left and
    // top, so it stops at (0, 0).
    stage.pointerMove({400, 400});
    EXPECT_EQ(canvas->container().pos(), QPointF(0, 0));
    // At zoom 2 the 200 by 100 canvas measures 400 by 200, so (-200, -100) is the furthest the
    // container can go while its content still fills the view.
    stage.pointerMove({-400, -400});
    EXPECT_EQ(canvas->container().pos(), QPointF(-200, -100));
    EXPECT_EQ(canvasEventTypes(), std::vector<QString>(3, QString(CanvasEvent::DRAG)));
    // The viewable rectangle is the container's position with its sign turned and divided by the
    // zoom: (200, 100) / 2 gives (100, 50), and the size is half the canvas.
    EXPECT_EQ(canvasEvents.back().viewableRect(), QRectF(100, 50, 100, 50));
    stage.pointerUp({-400, -400});
    stage.pointerMove({100, 100});
    EXPECT_EQ(canvasEvents.size(), 3u) << "no drag after the release";
    EXPECT_EQ(pixel(100, 50), 0x00FFFFFFu) << "a pan draws nothing";
}

TEST_F(CanvasPanTest, APanWithTheSelectionToolLeavesTheSelectionAlone)
{
    SelectionTool selection;
    canvas->setActiveTool(&selection);
    // The shape covers (90, 40) to (110, 60), so the press at (100, 50) lands on it and would drag
    // it if the pan did not take the gesture.
    const QList<ScrivelObject*> objects = addShapes({QRectF(90, 40, 20, 20)});
    canvas->objectManager().setSelection(objects);
    // Setting the selection is itself reported, so the record is emptied before the gesture.
    notes.clear();
    press({100, 50});
    move({110, 50});
    release({110, 50});
    EXPECT_TRUE(objects.front()->selected());
    EXPECT_EQ(objects.front()->pos(), QPointF(90, 40));
    EXPECT_TRUE(notes.empty());
}

class CanvasSelectionTest : public CanvasTest {
protected:
    CanvasSelectionTest()
    {
        canvas->setActiveTool(&tool);
        // Objects 1 and 2 overlap between (40, 20) and (55, 30), and object 2, added last, lies on
        // top there.
        objects
            = addShapes({QRectF(10, 10, 20, 20), QRectF(40, 10, 20, 20), QRectF(35, 20, 20, 20)});
    }
    SelectionTool tool;
    QList<ScrivelObject*> objects;
};

TEST_F(CanvasSelectionTest, TheBandSelectsWhatLiesWhollyInsideIt)
{
    // The finished band runs from (5, 5) to (62, 35). Objects 0 and 1 end at y 30 inside it, while
    // object 2 goes down to y 40 and stays out although most of it is covered.
    press({5, 5});
    move({40, 35});
    EXPECT_FALSE(canvas->drawingLayer().graphics().isEmpty()) << "the band is outlined";
    move({62, 35});
    release({62, 35});
    EXPECT_TRUE(canvas->drawingLayer().graphics().isEmpty());
    EXPECT_TRUE(objects[0]->selected());
    EXPECT_TRUE(objects[1]->selected());
    EXPECT_FALSE(objects[2]->selected()) << "it reaches below the band";
    // Two objects were selected, but the band reports them in a single SELECT.
    EXPECT_EQ(noteTypes(), std::vector<QString> {QString(ScrivelObjectEvent::SELECT)});
}

TEST_F(CanvasSelectionTest, ATapOnEmptyCanvasDeselectsAll)
{
    canvas->objectManager().setSelection({objects[0], objects[1]});
    notes.clear();
    // (150, 80) is clear of the three shapes, and the release at the same point makes this a tap
    // with no band to speak of.
    press({150, 80});
    release({150, 80});
    EXPECT_FALSE(canvas->objectManager().areObjectsSelected());
    EXPECT_EQ(noteTypes(), std::vector<QString> {QString(ScrivelObjectEvent::DESELECT)});
}

TEST_F(CanvasSelectionTest, APressSelectsTheTopmostObjectAndDragsTheSelectionAtAnyZoom)
{
    // One canvas pixel now spans two stage units. The positions below are in canvas pixels, so a
    // drag that ignored the zoom would carry the object twice as far.
    canvas->setZoom(2);
    canvas->setCanvasPos({0, 0});
    press({45, 25}); // objects 1 and 2 overlap here; 2 is on top
    EXPECT_EQ(canvas->objectManager().selection(), QList<ScrivelObject*> {objects[2]});
    notes.clear();
    move({50, 27});
    move({55, 30});
    release({55, 30});
    // The whole offset from the press is (10, 5), which takes the object from (35, 20) to (45,
    // 25).
    EXPECT_EQ(objects[2]->pos(), QPointF(45, 25));
    EXPECT_EQ(objects[1]->pos(), QPointF(40, 10));
    // One MOVE comes with each of the two moves; the release at the last point adds none.
    EXPECT_EQ(noteTypes(), std::vector<QString>(2, QString(ScrivelObjectEvent::MOVE)));
    move({90, 90});
    EXPECT_EQ(objects[2]->pos(), QPointF(45, 25)) << "the drag ended at the release";
}

TEST_F(CanvasSelectionTest, APressOnASelectedObjectDragsTheWholeSelection)
{
    canvas->objectManager().setSelection({objects[0], objects[1]});
    // Only object 0 is under the press, yet the offset of (10, 3) applies to both selected
    // objects.
    stroke({{15, 15}, {25, 18}});
    EXPECT_EQ(objects[0]->pos(), QPointF(20, 13));
    EXPECT_EQ(objects[1]->pos(), QPointF(50, 13));
}

TEST_F(CanvasSelectionTest, AShiftPressTogglesTheObjectAlone)
{
    canvas->objectManager().setSelection({objects[0], objects[1]});
    notes.clear();
    stage.setShiftDown(true);
    stroke({{15, 15}, {30, 30}});
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].type, ScrivelObjectEvent::DESELECT);
    EXPECT_EQ(notes[0].objects, QList<ScrivelObject*> {objects[0]});
    EXPECT_EQ(objects[0]->pos(), QPointF(10, 10)) << "a Shift press does not drag";
    // Object 0 never moved, so the same point hits it again and toggles it back in. It now comes
    // after object 1, because the selection keeps the order in which objects joined it.
    stroke({{15, 15}, {15, 15}});
    EXPECT_EQ(
        canvas->objectManager().selection(), (QList<ScrivelObject*> {objects[1], objects[0]}));
}

class CanvasObjectToolTest : public CanvasTest { };

TEST_F(CanvasObjectToolTest, AnObjectBrushStrokeBecomesTheOnlySelectedObject)
{
    const QList<ScrivelObject*> before = addShapes({QRectF(150, 10, 20, 20)});
    canvas->objectManager().setSelection(before);
    // The last argument makes the brush leave an object on the object layer instead of painting
    // the raster.
    BrushTool brush(6, 0x00AA00, 1, 0, BrushType::ROUND, {}, true);
    canvas->setActiveTool(&brush);
    notes.clear();
    stroke({{20, 50}, {60, 60}, {80, 40}});
    ASSERT_EQ(canvas->objectLayer().numChildren(), 2);
    // The shape added beforehand is child 0, so the stroke's object is child 1.
    auto* made = qobject_cast<BrushObject*>(canvas->objectLayer().childAt(1));
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->objectName().startsWith(QStringLiteral("brush_object_")));
    EXPECT_EQ(canvas->objectManager().selection(), QList<ScrivelObject*> {made});
    EXPECT_FALSE(before.front()->selected());
    EXPECT_EQ(made->pos(), made->brushDefinition()->position());
    // (20, 40) is the smallest x and the smallest y among the three points. A tolerance of 1 rules
    // out a corner widened by half the brush, which would be (17, 37).
    EXPECT_NEAR(made->x(), 20, 1);
    EXPECT_NEAR(made->y(), 40, 1);
    EXPECT_EQ(pixel(60, 60), 0x00FFFFFFu) << "an object stroke leaves the raster alone";
    EXPECT_TRUE(canvas->drawingLayer().graphics().isEmpty());
    // (40, 55) lies halfway along the first segment, from (20, 50) to (60, 60), so the placed
    // object can be hit where the stroke was drawn.
    EXPECT_TRUE(made->hitTestPoint(onStage({40, 55})));
}

TEST_F(CanvasObjectToolTest, AShapeTooSmallForAnObjectMakesNone)
{
    ShapeTool shape(2, 0, 0xFF0000, 1, 1, QStringLiteral("rectangle"), {}, true);
    canvas->setActiveTool(&shape);
    // This drag is 2 wide and 20 high: one side that is too short is enough to refuse the object.
    // The next one, 3 by 3, is accepted.
    stroke({{20, 20}, {22, 40}});
    EXPECT_EQ(canvas->objectLayer().numChildren(), 0);
    stroke({{20, 20}, {23, 23}});
    EXPECT_EQ(canvas->objectLayer().numChildren(), 1);
}

// Shift held while a line is dragged from (100, 50): where the line ends.
TEST_F(CanvasObjectToolTest, ShiftSnapsALineToTheDiagonalsAndTheAxes)
{
    LineTool line(2, 0, 1, QStringLiteral("solid"), {}, true);
    canvas->setActiveTool(&line);
    const QPointF anchor(100, 50);
    // Near a diagonal both sides take the shorter length, so (12, -10) ends at (10, -10). Nearer
    // to an axis the smaller part drops to 0, so (-10, 3) ends at (-10, 0). The direction of the
    // drag is kept.
    const struct {
        QPointF drag;
        QPointF end;
    } cases[] = {
        {{10, 12}, {10, 10}},
        {{-10, 12}, {-10, 10}},
        {{-10, 3}, {-10, 0}},
        {{2, -9}, {0, -9}},
        {{12, -10}, {10, -10}},
        {{-30, -3}, {-30, 0}},
    };
    stage.setShiftDown(true);
    for (const auto& c : cases) {
        stroke({anchor, anchor + c.drag});
        // Lines from earlier cases stay on the layer, so the newest one is the last child.
        auto* made = qobject_cast<LineObject*>(
            canvas->objectLayer().childAt(canvas->objectLayer().numChildren() - 1));
        ASSERT_NE(made, nullptr) << c.drag.x() << "," << c.drag.y();
        const auto& data = made->lineDefinition()->drawingData();
        ASSERT_EQ(data.size(), 4u);
        // The drawing data holds x and y of both ends relative to the object, so the object's
        // position is added to get back to canvas pixels.
        const QPointF origin = made->pos();
        EXPECT_EQ(QPointF(data[0], data[1]) + origin, anchor);
        EXPECT_EQ(QPointF(data[2], data[3]) + origin, anchor + c.end)
            << c.drag.x() << "," << c.drag.y();
    }
}

TEST_F(CanvasObjectToolTest, WithoutShiftALineEndsAtThePointer)
{
    LineTool line(2, 0, 1, QStringLiteral("solid"), {}, true);
    canvas->setActiveTool(&line);
    stroke({{100, 50}, {110, 62}});
    auto* made = qobject_cast<LineObject*>(canvas->objectLayer().childAt(0));
    ASSERT_NE(made, nullptr);
    // From (100, 50) to (110, 62) is 10 by 12; with Shift the same drag would end as 10 by 10.
    EXPECT_EQ(made->lineDefinition()->width(), 10);
    EXPECT_EQ(made->lineDefinition()->height(), 12);
}

TEST_F(CanvasObjectToolTest, ShiftTurnsOvalsIntoCirclesUntilAMoveWithoutIt)
{
    ShapeTool shape(2, 0, 0xFF0000, 1, 1, QStringLiteral("oval"), {}, true);
    canvas->setActiveTool(&shape);
    stage.setShiftDown(true);
    stroke({{20, 20}, {60, 50}});
    // Shift rewrites the type stored in the tool, so the change outlives the gesture and is undone
    // by a later move, not by letting go of the key.
    EXPECT_EQ(shape.type(), QStringLiteral("circle")) << "it lasts after the stroke";
    stage.setShiftDown(false);
    press({20, 20});
    EXPECT_EQ(shape.type(), QStringLiteral("circle")) << "the press is not a move";
    move({60, 50});
    EXPECT_EQ(shape.type(), QStringLiteral("oval"));
    release({60, 50});

    // The same rule is checked for the other pair of types, starting from a type set by hand.
    shape.setType(QStringLiteral("rectangle"));
    stage.setShiftDown(true);
    press({20, 20});
    move({60, 30});
    EXPECT_EQ(shape.type(), QStringLiteral("square"));
    release({60, 30});
    stage.setShiftDown(false);
    // This stroke contains a move without Shift, which is what turns the square back into a
    // rectangle.
    stroke({{20, 20}, {60, 30}});
    EXPECT_EQ(shape.type(), QStringLiteral("rectangle"));
}

} // namespace
} // namespace scrivel::test
