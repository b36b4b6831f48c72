// A bucket press on a shipped page's outline fills the area the child meant, the one nearest to
// the press, and never paints a fringe along the rest of the outline.
#include "ScreenFixture.h"
#include "support/ShippedData.h"

namespace colouring::test {
namespace {

// The forest page's fox: a frame whose bottom band is cut off by a line across it, canvas rows
// 717 to 730, with the picture at one canvas pixel per screen unit.
QImage forestPage()
{
    return QImage(testsupport::shippedDataPath(QStringLiteral("menu/forest/forest1.png")));
}

QPointF onScreen(QPointF canvasPixel)
{
    return canvasPixel + QPointF(portraitLayout().canvasHome.x(), portraitLayout().canvasHome.y());
}

class OutlinePress : public ScreenTest {
protected:
    OutlinePress()
        : ScreenTest(forestPage())
    {
    }
    void SetUp() override
    {
        load();
        ASSERT_TRUE(screen->ready());
        tap("fillbucket_tool_mc");
    }
    static QPointF onScreen(QPointF canvasPixel)
    {
        return canvasPixel
            + QPointF(portraitLayout().canvasHome.x(), portraitLayout().canvasHome.y());
    }
};

// Every pixel of `area` (canvas pixels) as the screen shows it, before and after.
int changedIn(const QImage& before, const QImage& after, const QRect& area)
{
    int changed = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QPoint at = onScreen(QPointF(x, y)).toPoint();
            changed += before.pixel(at) != after.pixel(at);
        }
    return changed;
}

TEST_F(OutlinePress, APressOnTheLineFillsTheNearerAreaAndNothingAlongTheOutline)
{
    // Above the line: the page's background around the fox; below it: the band.
    const QRect background(30, 690, 660, 20);
    const QRect band(30, 738, 660, 80);
    const QPointF inBackground(60, 600);
    const QPointF inBand(360, 760);
    const struct {
        const char* name;
        QPointF press; // canvas pixels, on the line
        bool fillsBackground;
    } cases[] = {
        {"near the line's top", {360.5, 719.5}, true},
        {"near the line's bottom", {200.5, 728.5}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tap("clear_btn");
        const unsigned snapshots = canvas().historyLength();
        const QImage before = stage.grab();
        tap(onScreen(c.press));
        const QImage after = stage.grab();
        EXPECT_EQ(canvas().historyLength(), snapshots + 1);

        const QRgb fill = 0xFF000000 | screen->tools()->fillBucket.fillColor();
        const QPointF meant = c.fillsBackground ? inBackground : inBand;
        const QPointF other = c.fillsBackground ? inBand : inBackground;
        EXPECT_EQ(after.pixel(onScreen(meant).toPoint()), fill);
        EXPECT_EQ(after.pixel(onScreen(other).toPoint()), before.pixel(onScreen(other).toPoint()));
        // The other side of the line shows no fringe, and neither do the fox's face, the
        // band's ovals or the frame's far corners.
        EXPECT_EQ(changedIn(before, after, c.fillsBackground ? band : background), 0);
        EXPECT_EQ(changedIn(before, after, QRect(200, 250, 320, 300)), 0) << "the fox's face";
        // The line itself shows as it did: the paint lies under it.
        EXPECT_EQ(changedIn(before, after, QRect(30, 719, 660, 10)), 0);
    }
}

} // namespace
} // namespace colouring::test
