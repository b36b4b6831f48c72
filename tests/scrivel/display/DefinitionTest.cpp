/*
 * Checks the value classes that describe a brush mark, a line and a shape: construction, getters,
 * setters and clone(). One template runs the same ownership checks on the three kinds, since they
 * share commands, drawing data and position. The last test covers NaN and infinity, which
 * constructors replace and setters refuse.
 */
#include "scrivel/display/BrushDefinition.h"
#include "scrivel/display/LineDefinition.h"
#include "scrivel/display/ShapeDefinition.h"

#include <cmath>
#include <gtest/gtest.h>

namespace scrivel {
namespace {

TEST(DefinitionTest, EveryFieldReadsBackAsBuilt)
{
    // Neighbouring arguments of one type mostly differ, so two swapped in the constructor would
    // show up here.
    const BrushDefinition brush(
        QStringLiteral("diamond"), 0xFEDCBA, 0.25, 12.5, 3, {1, 2}, {0, 0, 4, 5}, {7, 8});
    EXPECT_EQ(brush.type(), QStringLiteral("diamond"));
    EXPECT_EQ(brush.color(), 0xFEDCBAu);
    EXPECT_EQ(brush.alpha(), 0.25);
    EXPECT_EQ(brush.size(), 12.5);
    EXPECT_EQ(brush.blur(), 3);
    EXPECT_EQ(brush.commands(), (std::vector<int> {1, 2}));
    EXPECT_EQ(brush.drawingData(), (std::vector<double> {0, 0, 4, 5}));
    EXPECT_EQ(brush.position(), QPointF(7, 8));

    const LineDefinition line(
        QStringLiteral("dashed"), 0x00FF00, 0.5, 2, 30, 40, {1, 2}, {0, 0, 30, 40}, {1, 2});
    EXPECT_EQ(line.type(), QStringLiteral("dashed"));
    EXPECT_EQ(line.strokeColor(), 0x00FF00);
    EXPECT_EQ(line.strokeAlpha(), 0.5);
    EXPECT_EQ(line.strokeSize(), 2);
    EXPECT_EQ(line.width(), 30);
    EXPECT_EQ(line.height(), 40);
    EXPECT_EQ(line.drawingData(), (std::vector<double> {0, 0, 30, 40}));
    EXPECT_EQ(line.position(), QPointF(1, 2));

    // The stroke colour -1 has to come back as a negative number, so it must not pass through an
    // unsigned type.
    const ShapeDefinition shape(
        QStringLiteral("oval"), -1, 0xFFFFFF, 0.1, 0.9, 8, 5, 6, {1}, {5, 3}, {-4, 9});
    EXPECT_EQ(shape.type(), QStringLiteral("oval"));
    EXPECT_EQ(shape.strokeColor(), -1);
    EXPECT_EQ(shape.fillColor(), 0xFFFFFF);
    EXPECT_EQ(shape.strokeAlpha(), 0.1);
    EXPECT_EQ(shape.fillAlpha(), 0.9);
    EXPECT_EQ(shape.strokeSize(), 8);
    EXPECT_EQ(shape.width(), 5);
    EXPECT_EQ(shape.height(), 6);
    EXPECT_EQ(shape.commands(), (std::vector<int> {1}));
    EXPECT_EQ(shape.position(), QPointF(-4, 9));
}

// The copy rules, the same for the three kinds: the constructor and the list and point setters
// copy; the getters hand out the held values; clone() owns its own.
template <class Definition> void expectCopyRules(Definition& definition)
{
    // The locals are changed after the setters have run. Had the definition kept a reference to
    // them, it would now show four commands, 99 as first number and 99 as x.
    std::vector<int> commands {1, 2, 2};
    std::vector<double> data {0, 0, 1, 1, 2, 2};
    QPointF position(3, 4);
    definition.setCommands(commands);
    definition.setDrawingData(data);
    definition.setPosition(position);
    commands.push_back(2);
    data[0] = 99;
    position.setX(99);
    EXPECT_EQ(definition.commands().size(), 3u);
    EXPECT_EQ(definition.drawingData()[0], 0);
    EXPECT_EQ(definition.position().x(), 3);

    // The getters return references, so these edits change the definition itself: the commands
    // grow from 3 to 4 and y goes from 4 to 5. Callers who want a private copy must make one.
    definition.commands().push_back(2);
    definition.drawingData()[1] = 7;
    definition.position().setY(5);
    EXPECT_EQ(definition.commands().size(), 4u);
    EXPECT_EQ(definition.drawingData()[1], 7);
    EXPECT_EQ(definition.position(), QPointF(3, 5));

    // The clone is first compared while still untouched, then changed in its three shared parts.
    // The original must keep its 4 commands, the 7 and x = 3, which a clone sharing its lists
    // would not allow.
    const auto clone = definition.clone();
    EXPECT_EQ(clone->type(), definition.type());
    EXPECT_EQ(clone->commands(), definition.commands());
    EXPECT_EQ(clone->drawingData(), definition.drawingData());
    EXPECT_EQ(clone->position(), definition.position());
    clone->commands().clear();
    clone->drawingData()[1] = -1;
    clone->position().setX(0);
    EXPECT_EQ(definition.commands().size(), 4u);
    EXPECT_EQ(definition.drawingData()[1], 7);
    EXPECT_EQ(definition.position().x(), 3);
}

TEST(DefinitionTest, CopyRules)
{
    // The template sees only what the three kinds have in common, so a field particular to each
    // kind is checked on a clone here.
    BrushDefinition brush(QStringLiteral("round"), 0, 1, 2, 0, {}, {}, {});
    expectCopyRules(brush);
    EXPECT_EQ(brush.clone()->size(), 2);
    LineDefinition line(QStringLiteral("solid"), 0, 1, 2, 3, 4, {}, {}, {});
    expectCopyRules(line);
    EXPECT_EQ(line.clone()->height(), 4);
    ShapeDefinition shape(QStringLiteral("square"), 1, 2, 0.5, 0.5, 3, 4, 5, {}, {}, {});
    expectCopyRules(shape);
    EXPECT_EQ(shape.clone()->fillColor(), 2);
}

TEST(DefinitionTest, ConstructorCopiesTheCallersLists)
{
    // Both lists are changed after construction, one emptied and one overwritten with nines, to
    // show that the definition holds its own.
    std::vector<int> commands {1, 2};
    std::vector<double> data {0, 0, 5, 5};
    const ShapeDefinition shape(
        QStringLiteral("rectangle"), 0, 0, 1, 1, 1, 5, 5, commands, data, {});
    commands.clear();
    data.assign(4, 9);
    EXPECT_EQ(shape.commands(), (std::vector<int> {1, 2}));
    EXPECT_EQ(shape.drawingData(), (std::vector<double> {0, 0, 5, 5}));
}

} // namespace
} // namespace scrivel

namespace scrivel {
namespace {

// Values that are not finite are out of range: the constructor takes 0 (an empty path for a
// path with one), the setters keep what they hold.
TEST(DefinitionTest, NonFinitePointsWidthsAndSizesAreIgnored)
{
    const double nan = std::nan("");
    const double inf = INFINITY;
    // A single NaN among the coordinates empties the commands as well as the data, so the two
    // lists still fit each other. The position is also dropped as a whole: y = 3 is finite but
    // does not survive beside an infinite x.
    const BrushDefinition brush(
        QStringLiteral("round"), 0, 1, inf, nan, {1, 2}, {0, 0, nan, 4}, QPointF(inf, 3));
    EXPECT_EQ(brush.size(), 0);
    EXPECT_EQ(brush.blur(), 0);
    EXPECT_TRUE(brush.commands().empty());
    EXPECT_TRUE(brush.drawingData().empty());
    EXPECT_EQ(brush.position(), QPointF());

    // Bad sizes become 0 one by one and do not touch the path, which is finite here and is kept.
    ShapeDefinition shape(
        QStringLiteral("oval"), 0, 0, 1, 1, nan, -inf, inf, {1, 2}, {0, 0, 10, 10}, QPointF(5, 6));
    EXPECT_EQ(shape.strokeSize(), 0);
    EXPECT_EQ(shape.width(), 0);
    EXPECT_EQ(shape.height(), 0);
    EXPECT_EQ(shape.drawingData(), (std::vector<double> {0, 0, 10, 10}));

    // The setters refuse a list or point as a whole. One infinite coordinate keeps the old four
    // numbers, and a NaN x keeps the old y of 2 although the new y, 0, is finite.
    LineDefinition line(
        QStringLiteral("solid"), 0, 1, 2, 10, 20, {1, 2}, {0, 0, 10, 20}, QPointF(1, 2));
    line.setStrokeSize(nan);
    line.setWidth(inf);
    line.setHeight(-inf);
    line.setDrawingData({0, 0, inf, 1});
    line.setPosition(QPointF(nan, 0));
    EXPECT_EQ(line.strokeSize(), 2);
    EXPECT_EQ(line.width(), 10);
    EXPECT_EQ(line.height(), 20);
    EXPECT_EQ(line.drawingData(), (std::vector<double> {0, 0, 10, 20}));
    EXPECT_EQ(line.position(), QPointF(1, 2));

    // Blur has its own check beside size because the value sets how much work the rendering does.
    BrushDefinition soft(QStringLiteral("round"), 0, 1, 4, 2, {}, {}, QPointF());
    soft.setSize(inf);
    soft.setBlur(inf);
    EXPECT_EQ(soft.size(), 4);
    EXPECT_EQ(soft.blur(), 2) << "an endless blur would be endless work";
}

} // namespace
} // namespace scrivel
