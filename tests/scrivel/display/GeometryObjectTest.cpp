/*
 * Checks what brush, line and shape objects have in common: a container for the mark with a
 * selection layer above it, and how selecting, restyling, editing and null definitions affect the
 * two. Most tests build an object from a definition, render it into an image and read single
 * pixels or compare alpha with an earlier rendering. The pixel positions follow from the size of
 * the path and from setPos, so they have to change together.
 */
#include "scrivel/converters/DegrafaConverter.h"
#include "scrivel/display/BrushObject.h"
#include "scrivel/display/LineObject.h"
#include "scrivel/display/MarkRendering.h"
#include "scrivel/display/ShapeObject.h"
#include "scrivel/managers/ScrivelObjectManager.h"
#include "scrivel/values/BrushType.h"
#include "scrivel/values/LineType.h"
#include "scrivel/values/ShapeType.h"

#include <gtest/gtest.h>

namespace scrivel {
namespace {

using testing::alphaAt;
using testing::render;

// A filled square of 40 by 40 without a stroke, as -1 means no colour. The path returns to its
// start, which makes five commands and ten numbers. The definition's own position of (50, 50) does
// not place the object: tests that want it there call setPos.
std::shared_ptr<ShapeDefinition> square(std::int32_t fill = 0x0000FF)
{
    return std::make_shared<ShapeDefinition>(QString(ShapeType::SQUARE), -1, fill, 1, 1, 1, 40, 40,
        std::vector<int> {1, 2, 2, 2, 2}, std::vector<double> {0, 0, 40, 0, 40, 40, 0, 40, 0, 0},
        QPointF(50, 50));
}

// A pixel is packed as alpha, red, green and blue from the top byte down. The limits leave room
// for soft edges: 0xFFFF0000 passes, while the square's own 0xFF0000FF fails on red and on blue.
bool red(const stage::Image& image, int x, int y)
{
    const stage::Argb p = image.pixel(x, y);
    return (p >> 24) > 200 && ((p >> 16) & 0xFF) > 200 && ((p >> 8) & 0xFF) < 60 && (p & 0xFF) < 60;
}

TEST(GeometryObjectTest, ChildrenAreTheMarkContainerThenTheSelectionLayer)
{
    const BrushObject brush(std::make_shared<BrushDefinition>(QString(BrushType::ROUND), 0, 1, 4, 0,
        std::vector<int> {}, std::vector<double> {}, QPointF()));
    const LineObject line(std::make_shared<LineDefinition>(QString(LineType::SOLID), 0, 1, 1, 0, 0,
        std::vector<int> {}, std::vector<double> {}, QPointF()));
    const ShapeObject shape(square());
    const std::pair<const GeometryObject*, QString> cases[] = {
        {&brush, QStringLiteral("brush_mark_container")},
        {&line, QStringLiteral("line_container")},
        {&shape, QStringLiteral("shape_container")},
    };
    for (const auto& [object, name] : cases) {
        // Ends the test on a wrong count, before a child that may not exist is read.
        ASSERT_EQ(object->numChildren(), 2);
        EXPECT_EQ(object->childAt(0)->objectName(), name);
        EXPECT_EQ(object->childAt(1)->objectName(), QStringLiteral("selection_rectangle"));
        // The layer lies over the mark, so it must not catch the mouse in its place.
        EXPECT_FALSE(object->childAt(1)->mouseEnabled());
        EXPECT_FALSE(object->childAt(1)->mouseChildren());
    }
}

TEST(GeometryObjectTest, SelectionDrawsAGlowingRedFrameAroundTheMark)
{
    ShapeObject object(square());
    // The mark now covers 50 to 90 both ways, which gives the pixels read below.
    object.setPos(50, 50);
    const stage::Image idle = render(object);
    EXPECT_FALSE(red(idle, 50, 50));

    object.setSelected(true);
    EXPECT_TRUE(object.selected());
    const stage::Image selected = render(object, 200, 200, QStringLiteral("object_selected"));
    // The frame lies on the mark's edge, the glow spreads outside it.
    EXPECT_TRUE(red(selected, 50, 70));
    // The right edge is at 50 + 40 = 90, and y 70 is halfway down the side, away from the corners.
    EXPECT_TRUE(red(selected, 90, 70));
    // Three pixels outside the left edge only the glow can leave anything, and the idle image is
    // empty there.
    EXPECT_GT(alphaAt(selected, 47, 70), 0);
    EXPECT_EQ(alphaAt(idle, 47, 70), 0);
    // The middle of the mark keeps its exact colour, so neither frame nor glow may tint the
    // inside.
    EXPECT_EQ(selected.pixel(70, 70), idle.pixel(70, 70));

    object.setSelected(false);
    EXPECT_TRUE(testing::alphaDifference(render(object), idle).largest == 0);
}

TEST(GeometryObjectTest, HidingTheSelectionRectangleHidesFrameAndGlowUntilShownAgain)
{
    ShapeObject object(square());
    object.setPos(50, 50);
    const stage::Image idle = render(object);
    object.setSelected(true);
    const stage::Image shown = render(object);
    // The object stays selected throughout, so showing the rectangle again has to bring the frame
    // back without a new selection.
    object.setShowSelectionRectangle(false);
    EXPECT_FALSE(object.showSelectionRectangle());
    EXPECT_EQ(testing::alphaDifference(render(object), idle).largest, 0);
    object.setShowSelectionRectangle(true);
    EXPECT_EQ(testing::alphaDifference(render(object), shown).largest, 0);
}

TEST(GeometryObjectTest, RestyleWhileSelectedRedrawsTheMarkButKeepsTheFrame)
{
    ShapeObject object(square());
    object.setSelected(true);
    // Measured in the object's own coordinates, so the object's position plays no part in the
    // comparison.
    const QRectF frame = object.selectionLayer().bounds(&object);
    const auto definition = object.shapeDefinition();
    definition->setFillColor(0x00FF00);
    definition->setCommands({1, 2, 2, 2, 2});
    definition->setDrawingData({0, 0, 80, 0, 80, 80, 0, 80, 0, 0});
    // The definition is shared and was changed in place, so the setter receives the pointer it
    // already holds. It must redraw even then.
    object.setShapeDefinition(definition);
    EXPECT_EQ(object.shapeDefinition(), definition);
    const stage::Image image = render(object);
    // The point (60, 60) lies outside the old square of 40 and inside the new path of 80. The
    // definition's width and height are still 40, so the drawing follows the path.
    EXPECT_EQ(image.pixel(60, 60), 0xFF00FF00u);
    EXPECT_EQ(object.selectionLayer().bounds(&object), frame);
    // The frame is measured when the object becomes selected, so it takes a new selection to fit
    // the larger mark.
    object.setSelected(false);
    object.setSelected(true);
    EXPECT_GT(object.selectionLayer().bounds(&object).width(), frame.width());
}

TEST(GeometryObjectTest, EditingChangesNothingAndSendsNothing)
{
    ShapeObject object(square());
    int events = 0;
    QObject::connect(
        &object, &ScrivelObject::scrivelObjectEvent, [&events](const auto&) { ++events; });
    // These objects have no editing state: the request is dropped, and no event tells listeners
    // otherwise.
    object.setEditing(true);
    EXPECT_FALSE(object.editing());
    EXPECT_EQ(events, 0);
}

TEST(GeometryObjectTest, BrushObjectBlursOnlyWhenItsDefinitionAsks)
{
    for (const double blur : {0.0, 5.0}) {
        BrushObject object(std::make_shared<BrushDefinition>(QString(BrushType::SQUARE), 0, 1, 20,
            blur, std::vector<int> {1, 2, 2, 2, 2},
            std::vector<double> {0, 0, 20, 0, 20, 20, 0, 20, 0, 0}, QPointF()));
        object.setPos(50, 50);
        const stage::Image image = render(object);
        // The mark covers 50 to 70, so (60, 60) is its centre, ten pixels from each edge and too
        // deep for a blur of 5 to thin it. Pixel 71 is just outside and gets ink only from the
        // blur.
        EXPECT_EQ(alphaAt(image, 60, 60), 255);
        if (blur > 0)
            EXPECT_GT(alphaAt(image, 71, 60), 0);
        else
            EXPECT_EQ(alphaAt(image, 71, 60), 0);
    }
}

TEST(GeometryObjectTest, UnknownLineTypeAndAbsentColoursDrawNothing)
{
    // The path and stroke size would give a visible line, so only the unknown type can keep the
    // image empty. The shape below likewise has a full path and a stroke size of 4, but neither
    // colour.
    const LineObject line(std::make_shared<LineDefinition>(QStringLiteral("wavy"), 0, 1, 5, 50, 0,
        std::vector<int> {1, 2}, std::vector<double> {0, 0, 50, 0}, QPointF()));
    EXPECT_EQ(testing::inkedCount(render(line)), 0);
    const ShapeObject shape(std::make_shared<ShapeDefinition>(QString(ShapeType::RECTANGLE), -1, -1,
        1, 1, 4, 40, 40, std::vector<int> {1, 2, 2, 2, 2},
        std::vector<double> {0, 0, 40, 0, 40, 40, 0, 40, 0, 0}, QPointF()));
    EXPECT_EQ(testing::inkedCount(render(shape)), 0);
}

} // namespace
} // namespace scrivel

namespace scrivel {
namespace {

// A null definition is refused: the object keeps the one it holds (an empty one when it was
// made with none) and can be restyled and written like any other.
TEST(GeometryObjectTest, ANullDefinitionIsRefusedAndTheHeldOneKept)
{
    ShapeObject shape(square());
    const std::shared_ptr<ShapeDefinition> held = shape.shapeDefinition();
    shape.setShapeDefinition(nullptr);
    EXPECT_EQ(shape.shapeDefinition(), held);
    // Without setPos the square lies at 0 to 40, so (20, 20) is its middle and shows that the kept
    // definition is still drawn.
    EXPECT_EQ(render(shape).pixel(20, 20), 0xFF0000FFu);

    // Declared before the manager, so it is destroyed after it.
    stage::Node layer;
    ScrivelObjectManager manager(layer);
    auto* brush = manager.addObject(std::make_unique<BrushObject>(nullptr));
    auto* line = manager.addObject(std::make_unique<LineObject>(nullptr));
    auto* bare = manager.addObject(std::make_unique<ShapeObject>(nullptr));
    // These have to stop the test, as the definitions are dereferenced further down.
    ASSERT_NE(brush->brushDefinition(), nullptr);
    ASSERT_NE(line->lineDefinition(), nullptr);
    ASSERT_NE(bare->shapeDefinition(), nullptr);
    // The settings go to selected objects only, so the selection has to come first.
    manager.selectAll();
    manager.changeSettingsForSelectedObjects(
        {{QStringLiteral("FillTextColor"), 0xFF0000}, {QStringLiteral("StrokeSize"), 3}});
    // The objects are still selected here, so an empty path must not bring up a visible selection
    // frame either.
    for (const ScrivelObject* object : manager.objectList())
        EXPECT_EQ(testing::inkedCount(render(*object)), 0) << "an empty path draws nothing";
    EXPECT_EQ(line->lineDefinition()->strokeSize(), 3);
    EXPECT_EQ(brush->brushDefinition()->color(), 0xFF0000u);
    EXPECT_FALSE(DegrafaConverter::to(manager.objectList()).isEmpty());
}

} // namespace
} // namespace scrivel
