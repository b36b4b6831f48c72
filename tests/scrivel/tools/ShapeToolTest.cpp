/*
 * Checks the shape tool by drawing between a press and a drag point and then looking at the pixels
 * or at the definition. filledTool gives a tool without an outline, so the inked box equals the
 * bounds of the path. Other tests turn the outline on to check its reach, or rebuild the shape as
 * a ShapeObject and compare it with the preview. A definition describes the drag last applied, so
 * it is read after apply.
 */
#include "scrivel/tools/ShapeTool.h"

#include "scrivel/display/MarkRendering.h"
#include "scrivel/display/ShapeObject.h"
#include "scrivel/utils/EllipsePath.h"
#include "scrivel/values/LayerType.h"
#include "scrivel/values/ShapeType.h"
#include "scrivel/values/ToolRenderType.h"

#include <cmath>
#include <gtest/gtest.h>

namespace scrivel {
namespace {

using testing::inked;
using testing::render;

// A filled shape without outline, so that its pixels are its path's area.
ShapeTool filledTool(const QString& type)
{
    // A colour of -1 switches that paint off, so the stroke width of 1 has no effect on the
    // pixels.
    return ShapeTool(1, -1, 0x3050F0, 1, 1, type, {}, true);
}

TEST(ShapeToolTest, ConstructorDefaultsAndSetters)
{
    ShapeTool tool;
    EXPECT_EQ(tool.strokeWidth(), 1);
    EXPECT_EQ(tool.strokeColor(), 0);
    EXPECT_EQ(tool.fillColor(), 0xFFFFFF);
    EXPECT_EQ(tool.strokeAlpha(), 1);
    EXPECT_EQ(tool.fillAlpha(), 1);
    EXPECT_EQ(tool.type(), ShapeType::RECTANGLE);
    EXPECT_EQ(tool.layerType(), LayerType::DRAWING_LAYER);
    EXPECT_EQ(tool.renderType(), ToolRenderType::CLICK_DRAG);

    tool.setStrokeWidth(4);
    tool.setStrokeWidth(0);
    tool.setStrokeWidth(-2);
    EXPECT_EQ(tool.strokeWidth(), 4);
    // -1 is accepted although 0 and -2 are ignored, so the check on widths cannot be a plain test
    // for positive values.
    tool.setStrokeWidth(-1);
    EXPECT_EQ(tool.strokeWidth(), -1);
    tool.setType(QStringLiteral("triangle"));
    EXPECT_EQ(tool.type(), ShapeType::RECTANGLE);
    tool.setType(ShapeType::CIRCLE);
    EXPECT_EQ(tool.type(), ShapeType::CIRCLE);
    EXPECT_EQ(ShapeTool(0, 0, 0, 1, 1, ShapeType::OVAL).strokeWidth(), 1);
}

TEST(ShapeToolTest, SquareTakesTheLargerSignedExtentAsItsSide)
{
    struct Case {
        QPointF drag;
        QRect pixels; // from a press at (100, 100)
    };
    // The larger signed value sets the side, and each axis keeps the direction of its own drag.
    // For (-50, -10) that value is -10, giving a side of 10 and not 50. For (100, -200) it is 100,
    // going right and up, so the box starts at (100, 0).
    const Case cases[] = {
        {{-50, -10}, QRect(90, 90, 10, 10)},
        {{100, -200}, QRect(100, 0, 100, 100)},
        {{20, 30}, QRect(100, 100, 30, 30)},
        {{-30, 5}, QRect(95, 100, 5, 5)},
    };
    for (const Case& c : cases) {
        ShapeTool tool = filledTool(ShapeType::SQUARE);
        stage::Node surface;
        tool.apply(surface, {100, 100}, QPointF(100, 100) + c.drag);
        const stage::Image image = render(surface, 300, 300);
        EXPECT_EQ(testing::inkedBox(image), c.pixels) << c.drag.x() << "," << c.drag.y();
    }
}

TEST(ShapeToolTest, CircleSpansHalfTheDragAroundItsMidpoint)
{
    ShapeTool tool = filledTool(ShapeType::CIRCLE);
    stage::Node surface;
    // The drag is (30, 40), which is 50 long, so the circle has a radius of 25 around (85, 80).
    tool.apply(surface, {70, 60}, {100, 100});
    const stage::Image image = render(surface, 200, 200, QStringLiteral("shape_circle"));
    const QPointF centre(85, 80);
    for (int degrees = 0; degrees < 360; degrees += 15) {
        const double a = degrees * std::acos(-1) / 180;
        // Takes the pixel that holds the point at distance r. Probing 1.5 pixels to either side of
        // the radius keeps the anti-aliased edge and the rounding out of the checks.
        const auto at = [&](double r) {
            return inked(image, static_cast<int>(std::floor(centre.x() + r * std::cos(a))),
                static_cast<int>(std::floor(centre.y() + r * std::sin(a))));
        };
        EXPECT_TRUE(at(23.5)) << degrees;
        EXPECT_FALSE(at(26.5)) << degrees;
    }
    const auto definition = tool.getShapeDefinition();
    ASSERT_TRUE(definition);
    EXPECT_DOUBLE_EQ(definition->width(), 50);
    EXPECT_DOUBLE_EQ(definition->height(), 50);
    // The corner is the centre less the radius, 85 - 25 and 80 - 25, so it lies outside the box of
    // the drag.
    EXPECT_DOUBLE_EQ(definition->position().x(), 60);
    EXPECT_DOUBLE_EQ(definition->position().y(), 55);
}

TEST(ShapeToolTest, OvalDefinitionSpansTheDragExactly)
{
    ShapeTool tool = filledTool(ShapeType::OVAL);
    stage::Node surface;
    tool.apply(surface, {120, 40}, {80, 70});
    const auto definition = tool.getShapeDefinition();
    ASSERT_TRUE(definition);
    EXPECT_EQ(definition->width(), 40);
    EXPECT_EQ(definition->height(), 30);
    EXPECT_EQ(definition->position(), QPointF(80, 40));
    EXPECT_EQ(testing::inkedBox(render(surface)), QRect(80, 40, 40, 30));
}

TEST(ShapeToolTest, EllipseIsOneMoveAndEightCurvesThatClose)
{
    std::vector<int> commands;
    std::vector<double> data;
    // The centre is (10, 20) and the radii are -6 and 4. The negative radius makes the path start
    // on the left, at 10 - 6 = 4, and not at 16.
    appendEllipse(commands, data, {10, 20}, -6, 4);
    EXPECT_EQ(commands, (std::vector<int> {1, 3, 3, 3, 3, 3, 3, 3, 3}));
    ASSERT_EQ(data.size(), 2u + 8 * 4);
    EXPECT_EQ(data[0], 4);
    EXPECT_EQ(data[1], 20);
    EXPECT_EQ(data.end()[-2], data[0]);
    EXPECT_EQ(data.end()[-1], data[1]);
    // Goes over the control points as well as the end points: none may leave the box of 10 +/- 6
    // by 20 +/- 4.
    for (std::size_t i = 0; i < data.size(); i += 2) {
        EXPECT_GE(data[i], 4);
        EXPECT_LE(data[i], 16);
        EXPECT_GE(data[i + 1], 16);
        EXPECT_LE(data[i + 1], 24);
    }
}

TEST(ShapeToolTest, ShapesTwoPixelsOrLessAcrossGiveNoDefinition)
{
    struct Case {
        QPointF drag;
        bool definition;
    };
    // Both sides have to exceed 2, so (2, 10) fails on its narrow side however long the other one
    // is.
    const Case cases[]
        = {{{0, 0}, false}, {{2, 10}, false}, {{10, -2}, false}, {{3, 3}, true}, {{-3, -3}, true}};
    for (const QString& type : {QString(ShapeType::RECTANGLE), QString(ShapeType::OVAL)}) {
        for (const Case& c : cases) {
            ShapeTool tool = filledTool(type);
            stage::Node surface;
            tool.apply(surface, {50, 50}, QPointF(50, 50) + c.drag);
            EXPECT_EQ(tool.getShapeDefinition() != nullptr, c.definition)
                << type.toStdString() << " " << c.drag.x() << "," << c.drag.y();
        }
    }
}

TEST(ShapeToolTest, DefinitionReadsBackTheToolAndItsPathRelativeToTheCorner)
{
    ShapeTool tool(3, 0x0000FF, 0x00FF00, 0.25, 0.75, ShapeType::RECTANGLE, {}, true);
    stage::Node surface;
    // The press is the upper right corner and the position is (20, 30), so the path starts at (40,
    // 0), then runs left, down, right and back up to its start.
    tool.apply(surface, {60, 30}, {20, 50});
    const auto definition = tool.getShapeDefinition();
    ASSERT_TRUE(definition);
    EXPECT_EQ(definition->type(), ShapeType::RECTANGLE);
    EXPECT_EQ(definition->strokeColor(), 0x0000FF);
    EXPECT_EQ(definition->fillColor(), 0x00FF00);
    EXPECT_EQ(definition->strokeAlpha(), 0.25);
    EXPECT_EQ(definition->fillAlpha(), 0.75);
    EXPECT_EQ(definition->strokeSize(), 3);
    EXPECT_EQ(definition->commands(), (std::vector<int> {1, 2, 2, 2, 2}));
    EXPECT_EQ(definition->drawingData(), (std::vector<double> {40, 0, 0, 0, 0, 20, 40, 20, 40, 0}));
    // Asking again gives the same figure.
    EXPECT_EQ(tool.getShapeDefinition()->drawingData(), definition->drawingData());
}

TEST(ShapeToolTest, RectangleOutlineHasFullSquareCorners)
{
    ShapeTool tool(6, 0x000000, -1, 1, 1, ShapeType::RECTANGLE);
    stage::Node surface;
    tool.apply(surface, {50, 50}, {150, 120});
    const stage::Image image = render(surface, 200, 200, QStringLiteral("shape_rectangle"));
    // Half the stroke, 3 pixels, lies on each side of the path, so it spans 47 to 153 by 47 to
    // 123.
    EXPECT_EQ(testing::inkedBox(image), QRect(47, 47, 106, 76));
    // A corner pixel's centre is 2.5 from the path's corner on both axes, about 3.5 away. A round
    // join of radius 3 would leave it blank.
    for (const QPoint corner : {QPoint(47, 47), QPoint(152, 47), QPoint(152, 122), QPoint(47, 122)})
        EXPECT_TRUE(inked(image, corner.x(), corner.y())) << corner.x() << "," << corner.y();
    EXPECT_FALSE(inked(image, 100, 85)); // no fill
}

TEST(ShapeToolTest, NoOutlineAndNoFillDrawsNothing)
{
    ShapeTool tool(2, -1, -1, 1, 1, ShapeType::OVAL, {}, true);
    stage::Node surface;
    tool.apply(surface, {10, 10}, {90, 90});
    EXPECT_EQ(testing::inkedCount(render(surface)), 0);
    const auto definition = tool.getShapeDefinition();
    // A definition depends on the size of the drag and not on visible paint, so it exists here
    // too.
    ASSERT_TRUE(definition);
    EXPECT_EQ(testing::inkedCount(render(ShapeObject(definition))), 0);
}

TEST(ShapeToolTest, ObjectCoversTheSamePixelsAsThePreview)
{
    for (const QString& type : {QString(ShapeType::RECTANGLE), QString(ShapeType::SQUARE),
             QString(ShapeType::OVAL), QString(ShapeType::CIRCLE)}) {
        ShapeTool tool(4, 0xFF0000, 0x00AAFF, 0.5, 0.5, type, {}, true);
        stage::Node surface;
        tool.apply(surface, {140.25, 150.5}, {40, 60.75});
        const stage::Image preview
            = render(surface, 200, 200, QStringLiteral("shape_preview_") + type);
        const auto definition = tool.getShapeDefinition();
        ASSERT_TRUE(definition);
        ShapeObject object(definition);
        object.setPos(definition->position().x(), definition->position().y());
        const auto difference = testing::alphaDifference(preview, render(object));
        EXPECT_LE(difference.largest, 1)
            << type.toStdString() << " at " << difference.x << "," << difference.y;
        // Rules out a match of two blank images; even the square, with a side of 89.75, covers far
        // more than 1000 pixels.
        EXPECT_GT(testing::inkedCount(preview), 1000);
    }
}

} // namespace
} // namespace scrivel
