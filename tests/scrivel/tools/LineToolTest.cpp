/*
 * Checks the line tool through the path it builds, the pixels that path gives and the definition
 * made from it. Calling apply with a press and a drag point draws the line; calling it with the
 * press alone wipes both surface and path. The tests read the path through commands and
 * drawingData, whose last two numbers are the end of the last mark. A long enough drag also yields
 * a definition, from which LineObject must reproduce the preview.
 */
#include "scrivel/tools/LineTool.h"

#include "scrivel/display/LineObject.h"
#include "scrivel/display/MarkRendering.h"
#include "scrivel/values/LayerType.h"
#include "scrivel/values/LineType.h"
#include "scrivel/values/ToolMode.h"
#include "scrivel/values/ToolRenderType.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace scrivel {
namespace {

using testing::inked;
using testing::render;

TEST(LineToolTest, ConstructorTakesValuesThroughItsSetters)
{
    // Width 0 and type "wavy" are both unusable. The tool must still end up with a positive width,
    // whose value is left open here, and with the solid type.
    LineTool tool(0, 0x00FF00, 0.5, QStringLiteral("wavy"), ToolMode::ERASE, true);
    EXPECT_GT(tool.lineWidth(), 0);
    EXPECT_EQ(tool.color(), 0x00FF00u);
    EXPECT_EQ(tool.alpha(), 0.5);
    EXPECT_EQ(tool.type(), LineType::SOLID);
    EXPECT_EQ(tool.mode(), ToolMode::ERASE);
    EXPECT_EQ(tool.layerType(), LayerType::OBJECT_LAYER);
    EXPECT_EQ(tool.renderType(), ToolRenderType::CLICK_DRAG);

    tool.setLineWidth(3);
    tool.setLineWidth(0);
    tool.setLineWidth(-2);
    EXPECT_EQ(tool.lineWidth(), 3);
    tool.setType(LineType::DOTTED);
    EXPECT_EQ(tool.type(), LineType::DOTTED);
    // A null string counts as unknown and turns the type back to solid. Widths behave differently:
    // a rejected one leaves the last accepted width in place.
    tool.setType(QString());
    EXPECT_EQ(tool.type(), LineType::SOLID);
    tool.setObjectDrawingMode(false);
    EXPECT_EQ(tool.layerType(), LayerType::DRAWING_LAYER);
}

TEST(LineToolTest, DotGeometryMakesRoundDotsAtLeastOnePixelApart)
{
    for (const double width : {0.1, 1.0, 2.0, 7.5}) {
        LineTool tool(width, 0, 1, LineType::DOTTED);
        EXPECT_EQ(tool.dotRadius(), width / 2);
        // The tangents at the two ends of an arc of THETA degrees meet at radius / cos(THETA / 2)
        // from the centre. A quadratic curve needs its control point there for neighbouring arcs
        // to join smoothly.
        EXPECT_NEAR(tool.dotControlDistance(),
            tool.dotRadius() / std::cos(LineTool::THETA / 2 * std::acos(-1) / 180), 1e-12);
        EXPECT_GE(tool.dotSpacing(), 1);
    }
    // A full turn must hold a whole number of arcs, or the last one would overlap the start or
    // fall short of it.
    EXPECT_EQ(360 % static_cast<int>(LineTool::THETA), 0);
}

TEST(LineToolTest, WithoutASecondPointNothingIsDrawnAndTheSurfaceIsCleared)
{
    LineTool tool(4, 0, 1, LineType::SOLID);
    stage::Node surface;
    tool.apply(surface, {10, 10}, {90, 10});
    // Makes sure there is something to clear, or the checks below would also pass on an untouched
    // surface.
    ASSERT_FALSE(surface.graphics().isEmpty());
    tool.apply(surface, {10, 10});
    EXPECT_TRUE(surface.graphics().isEmpty());
    EXPECT_TRUE(tool.commands().empty());
}

TEST(LineToolTest, PressWithoutMovementDrawsADotButGivesNoDefinition)
{
    LineTool tool(10, 0, 1, LineType::SOLID, {}, true);
    stage::Node surface;
    tool.apply(surface, {50, 50}, {50, 50});
    const stage::Image image = render(surface);
    EXPECT_TRUE(inked(image, 53, 50));
    EXPECT_FALSE(inked(image, 57, 50));
    EXPECT_EQ(tool.getLineDefinition(), nullptr);
}

TEST(LineToolTest, DashedLineEndsExactlyAtTheSecondPoint)
{
    // Width 2: dashes and gaps of 6, a period of 12; a line of 64 leaves 4 after five periods,
    // so the last dash is cut at the second point. A line of 70 ends with a full dash at 66
    // and a gap.
    struct Case {
        double length;
        double lastDashEnd;
    };
    // At length 60 the five periods come out even, and a sixth dash begins at the second point
    // with no length. Its square caps alone paint pixels 79 and 80, so the end is still marked.
    for (const Case c : {Case {64, 64}, Case {70, 66}, Case {60, 60}}) {
        LineTool tool(2, 0x0000FF, 1, LineType::DASHED);
        stage::Node surface;
        const QPointF from(20, 100);
        tool.apply(surface, from, from + QPointF(c.length, 0));
        const std::vector<double>& data = tool.drawingData();
        ASSERT_GE(data.size(), 4u);
        EXPECT_EQ(data.end()[-2], from.x() + c.lastDashEnd) << c.length;
        EXPECT_EQ(data.end()[-1], from.y());
        const stage::Image image = render(
            surface, 200, 200, QStringLiteral("line_dashed_%1").arg(static_cast<int>(c.length)));
        // Square caps reach one half width beyond the dash ends.
        const int end = static_cast<int>(from.x() + c.lastDashEnd);
        // For length 64 the dash ends at x = 84 and its cap at 85, so pixels 83 and 84 are inked
        // and 85 is blank.
        EXPECT_TRUE(inked(image, end - 1, 100)) << c.length;
        EXPECT_TRUE(inked(image, end, 100)) << c.length;
        EXPECT_FALSE(inked(image, end + 1, 100)) << c.length;
        // Dashes and gaps alternate from the first point on.
        for (int i = 0; i < 5; ++i) {
            // Offset 3 is in the middle of a dash running from 0 to 6. The caps narrow the gap to
            // 7 to 11, and offset 9 is in the middle of that.
            EXPECT_TRUE(inked(image, 20 + 12 * i + 3, 100)) << "dash " << i;
            EXPECT_FALSE(inked(image, 20 + 12 * i + 9, 100)) << "gap " << i;
        }
    }
}

TEST(LineToolTest, DashedLineFollowsAnyDirection)
{
    LineTool tool(2, 0, 1, LineType::DASHED);
    stage::Node surface;
    tool.apply(surface, {150, 150}, {30, 60}); // length 150, up and to the left
    const std::vector<double>& data = tool.drawingData();
    // The length of 150 is twelve periods of 12 and one full dash of 6, so the last dash ends at
    // the second point without being cut.
    EXPECT_DOUBLE_EQ(data.end()[-2], 30);
    EXPECT_DOUBLE_EQ(data.end()[-1], 60);
    const stage::Image image = render(surface);
    // Along the line, 3 pixels in lies in the first dash and 9 pixels in in the first gap.
    const auto along = [](double t) { return QPointF(150 - 0.8 * t, 150 - 0.6 * t); };
    EXPECT_TRUE(inked(image, static_cast<int>(along(3).x()), static_cast<int>(along(3).y())));
    EXPECT_FALSE(inked(image, static_cast<int>(along(9).x()), static_cast<int>(along(9).y())));
}

TEST(LineToolTest, DotsAreRoundAndSpacedAlongTheLine)
{
    // Width 10: dots of radius 5 every 20 pixels, up to the length of the line (45: three).
    LineTool tool(10, 0xCC0000, 1, LineType::DOTTED);
    stage::Node surface;
    tool.apply(surface, {30, 100}, {75, 100});
    const stage::Image image = render(surface, 200, 200, QStringLiteral("line_dotted"));
    for (const int cx : {30, 50, 70}) {
        // Probes a ring at 3.5 from the centre, which stays within the radius of 5 even after the
        // coordinates are rounded down to whole pixels.
        for (int degrees = 0; degrees < 360; degrees += 30) {
            const double a = degrees * std::acos(-1) / 180;
            EXPECT_TRUE(inked(image, static_cast<int>(std::floor(cx + 3.5 * std::cos(a))),
                static_cast<int>(std::floor(100 + 3.5 * std::sin(a)))))
                << cx << " at " << degrees;
        }
        // A square dot would cover its corners.
        EXPECT_FALSE(inked(image, cx + 4, 100 + 4)) << cx;
        // This pixel's centre is 4.5 from the dot's centre on both axes, about 6.4 away, and so
        // outside the radius of 5.
        EXPECT_FALSE(inked(image, cx - 5, 100 - 5)) << cx;
        EXPECT_FALSE(inked(image, cx + 10, 100)) << "between dots after " << cx;
    }
    EXPECT_FALSE(inked(image, 90, 100)); // no fourth dot
    EXPECT_EQ(testing::inkedBox(image), QRect(25, 95, 50, 10));
}

TEST(LineToolTest, HorizontalLineAboveTheMinimumGivesADefinition)
{
    LineTool tool(3, 0x112233, 0.8, LineType::SOLID, {}, true);
    stage::Node surface;
    // Drawn from right to left. The width is still positive and the position is the left end, but
    // the path keeps its order, from (60, 0) to (0, 0).
    tool.apply(surface, {80, 40}, {20, 40});
    const auto definition = tool.getLineDefinition();
    ASSERT_TRUE(definition);
    EXPECT_EQ(definition->type(), LineType::SOLID);
    EXPECT_EQ(definition->strokeColor(), 0x112233);
    EXPECT_EQ(definition->strokeAlpha(), 0.8);
    EXPECT_EQ(definition->strokeSize(), 3);
    EXPECT_EQ(definition->width(), 60);
    EXPECT_EQ(definition->height(), 0);
    EXPECT_EQ(definition->position(), QPointF(20, 40));
    EXPECT_EQ(definition->commands(), (std::vector<int> {1, 2}));
    EXPECT_EQ(definition->drawingData(), (std::vector<double> {60, 0, 0, 0}));
}

TEST(LineToolTest, SmallLinesGiveNoDefinition)
{
    struct Case {
        QPointF to;
        bool definition;
    };
    // Extents of 2 on both axes are too small, while 3 on one axis is enough even if the other is
    // 0. The sign plays no part.
    const Case cases[] = {{{2, 2}, false}, {{-2, 1}, false}, {{3, 0}, true}, {{0, -3}, true}};
    for (const Case& c : cases) {
        LineTool tool(1, 0, 1, LineType::SOLID, {}, true);
        stage::Node surface;
        tool.apply(surface, {50, 50}, QPointF(50, 50) + c.to);
        EXPECT_EQ(tool.getLineDefinition() != nullptr, c.definition) << c.to.x() << "," << c.to.y();
    }
}

TEST(LineToolTest, ObjectCoversTheSamePixelsAsThePreview)
{
    for (const QString& type :
        {QString(LineType::SOLID), QString(LineType::DASHED), QString(LineType::DOTTED)}) {
        LineTool tool(5, 0x008800, 0.6, type, {}, true);
        stage::Node surface;
        tool.apply(surface, {160.5, 30.25}, {20, 170});
        const stage::Image preview = render(surface);
        const auto definition = tool.getLineDefinition();
        ASSERT_TRUE(definition);
        LineObject object(definition);
        object.setPos(definition->position().x(), definition->position().y());
        const auto difference = testing::alphaDifference(preview, render(object));
        EXPECT_LE(difference.largest, 1)
            << type.toStdString() << " at " << difference.x << "," << difference.y;
        // Two blank images would match as well, so the preview must be shown to have ink.
        EXPECT_GT(testing::inkedCount(preview), 100);
    }
}

TEST(LineToolTest, PatternedLinesToFarPointsDoBoundedWorkAndNonFinitePointsDrawNothing)
{
    // The line is about 1.04e12 long. At a period of 12 it would hold some 8.7e10 dashes, so the
    // work has to be limited by a count of repeats and not by the length.
    const QPointF far(1e12, -3e11);
    const double infinity = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const QString& type : {QString(LineType::DASHED), QString(LineType::DOTTED)}) {
        LineTool tool(2, 0xCC0000, 1, type);
        stage::Node surface;
        tool.apply(surface, {10, 10}, far);
        EXPECT_LE(tool.commands().size(), 20 * (LineTool::MAX_PATTERN_REPEATS + 1))
            << type.toStdString();
        EXPECT_FALSE(tool.commands().empty()) << type.toStdString();
        // Each bad point is tried at both ends of the line. Comparisons with NaN are false, so a
        // length derived from one could not end a loop in the usual way.
        for (const QPointF& bad :
            {QPointF(infinity, 10), QPointF(10, nan), QPointF(-infinity, nan)}) {
            stage::Node other;
            tool.resetTool();
            tool.apply(other, {10, 10}, bad);
            EXPECT_TRUE(tool.commands().empty()) << type.toStdString();
            EXPECT_TRUE(other.graphics().isEmpty()) << type.toStdString();
            tool.apply(other, bad, {10, 10});
            EXPECT_TRUE(tool.commands().empty()) << type.toStdString();
        }
    }
}

} // namespace
} // namespace scrivel
