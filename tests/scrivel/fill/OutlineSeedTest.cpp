// A bucket press on the page's outline fills the area beside it: the nearest pixel within reach
// where the outline is transparent seeds the fill, and a press too deep inside the line art
// changes nothing and writes no snapshot.
#include "scrivel/OutlineSeed.h"

#include "scrivel/canvas/CanvasFixture.h"
#include "scrivel/tools/FillBucketTool.h"
#include "stage/display/Bitmap.h"

namespace scrivel::test {
namespace {

constexpr stage::Argb BLANK = 0x00FFFFFF;
constexpr stage::Argb GREEN = 0xFF2E9D4A;

// Two thick lines across the 200 x 100 canvas: x 0 to 14 along its left edge, and x 80 to 109
// whose left column is anti-aliased (half transparent). The open areas between them: LEFT from
// x 15 to 79, RIGHT from x 110 on.
stage::Image twoBars()
{
    stage::Image outline(200, 100, 0x00000000);
    outline.fillRect(QRect(0, 0, 15, 100), 0xFF000000);
    outline.fillRect(QRect(80, 0, 30, 100), 0xFF000000);
    outline.fillRect(QRect(80, 0, 1, 100), 0x80000000);
    return outline;
}

constexpr QPoint INSIDE_LEFT {45, 60};
constexpr QPoint INSIDE_RIGHT {160, 60};

class OutlineSeedTest : public CanvasTest {
protected:
    OutlineSeedTest()
        : CanvasTest(10)
    {
        canvas->setOverlay(std::make_unique<stage::Bitmap>(twoBars()));
        QObject::connect(canvas, &ScrivelCanvas::historyLengthChange, [this] { ++writes; });
        canvas->setActiveTool(&bucket);
    }
    bool painted(const QPoint& at) const { return pixel(at.x(), at.y()) != BLANK; }

    FillBucketTool bucket {GREEN, true};
    int writes = 0;
};

TEST_F(OutlineSeedTest, APressOnTheOutlineFillsTheNearestAreaWithinReach)
{
    enum class Filled { Left, Right, Nothing };
    const struct {
        const char* name;
        QPointF press;
        Filled filled;
    } cases[] = {
        {"beside the line", {50.5, 40.5}, Filled::Left},
        {"on the line's soft rim", {80.5, 40.5}, Filled::Left},
        {"on the line, near its left side", {83.5, 40.5}, Filled::Left},
        {"on the line, twelve pixels from its right side", {98.5, 40.5}, Filled::Right},
        {"on the line, thirteen pixels from either side", {97.5, 40.5}, Filled::Nothing},
        {"in the middle of the line", {95.5, 40.5}, Filled::Nothing},
        {"on the line at the canvas's corner, within reach", {4.5, 0.5}, Filled::Left},
        {"on the line at the canvas's edge, out of reach", {0.5, 99.5}, Filled::Nothing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        canvas->clearCanvas();
        const int before = writes;
        tap(c.press);
        EXPECT_EQ(painted(INSIDE_LEFT), c.filled == Filled::Left);
        EXPECT_EQ(painted(INSIDE_RIGHT), c.filled == Filled::Right);
        EXPECT_EQ(writes - before, c.filled == Filled::Nothing ? 0 : 1) << "one snapshot a fill";
        // Only the soft fringe of the area reaches under the line, never the line's middle.
        EXPECT_FALSE(painted({95, 40}));
    }
}

TEST_F(OutlineSeedTest, WithTheOutlineTakenAwayThePressedPixelSeedsTheFill)
{
    canvas->setOverlay(nullptr);
    tap(QPointF(95.5, 40.5));
    EXPECT_TRUE(painted(INSIDE_LEFT));
    EXPECT_TRUE(painted({95, 40}));
    EXPECT_EQ(writes, 1);
}

// The search itself, on outline pixels given straight: the nearest transparent pixel, the
// first in reading order among equally near ones, clipped to the canvas.
TEST(OutlineFillSeed, FindsTheNearestTransparentPixelWithinReach)
{
    const stage::Image outline = twoBars();
    int asked = 0;
    const SourceArea area = [&](const QRect& rect) {
        ++asked;
        return SourcePixels(outline.copy(rect));
    };
    const struct {
        QPoint pressed;
        std::optional<QPoint> seed;
    } cases[] = {
        {{50, 40}, QPoint(50, 40)}, {{80, 40}, QPoint(79, 40)}, {{86, 40}, QPoint(79, 40)},
        {{91, 40}, QPoint(79, 40)}, // twelve to the left
        {{92, 40}, std::nullopt}, // thirteen to the left, eighteen to the right
        {{98, 40}, QPoint(110, 40)}, {{3, 0}, QPoint(15, 0)}, {{2, 99}, std::nullopt},
        {{200, 40}, std::nullopt}, // outside the canvas
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pressed.x() << "," << c.pressed.y());
        EXPECT_EQ(outlineFillSeed(area, c.pressed, outline.size()), c.seed);
    }
    EXPECT_EQ(asked, 8) << "one small window a press";
}

} // namespace
} // namespace scrivel::test
