/*
 * Compares rendered brush strokes with an independent model of the tip. insideTip tells whether a
 * tip covers one point, sweptCoverage moves it along a polyline to build a pixel map, and
 * expectSweptShape draws the same polyline through drawStroke and checks the image against a
 * shrunk and a grown map. Other tests probe chosen pixels, read the definition of a finished
 * stroke, or rebuild the stroke from that definition. A tool gathers its stroke over successive
 * apply calls, so a definition is read after the last of them.
 */
#include "scrivel/tools/BrushTool.h"

#include "scrivel/display/BrushObject.h"
#include "scrivel/display/MarkRendering.h"
#include "scrivel/values/BrushType.h"
#include "scrivel/values/LayerType.h"
#include "scrivel/values/ToolMode.h"
#include "scrivel/values/ToolRenderType.h"
#include "stage/display/RenderToImage.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <numbers>

namespace scrivel {
namespace {

using testing::alphaAt;
using testing::render;

// Where a brush of `size` and `type` covers a point at offset (dx, dy) from its centre, with
// the tip grown by `grow` pixels on every side (negative: shrunk). The line tips are nibs one
// eighth of the size thick, the slanted ones spanning the size box corner to corner.
bool insideTip(const QString& type, double size, double dx, double dy, double grow)
{
    // Offsets are measured from the centre, so h and nib are half extents. Size 24 gives h 12 and
    // a nib 3 thick, half of it 1.5; a grow of -1 turns these into 11 and 0.5. The floor of 1
    // applies to sizes below 8.
    const double h = size / 2 + grow;
    const double nib = std::max(1.0, size / 8) / 2 + grow;
    const double s = std::numbers::sqrt2 / 2;
    if (type == BrushType::ROUND)
        return std::hypot(dx, dy) <= h;
    if (type == BrushType::SQUARE)
        return std::abs(dx) <= h && std::abs(dy) <= h;
    // The bound is measured along an axis, not across the slanted edge. Moving that edge outwards
    // by one pixel shifts the point where it meets the axis by sqrt(2), so grow has to be scaled.
    if (type == BrushType::DIAMOND)
        return std::abs(dx) + std::abs(dy) <= size / 2 + grow * std::numbers::sqrt2;
    if (type == BrushType::VERTICAL_LINE)
        return std::abs(dx) <= nib && std::abs(dy) <= h;
    if (type == BrushType::HORIZONTAL_LINE)
        return std::abs(dy) <= nib && std::abs(dx) <= h;
    // Turns the offset by 45 degrees into a part along the nib and a part across it. With y
    // pointing down, "/" runs along (1, -1) and so takes dx - dy. Whatever other type gets this
    // far is treated as "\". For size 24 the half length is 12 * sqrt(2), about 17.
    const double along = type == BrushType::FORWARD_LINE ? (dx - dy) * s : (dx + dy) * s;
    const double across = type == BrushType::FORWARD_LINE ? (dx + dy) * s : (dx - dy) * s;
    return std::abs(along) <= size / 2 * std::numbers::sqrt2 + grow && std::abs(across) <= nib;
}

// Which pixel centres of a 200 x 200 image some position of the tip along the polyline covers,
// the tip grown by `grow` pixels; found by moving the tip in steps of a quarter pixel.
std::vector<bool> sweptCoverage(
    const QString& type, double size, const std::vector<QPointF>& points, double grow)
{
    std::vector<bool> covered(200 * 200, false);
    const int reach = static_cast<int>(std::ceil(size + grow)) + 1;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const QPointF a = points[i];
        // The last point is paired with itself, so a path of one point still yields a tip position
        // and a tap gets a map.
        const QPointF b = i + 1 < points.size() ? points[i + 1] : a;
        // A distance of 0.5 gives 2 steps. Truncation can make steps slightly longer than a
        // quarter pixel, and the minimum of 1 prevents a division by zero when both ends coincide.
        const int steps
            = std::max(1, static_cast<int>(std::hypot(b.x() - a.x(), b.y() - a.y()) * 4));
        for (int k = 0; k <= steps; ++k) {
            const QPointF q = a + (b - a) * (static_cast<double>(k) / steps);
            for (int y = std::max(0, int(q.y()) - reach); y < std::min(200, int(q.y()) + reach);
                 ++y)
                for (int x = std::max(0, int(q.x()) - reach); x < std::min(200, int(q.x()) + reach);
                     ++x)
                    if (insideTip(type, size, x + 0.5 - q.x(), y + 0.5 - q.y(), grow))
                        covered[y * 200 + x] = true;
        }
    }
    return covered;
}

// Draws a stroke as the canvas does: a dab at the first point, then a piece per move.
void drawStroke(BrushTool& tool, stage::Node& surface, const std::vector<QPointF>& points)
{
    tool.apply(surface, points.front());
    for (std::size_t i = 1; i < points.size(); ++i)
        tool.apply(surface, points[i - 1], points[i]);
}

// Every pixel well inside the swept tip is fully covered and every pixel well outside it is
// blank; the one-pixel rim in between is anti-aliasing.
void expectSweptShape(
    const QString& type, double size, const std::vector<QPointF>& points, const QString& name)
{
    BrushTool tool(size, 0x2040C0, 1, 0, type);
    stage::Node surface;
    drawStroke(tool, surface, points);
    const stage::Image image = render(surface, 200, 200, name);
    // For a round tip of size 24 the shrunk radius is 11 and the grown one 13, so just the ring
    // between them goes unchecked.
    const std::vector<bool> inside = sweptCoverage(type, size, points, -1.0);
    const std::vector<bool> near = sweptCoverage(type, size, points, 1.0);
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) {
            if (inside[y * 200 + x]) {
                // A failed ASSERT leaves this helper but not the calling test, so the first bad
                // pixel ends the check of this tip and the loop over the types goes on.
                ASSERT_EQ(alphaAt(image, x, y), 255)
                    << type.toStdString() << " at " << x << "," << y << " should be covered";
            } else if (!near[y * 200 + x]) {
                ASSERT_EQ(alphaAt(image, x, y), 0)
                    << type.toStdString() << " at " << x << "," << y << " should be blank";
            }
        }
    }
}

// A type added here also needs a branch in insideTip, which would otherwise model it as the
// backward slant.
const QString allTypes[]
    = {BrushType::ROUND, BrushType::SQUARE, BrushType::DIAMOND, BrushType::VERTICAL_LINE,
        BrushType::HORIZONTAL_LINE, BrushType::FORWARD_LINE, BrushType::BACKWARD_LINE};

TEST(BrushToolTest, TapLeavesTheTipItself)
{
    for (const QString& type : allTypes)
        expectSweptShape(type, 24, {{100.3, 90.6}}, QStringLiteral("brush_tap_") + type);
}

TEST(BrushToolTest, DragLeavesTheSweptTipWithoutGapsAtAnySpeed)
{
    // Long fast jumps, a sharp turn back, and a crawl of a fraction of a pixel.
    const std::vector<QPointF> path
        = {{20, 100}, {150, 40}, {60, 170}, {60.4, 170.3}, {61, 171}, {180, 175}};
    for (const QString& type : allTypes)
        expectSweptShape(type, 24, path, QStringLiteral("brush_drag_") + type);
}

TEST(BrushToolTest, RoundBrushCoversADiscAtATapAndACapsuleAlongADrag)
{
    BrushTool tool(40, 0xFF0000, 1, 0, BrushType::ROUND);
    stage::Node surface;
    tool.apply(surface, {60, 60});
    stage::Image image = render(surface);
    EXPECT_TRUE(testing::inked(image, 60 + 18, 60));
    EXPECT_TRUE(testing::inked(image, 60, 60 - 19));
    EXPECT_TRUE(testing::inked(image, 60 + 13, 60 + 13)); // radius 18.4
    EXPECT_FALSE(testing::inked(image, 60 + 15, 60 + 15)); // radius 21.2
    EXPECT_EQ(testing::inkedBox(image), QRect(40, 40, 40, 40));

    // Drawn on the same surface without a reset, so the drag adds to the tap. The centre travels
    // 80 pixels, which widens the box from 40 to 120.
    tool.apply(surface, {60, 60}, {140, 60});
    image = render(surface);
    EXPECT_EQ(testing::inkedBox(image), QRect(40, 40, 120, 40));
    EXPECT_TRUE(testing::inked(image, 100, 40));
    EXPECT_FALSE(testing::inked(image, 100, 38));
}

TEST(BrushToolTest, SlantedBrushesLeaveTheirSlantAtTheEndsOfAStroke)
{
    // A horizontal drag: the forward nib "/" leaves its lower left end sticking out to the left
    // at the start, the backward nib "\" its upper left end.
    struct Case {
        QString type;
        QPoint covered;
        QPoint blank;
    };
    // The stroke starts at (60, 100) with a half size of 20, so "/" reaches from (40, 120) to (80,
    // 80). Pixel (41, 118) has its centre at (-18.5, 18.5) from the start, on that diagonal; (41,
    // 81) mirrors it and lies about 26 pixels to the side of a nib 5 thick.
    const Case cases[] = {
        {BrushType::FORWARD_LINE, {41, 118}, {41, 81}},
        {BrushType::BACKWARD_LINE, {41, 81}, {41, 118}},
    };
    for (const Case& c : cases) {
        BrushTool tool(40, 0, 1, 0, c.type);
        stage::Node surface;
        drawStroke(tool, surface, {{60, 100}, {100, 100}, {140, 100}});
        const stage::Image image = render(surface);
        EXPECT_TRUE(testing::inked(image, c.covered.x(), c.covered.y())) << c.type.toStdString();
        EXPECT_FALSE(testing::inked(image, c.blank.x(), c.blank.y())) << c.type.toStdString();
    }
}

TEST(BrushToolTest, StrokeBelowFullAlphaIsEvenWhereItsPiecesOverlap)
{
    for (const QString& type : {QString(BrushType::ROUND), QString(BrushType::SQUARE)}) {
        // Half alpha reveals double painting: two pieces blended one over the other would give
        // 0.75, about 191, where a single layer gives 128.
        BrushTool tool(20, 0x000000, 0.5, 0, type);
        stage::Node surface;
        drawStroke(tool, surface, {{30, 100}, {100, 100}, {40, 104}, {41, 104}});
        const stage::Image image = render(surface);
        const int single = alphaAt(image, 150 / 2, 92);
        EXPECT_NEAR(single, 128, 2);
        EXPECT_EQ(alphaAt(image, 100, 100), single) << type.toStdString();
        EXPECT_EQ(alphaAt(image, 40, 102), single) << type.toStdString();
    }
}

TEST(BrushToolTest, BlurSoftensTheSurfaceAndNoBlurLeavesItSharp)
{
    for (const double blur : {0.0, 6.0}) {
        // The tip spans 90 to 110 on both axes, so its middle is 10 pixels from the nearest edge
        // and must stay opaque even with a blur of 6.
        BrushTool tool(20, 0, 1, blur, BrushType::SQUARE);
        stage::Node surface;
        tool.apply(surface, {100, 100});
        const stage::Image image = render(surface);
        // Just outside the tip's edge at x = 110.
        const int outside = alphaAt(image, 111, 100);
        if (blur > 0)
            EXPECT_GT(outside, 0);
        else
            EXPECT_EQ(outside, 0);
        EXPECT_EQ(alphaAt(image, 100, 100), 255);
    }
}

TEST(BrushToolTest, EraseModeClearsTheRasterUnderTheStroke)
{
    BrushTool eraser(20, 0xFFFFFF, 1, 0, BrushType::ROUND, ToolMode::ERASE);
    EXPECT_EQ(eraser.mode(), ToolMode::ERASE);
    stage::Node surface;
    eraser.apply(surface, {50, 50}, {150, 50});
    stage::Image raster(200, 200, 0xFF00AA00);
    // The apply call above just draws. The clearing happens here, when the surface is combined
    // with the raster under the blend mode that belongs to the tool's mode.
    stage::renderInto(raster, surface, {}, ToolMode::blendMode(eraser.mode()));
    EXPECT_EQ(alphaAt(raster, 100, 50), 0);
    EXPECT_EQ(alphaAt(raster, 100, 70), 255);
    EXPECT_EQ(ToolMode::blendMode(ToolMode::NONE), stage::BlendMode::Normal);
}

TEST(BrushToolTest, DefinitionObjectCoversTheSamePixelsAsTheStroke)
{
    const std::vector<QPointF> path = {{30.5, 40.25}, {90, 120}, {150.75, 60}, {170, 170}};
    for (const QString& type : allTypes) {
        for (const double blur : {0.0, 3.0}) {
            BrushTool tool(16, 0x3366FF, 0.75, blur, type, {}, true);
            stage::Node surface;
            drawStroke(tool, surface, path);
            const std::shared_ptr<BrushDefinition> definition = tool.getBrushDefinition();
            ASSERT_TRUE(definition);
            BrushObject object(definition);
            // The definition's path is relative to its own corner, so the object must be moved to
            // position() before its pixels can line up with the stroke.
            object.setPos(definition->position().x(), definition->position().y());
            const auto difference = testing::alphaDifference(render(surface), render(object));
            EXPECT_LE(difference.largest, 1) << type.toStdString() << " blur " << blur << " at "
                                             << difference.x << "," << difference.y;
        }
    }
}

TEST(BrushToolTest, DefinitionHoldsTheStrokeRelativeToItsTopLeftCorner)
{
    BrushTool round(10, 0x123456, 0.5, 2, BrushType::ROUND, {}, true);
    stage::Node surface;
    EXPECT_EQ(round.getBrushDefinition(), nullptr);
    drawStroke(round, surface, {{50, 80}, {30, 90}, {70, 60}});
    const auto definition = round.getBrushDefinition();
    ASSERT_TRUE(definition);
    EXPECT_EQ(definition->type(), BrushType::ROUND);
    EXPECT_EQ(definition->color(), 0x123456u);
    EXPECT_EQ(definition->alpha(), 0.5);
    EXPECT_EQ(definition->size(), 10);
    EXPECT_EQ(definition->blur(), 2);
    // The corner takes the smallest x, from the second point, and the smallest y, from the third,
    // so it need not be a point of the stroke. The tip's radius is not counted.
    EXPECT_EQ(definition->position(), QPointF(30, 60));
    // A centre line: the dab and two pieces, joined.
    EXPECT_EQ(definition->commands(), (std::vector<int> {1, 2, 2, 2}));
    // Less (30, 60), the point (50, 80) becomes (20, 20). It appears twice because the dab is a
    // line of no length.
    EXPECT_EQ(definition->drawingData(), (std::vector<double> {20, 20, 20, 20, 0, 30, 40, 0}));

    // The other tips are one closed outline per dab or piece, of move-to and line-to only.
    BrushTool diamond(10, 0, 1, 0, BrushType::DIAMOND);
    drawStroke(diamond, surface, {{50, 80}, {30, 90}, {70, 60}});
    const auto outlines = diamond.getBrushDefinition();
    ASSERT_TRUE(outlines);
    const auto& commands = outlines->commands();
    const auto& data = outlines->drawingData();
    EXPECT_EQ(std::count(commands.begin(), commands.end(), 1), 3);
    for (std::size_t i = 0; i < commands.size(); ++i) {
        // Move-to and line-to take one point each, so command i owns data[2 * i] and data[2 * i +
        // 1]. A command with more numbers would break the indexing below.
        ASSERT_TRUE(commands[i] == 1 || commands[i] == 2);
        const bool lastOfOutline = i + 1 == commands.size() || commands[i + 1] == 1;
        if (!lastOfOutline)
            continue;
        std::size_t start = i;
        while (commands[start] != 1)
            --start;
        EXPECT_EQ(data[2 * start], data[2 * i]);
        EXPECT_EQ(data[2 * start + 1], data[2 * i + 1]);
    }
    diamond.resetTool();
    EXPECT_EQ(diamond.getBrushDefinition(), nullptr);
}

TEST(BrushToolTest, SettersKeepValuesInRange)
{
    BrushTool tool(8, 0xABCDEF, 0.4, 1, QStringLiteral("triangle"));
    EXPECT_EQ(tool.type(), BrushType::ROUND);
    EXPECT_EQ(tool.renderType(), ToolRenderType::CONTINUOUS);
    EXPECT_EQ(tool.layerType(), LayerType::DRAWING_LAYER);
    EXPECT_EQ(tool.mode(), ToolMode::NONE);
    // Values out of range are ignored, not clamped: the size stays 8 after 0 and -3, and the blur
    // stays 1 after -1.
    tool.setSize(0);
    tool.setSize(-3);
    EXPECT_EQ(tool.size(), 8);
    tool.setBlur(-1);
    EXPECT_EQ(tool.blur(), 1);
    tool.setType(BrushType::BACKWARD_LINE);
    EXPECT_EQ(tool.type(), BrushType::BACKWARD_LINE);
    tool.setObjectDrawingMode(true);
    EXPECT_EQ(tool.layerType(), LayerType::OBJECT_LAYER);
}

} // namespace
} // namespace scrivel
