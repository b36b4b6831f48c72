/*
 * Pins the text of the tool, layer and setting constants, the strings each validType accepts, the
 * angle conversions and the rectangle of the selection tool. The value checks call static
 * functions and constants without any setup; the selection tool is taken through a sequence of
 * start and end points, where each result depends on the points set before.
 */
#include "scrivel/tools/SelectionTool.h"
#include "scrivel/utils/Conversions.h"
#include "scrivel/values/BrushType.h"
#include "scrivel/values/EditableParams.h"
#include "scrivel/values/LayerType.h"
#include "scrivel/values/LineType.h"
#include "scrivel/values/ShapeType.h"
#include "scrivel/values/ToolRenderType.h"

#include <gtest/gtest.h>
#include <numbers>

namespace scrivel {
namespace {

TEST(ValueSetTest, ConstantsHaveTheirValues)
{
    EXPECT_EQ(QString(ToolRenderType::SINGLE_CLICK), QStringLiteral("singleClick"));
    EXPECT_EQ(QString(ToolRenderType::CLICK_DRAG), QStringLiteral("clickDrag"));
    EXPECT_EQ(QString(LayerType::OBJECT_LAYER), QStringLiteral("objectLayer"));
    // Only the difference between the two layers is checked here, not the text of the drawing
    // layer.
    EXPECT_NE(QString(LayerType::DRAWING_LAYER), QString(LayerType::OBJECT_LAYER));
    EXPECT_EQ(QString(EditableParams::FONT), QStringLiteral("Font"));
    EXPECT_EQ(QString(EditableParams::TEXT_SIZE), QStringLiteral("TextSize"));
    EXPECT_EQ(QString(EditableParams::FILL_TEXT_COLOR), QStringLiteral("FillTextColor"));
    EXPECT_EQ(QString(EditableParams::FILL_ALPHA), QStringLiteral("FillAlpha"));
    EXPECT_EQ(QString(EditableParams::STROKE_COLOR), QStringLiteral("StrokeColor"));
    EXPECT_EQ(QString(EditableParams::STROKE_ALPHA), QStringLiteral("StrokeAlpha"));
    EXPECT_EQ(QString(EditableParams::STROKE_SIZE), QStringLiteral("StrokeSize"));
    for (const QString type :
        {BrushType::ROUND, BrushType::SQUARE, BrushType::DIAMOND, BrushType::VERTICAL_LINE,
            BrushType::HORIZONTAL_LINE, BrushType::FORWARD_LINE, BrushType::BACKWARD_LINE})
        EXPECT_FALSE(type.contains(QLatin1Char('_'))) << type.toStdString();
}

TEST(ValueSetTest, ValidTypeAcceptsExactlyTheConstants)
{
    struct Case {
        // A plain function pointer, so one table can run the checks of line, shape and brush
        // types.
        bool (*validType)(const QString&);
        QString value;
        bool valid;
    };
    const Case cases[] = {
        {&LineType::validType, QStringLiteral("solid"), true},
        {&LineType::validType, QStringLiteral("dashed"), true},
        {&LineType::validType, QStringLiteral("dotted"), true},
        {&LineType::validType, QStringLiteral("Solid"), false},
        {&LineType::validType, QString(), false},
        {&ShapeType::validType, QStringLiteral("rectangle"), true},
        {&ShapeType::validType, QStringLiteral("square"), true},
        {&ShapeType::validType, QStringLiteral("oval"), true},
        {&ShapeType::validType, QStringLiteral("circle"), true},
        {&ShapeType::validType, QStringLiteral("solid"), false},
        {&ShapeType::validType, QStringLiteral("circle "), false},
        {&BrushType::validType, QString(BrushType::FORWARD_LINE), true},
        {&BrushType::validType, QStringLiteral("oval"), false},
    };
    // Matching is exact: a capital letter, a trailing space or a null string is refused. Each
    // class knows only its own values, so "solid" is a line type but no shape, and "oval" a shape
    // but no brush.
    for (const Case& c : cases)
        EXPECT_EQ(c.validType(c.value), c.valid) << c.value.toStdString();
}

TEST(ValueSetTest, ConversionsBetweenDegreesAndRadians)
{
    EXPECT_DOUBLE_EQ(Conversions::radians(180), std::numbers::pi);
    EXPECT_DOUBLE_EQ(Conversions::degrees(std::numbers::pi / 2), 90);
    // A negative angle with a fraction must come back from the round trip with its sign and value.
    EXPECT_DOUBLE_EQ(Conversions::degrees(Conversions::radians(-37.5)), -37.5);
}

TEST(SelectionToolTest, RectangleSpansFromTheStartToTheEnd)
{
    SelectionTool tool;
    EXPECT_EQ(tool.layerType(), LayerType::OBJECT_LAYER);
    EXPECT_EQ(tool.renderType(), ToolRenderType::CLICK_DRAG);
    // Before any point is set there is already a rectangle, an empty one at the origin, rather
    // than no value.
    EXPECT_EQ(tool.selectionRectangle(), QRectF(0, 0, 0, 0));

    // Setting the start moves the end there too, so the size is zero.
    tool.startSelectionPoint(QPointF(40, 20));
    EXPECT_EQ(tool.selectionRectangle(), QRectF(40, 20, 0, 0));
    // The end lies left of and below the start, so left is 10, top is 20, and both sides are 30
    // long. The size never turns negative.
    tool.endSelectionPoint({10, 50});
    EXPECT_EQ(tool.selectionRectangle(), QRectF(10, 20, 30, 30));
    // Measured from the start at (40, 20) again, not from the previous end: 5 wide and 2 high.
    tool.endSelectionPoint({45, 22});
    EXPECT_EQ(tool.selectionRectangle(), QRectF(40, 20, 5, 2));

    // Without a start there is no rectangle, and a later end point alone does not bring one back.
    tool.startSelectionPoint(std::nullopt);
    EXPECT_FALSE(tool.selectionRectangle().has_value());
    tool.endSelectionPoint({100, 100});
    EXPECT_FALSE(tool.selectionRectangle().has_value());
}

} // namespace
} // namespace scrivel
