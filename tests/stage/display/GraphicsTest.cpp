/*
 * Draws with Graphics and checks the outcome in two ways: through the pixels of a node rendered to
 * a QImage, and through the answers of hitTest, bounds and isEmpty. Tests that look at pixels draw
 * through a node, while purely geometric ones use a bare Graphics. Pen position, line style and
 * fill carry over from one drawing call to the next, so the order of the calls is part of each
 * case. The last test joins both ways by comparing hitTest with the rendered alpha at each pixel.
 */
#include "DisplayTestSupport.h"

#include <functional>
#include <gtest/gtest.h>

using namespace stage;
using displaytest::alphaAt;
using displaytest::rendered;
using displaytest::rgbAt;

TEST(Graphics, AFillClosesBackToItsStartButItsOutlineStaysOpen)
{
    Node node;
    Graphics& g = node.graphics();
    g.lineStyle(2, 0x0000FF);
    g.beginFill(0xFF0000);
    g.moveTo(10, 10);
    g.lineTo(90, 10);
    g.lineTo(90, 90);
    g.endFill(); // no line back to (10, 10)
    const QImage image = rendered(node, {100, 100});
    EXPECT_EQ(rgbAt(image, 70, 30), 0xFF0000u); // inside the closed triangle
    EXPECT_EQ(alphaAt(image, 30, 70), 0); // outside it
    // The line is 2 wide around y = 10, so it covers rows 9 and 10 in full. The fill also covers
    // row 10, and pure blue there means the line is painted last.
    EXPECT_EQ(rgbAt(image, 50, 10), 0x0000FFu); // the outline lies over the fill
    // The diagonal runs through this pixel, which is therefore only partly covered. That is why
    // the colour is compared here and not the alpha.
    EXPECT_EQ(rgbAt(image, 50, 50), 0xFF0000u); // the closing edge has no outline
    EXPECT_TRUE(node.graphics().hitTest({70, 30}));
    // This point is about 1.4 units past the diagonal, on the unfilled side.
    EXPECT_FALSE(node.graphics().hitTest({49, 51}));
    // Half a unit above the fill's top edge, so only the line, which reaches up to y = 9, can be
    // hit.
    EXPECT_TRUE(node.graphics().hitTest({50, 9.5}));
}

TEST(Graphics, FillsByTheNonZeroWindingRule)
{
    // Two squares drawn the same way round: their overlap stays filled (even-odd would empty
    // it). A square drawn the other way round inside cuts a hole.
    Node same;
    same.graphics().beginFill(0x00FF00);
    same.graphics().drawRect(0, 0, 60, 60);
    same.graphics().drawRect(30, 30, 60, 60);
    same.graphics().endFill();
    const QImage a = rendered(same, {100, 100});
    // (45, 45) lies in both squares, which share the area from 30 to 60, so its winding is 2.
    EXPECT_EQ(alphaAt(a, 45, 45), 255);
    EXPECT_TRUE(same.graphics().hitTest({45, 45}));

    Node holed;
    Graphics& g = holed.graphics();
    g.beginFill(0x00FF00);
    g.drawRect(0, 0, 90, 90);
    // Goes down first and then right, against the way drawRect goes round, so the windings at (45,
    // 45) add up to zero. endFill() closes the missing fourth side.
    g.moveTo(30, 30);
    g.lineTo(30, 60);
    g.lineTo(60, 60);
    g.lineTo(60, 30);
    g.endFill();
    const QImage b = rendered(holed, {100, 100});
    EXPECT_EQ(alphaAt(b, 45, 45), 0);
    EXPECT_EQ(alphaAt(b, 15, 15), 255);
    EXPECT_FALSE(holed.graphics().hitTest({45, 45}));
}

TEST(Graphics, LineStylesSetCapsJointsAndNoLine)
{
    struct Case {
        const char* name;
        CapsStyle caps;
        bool hitPastTheEnd; // 3 units beyond the end of a line 10 wide
    };
    for (const Case& c : {Case {"none", CapsStyle::None, false},
             Case {"round", CapsStyle::Round, true}, Case {"square", CapsStyle::Square, true}}) {
        Graphics g;
        g.lineStyle(10, 0, 1, false, c.caps);
        g.moveTo(20, 20);
        g.lineTo(80, 20);
        // Caps extend the line by half its width, from x = 80 to 85, so (83, 20) needs a cap. The
        // next point is 4 across and 4 down from the end, 5.7 away: outside a round cap of radius
        // 5, inside a square one.
        EXPECT_EQ(g.hitTest({83, 20}), c.hitPastTheEnd) << c.name;
        // Only the square cap reaches the corner of its end.
        EXPECT_EQ(g.hitTest({84, 24}), c.caps == CapsStyle::Square) << c.name;
        // Half the width is 5, so 4 units off the middle is a hit and 6 units is not, whatever the
        // cap.
        EXPECT_TRUE(g.hitTest({50, 24})) << c.name;
        EXPECT_FALSE(g.hitTest({50, 26})) << c.name;
    }

    // A miter joint reaches the corner; a bevel cuts it.
    for (const JointStyle joint : {JointStyle::Miter, JointStyle::Bevel, JointStyle::Round}) {
        Graphics g;
        g.lineStyle(10, 0, 1, false, CapsStyle::None, joint);
        g.moveTo(0, 50);
        g.lineTo(50, 50);
        g.lineTo(50, 100);
        // The outer corner of a miter is at (55, 45). The bevel cuts from (50, 45) to (55, 50),
        // and a round joint reaches 5 units from (50, 50), while (54, 46) is 5.7 away.
        EXPECT_EQ(g.hitTest({54, 46}), joint == JointStyle::Miter) << static_cast<int>(joint);
    }

    // Without a line, segments only carry the fill, or move the pen.
    Node node;
    node.graphics().lineStyle(4, 0xFF0000);
    node.graphics().lineStyle();
    node.graphics().moveTo(10, 10);
    node.graphics().lineTo(90, 10);
    EXPECT_TRUE(node.graphics().isEmpty());
    // A thickness of NaN counts as no line, just like the call without arguments.
    node.graphics().lineStyle(qQNaN());
    node.graphics().lineTo(90, 90);
    EXPECT_TRUE(node.graphics().isEmpty());
    node.graphics().lineStyle(4, 0xFF0000);
    node.graphics().lineTo(10, 90); // starts where the pen was left: (90, 90)
    EXPECT_TRUE(node.graphics().hitTest({50, 90}));
    // Turning the line on again must not bring back segments drawn while it was off.
    EXPECT_FALSE(node.graphics().hitTest({50, 10}));
}

TEST(Graphics, DrawsColourAndAlphaOfLinesAndFills)
{
    Node node;
    node.graphics().beginFill(0x0000FF, 0.5);
    node.graphics().drawRect(0, 0, 20, 20);
    node.graphics().endFill();
    node.graphics().lineStyle(6, 0x00FF00, 1);
    node.graphics().moveTo(30, 10);
    node.graphics().lineTo(60, 10);
    const QImage image = rendered(node, {64, 24});
    // Half of 255 is 127.5, so the tolerance of 1 allows for rounding either way.
    EXPECT_NEAR(alphaAt(image, 10, 10), 128, 1);
    EXPECT_EQ(rgbAt(image, 10, 10), 0x0000FFu);
    EXPECT_EQ(image.pixel(45, 10), 0xFF00FF00u);
}

TEST(Graphics, ATapOfARoundLineMakesADot)
{
    Graphics g;
    g.lineStyle(10, 0, 1, false, CapsStyle::Round);
    g.moveTo(50, 50);
    // The segment has no length, so what is drawn comes from the caps alone: a disc of radius 5. A
    // point 3 units away is inside it and one 7 units away is not.
    g.lineTo(50, 50);
    EXPECT_TRUE(g.hitTest({53, 50}));
    EXPECT_FALSE(g.hitTest({57, 50}));
    Node node;
    // Assigning to the node's graphics gives it the whole recorded drawing, so the same dot is
    // checked in pixels too.
    node.graphics() = g;
    EXPECT_EQ(alphaAt(rendered(node, {100, 100}), 50, 53), 255);
}

TEST(Graphics, CurvesAndShapesFollowTheirGeometry)
{
    Graphics g;
    g.beginFill(0);
    g.drawCircle(50, 50, 40);
    g.endFill();
    EXPECT_TRUE(g.hitTest({50, 11}));
    EXPECT_TRUE(g.hitTest({78, 78})); // 39.6 from the centre
    EXPECT_FALSE(g.hitTest({80, 80}));
    // The width may differ slightly from 80, so a small tolerance is allowed.
    EXPECT_NEAR(g.bounds().width(), 80, 0.05);

    Graphics ellipse;
    ellipse.beginFill(0);
    // No endFill() follows here or for the rounded rectangle: an open fill can already be hit.
    ellipse.drawEllipse(0, 0, 100, 20);
    EXPECT_TRUE(ellipse.hitTest({99, 10}));
    EXPECT_FALSE(ellipse.hitTest({50, 21}));

    Graphics rounded;
    rounded.beginFill(0);
    rounded.drawRoundRect(0, 0, 100, 50, 20);
    EXPECT_TRUE(rounded.hitTest({50, 1}));
    // (2, 2) lies in the corner that the rounding takes away, though it is inside the plain
    // rectangle.
    EXPECT_FALSE(rounded.hitTest({2, 2}));

    Graphics curve;
    curve.lineStyle(2, 0);
    curve.moveTo(0, 0);
    // Halfway along, a quadratic curve is at (start + 2 * control + end) / 4, here y = (0 + 200 +
    // 0) / 4 = 50. The control point itself is not on the curve.
    curve.curveTo(50, 100, 100, 0); // passes (50, 50)
    EXPECT_TRUE(curve.hitTest({50, 50}));
    EXPECT_FALSE(curve.hitTest({50, 60}));
}

TEST(Graphics, DrawsPathListsAndStopsQuietlyAtMalformedData)
{
    Graphics g;
    g.lineStyle(2, 0);
    // The commands take 2, 2 and 4 numbers, using up all eight. The curve's middle is at x = (100
    // + 2 * 150 + 100) / 4 = 125.
    g.drawPath({Graphics::MOVE_TO, Graphics::LINE_TO, Graphics::CURVE_TO},
        {0, 0, 100, 0, 150, 50, 100, 100});
    EXPECT_TRUE(g.hitTest({50, 0}));
    EXPECT_TRUE(g.hitTest({125, 50}));

    struct Case {
        const char* name;
        std::vector<int> commands;
        std::vector<double> data;
    };
    for (const Case& c : {Case {"unknown command", {1, 2, 7, 2}, {0, 0, 100, 0, 100, 100}},
             Case {"too few numbers", {1, 2, 2}, {0, 0, 100, 0, 100}},
             Case {"curve cut short", {1, 2, 3}, {0, 0, 100, 0, 100, 100, 5}}}) {
        Graphics bad;
        bad.lineStyle(2, 0);
        // Every case starts with a good line from (0, 0) to (100, 0). The rest would lead towards
        // (100, 100), so a hit at (100, 50) would show that drawing went on past the bad command
        // or the missing numbers.
        bad.drawPath(c.commands, c.data);
        EXPECT_TRUE(bad.hitTest({50, 0})) << c.name; // what came before is drawn
        EXPECT_FALSE(bad.hitTest({100, 50})) << c.name; // nothing after
    }
    Graphics empty;
    empty.drawPath({}, {1, 2, 3});
    EXPECT_TRUE(empty.isEmpty());
}

TEST(Graphics, ClearForgetsDrawingAndStyles)
{
    Graphics g;
    g.lineStyle(3, 0);
    g.beginFill(0);
    g.drawRect(0, 0, 10, 10);
    // Called while the fill is still open, so it has to drop the fill as well as the line style.
    g.clear();
    EXPECT_TRUE(g.isEmpty());
    EXPECT_TRUE(g.bounds().isNull());
    EXPECT_FALSE(g.hitTest({5, 5}));
    g.moveTo(0, 0);
    g.lineTo(10, 10); // no line style after clear()
    EXPECT_TRUE(g.isEmpty());
}

TEST(Graphics, PixelHintingPutsAThinLineOnWholePixels)
{
    for (const bool hinting : {false, true}) {
        Node node;
        node.graphics().lineStyle(1, 0, 1, hinting);
        node.graphics().moveTo(0, 10);
        node.graphics().lineTo(40, 10); // between rows 9 and 10 unhinted
        const QImage image = rendered(node, {40, 20});
        if (hinting) {
            EXPECT_EQ(alphaAt(image, 20, 10), 255);
            EXPECT_EQ(alphaAt(image, 20, 9), 0);
        } else {
            // Unhinted, the line spans y = 9.5 to 10.5 and covers about half of each row, giving
            // an alpha near 128 in both. The limits of 200 and 50 leave room around that.
            EXPECT_LT(alphaAt(image, 20, 10), 200);
            EXPECT_GT(alphaAt(image, 20, 9), 50);
        }
    }
}

TEST(Graphics, HitTestsAgreeWithThePixelsDrawn)
{
    struct Case {
        const char* name;
        std::function<void(Graphics&)> draw;
    };
    const std::vector<Case> cases = {
        {"round curve",
            [](Graphics& g) {
                g.lineStyle(9, 0);
                g.moveTo(5, 50);
                g.curveTo(30, -20, 60, 40);
                g.curveTo(80, 80, 55, 75);
            }},
        {"square mitred polyline",
            [](Graphics& g) {
                g.lineStyle(7, 0, 1, false, CapsStyle::Square, JointStyle::Miter);
                g.moveTo(10, 10);
                g.lineTo(70, 20);
                g.lineTo(20, 60);
            }},
        {"curved fill with an outline",
            [](Graphics& g) {
                g.lineStyle(3, 0, 1, false, CapsStyle::None, JointStyle::Bevel);
                g.beginFill(0);
                g.moveTo(10, 70);
                g.curveTo(40, 0, 70, 70);
                g.lineTo(40, 50);
                g.endFill();
            }},
    };
    for (const Case& c : cases) {
        Node node;
        c.draw(node.graphics());
        const QImage image = rendered(node, {80, 80});
        int covered = 0;
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 80; ++x) {
                // Tests the centre of the pixel, since pixel (x, y) covers the square from (x, y)
                // to (x + 1, y + 1).
                const bool hit = node.graphics().hitTest({x + 0.5, y + 0.5});
                const int alpha = alphaAt(image, x, y);
                covered += hit;
                // The two checks leave edge pixels some freedom: a partly covered one may be hit
                // or missed, but a full one must be hit and an empty one must not.
                if (alpha == 255) {
                    EXPECT_TRUE(hit) << c.name << " at " << x << "," << y;
                }
                if (hit) {
                    EXPECT_GT(alpha, 0) << c.name << " at " << x << "," << y;
                }
            }
        // Without this, a case that drew nothing and hit nothing would pass every check above.
        EXPECT_GT(covered, 100) << c.name;
        // The bounds hold every pixel drawn.
        const QRect box = node.graphics().bounds().toAlignedRect();
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 80; ++x)
                if (alphaAt(image, x, y) > 0) {
                    // One pixel of slack on each side allows for softened edges.
                    EXPECT_TRUE(box.adjusted(-1, -1, 1, 1).contains(x, y)) << c.name;
                }
    }
}
