// What a line or shape tool keeps of its figure once it has given a definition, the dots of a
// line tool whose width was refused, and the names of the objects the tools make.
#include "scrivel/canvas/CanvasFixture.h"
#include "scrivel/tools/BrushTool.h"
#include "scrivel/tools/LineTool.h"
#include "scrivel/values/BrushType.h"
#include "scrivel/values/LineType.h"

#include <cmath>
#include <numbers>

namespace scrivel::test {
namespace {

// The drag from (60, 30) to (20, 50) has its top left corner at (20, 30), so the path becomes (40,
// 0) to (0, 20).
TEST(ToolFigure, TheToolsOwnPathIsLeftRelativeToTheCorner)
{
    LineTool tool(2, 0, 1, LineType::SOLID, {}, true);
    stage::Node surface;
    tool.apply(surface, {60, 30}, {20, 50});
    const auto definition = tool.getLineDefinition();
    ASSERT_TRUE(definition);
    EXPECT_EQ(definition->position(), QPointF(20, 30));
    EXPECT_EQ(tool.drawingData(), (std::vector<double> {40, 0, 0, 20}));
    EXPECT_EQ(tool.drawingData(), definition->drawingData());
    // The tool's path is already relative now. Working out the corner from it afresh would give
    // (0, 0) and lose the position.
    const auto again = tool.getLineDefinition();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->position(), QPointF(20, 30)) << "asked again, the same figure";
    EXPECT_EQ(again->drawingData(), definition->drawingData());
}

// Zero, a negative width and NaN all leave a width of 1. The second tool reaches 1 through the
// setter, starting from 5, and both ways must give the same dots. The control distance is half the
// width over cos(pi / 8), about 0.541.
TEST(ToolFigure, ALineToolWithARefusedWidthHasTheDotsOfItsWidth)
{
    for (const double width : {0.0, -3.0, std::nan("")}) {
        SCOPED_TRACE(width);
        const LineTool tool(width, 0, 1, LineType::DOTTED);
        EXPECT_EQ(tool.lineWidth(), 1);
        LineTool fitted(5, 0, 1, LineType::DOTTED);
        fitted.setLineWidth(1);
        EXPECT_EQ(tool.dotRadius(), fitted.dotRadius());
        EXPECT_DOUBLE_EQ(tool.dotControlDistance(), 0.5 / std::cos(std::numbers::pi / 8));
        EXPECT_EQ(tool.dotControlDistance(), fitted.dotControlDistance());
        EXPECT_EQ(tool.dotSpacing(), fitted.dotSpacing());
    }
}

class ToolObjectNameTest : public CanvasTest { };

TEST_F(ToolObjectNameTest, AnObjectIsNamedByTheStagesClock)
{
    BrushTool brush(8, 0, 1, 0, BrushType::ROUND, {}, true);
    canvas->setActiveTool(&brush);
    // Moves the clock off its starting value. The time is read before the stroke, so the match
    // relies on the clock standing still while the stroke is made.
    clock.advance(1234);
    const std::int64_t now = stage::Clock::instance().now();
    stroke({{30, 30}, {60, 40}});
    ASSERT_EQ(canvas->objectLayer().numChildren(), 1);
    EXPECT_EQ(canvas->objectLayer().childAt(0)->objectName(),
        QStringLiteral("brush_object_") + QString::number(now));
}

} // namespace
} // namespace scrivel::test
