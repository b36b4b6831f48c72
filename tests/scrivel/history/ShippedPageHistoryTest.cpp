// Undo and redo on a shipped page of dense line art, the colouring screen's canvas: every step
// back and forth shows exactly the pixels that a history keeping full copies would show.
#include "scrivel/ScrivelCanvas.h"
#include "scrivel/tools/FillBucketTool.h"
#include "stage/display/Bitmap.h"
#include "stage/display/Stage.h"
#include "support/PixelAsserts.h"
#include "support/ShippedData.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <vector>

namespace scrivel::test {
namespace {

using testsupport::sameImages;

constexpr unsigned WIDTH = 720;
constexpr unsigned HEIGHT = 1180;
constexpr unsigned LEVELS = 10;
const QPointF CANVAS_AT(0, 220);
// A pixel of the page's largest area, the sky.
const QPointF SKY(60, 19);

class ShippedPageHistoryTest : public ::testing::Test {
protected:
    ShippedPageHistoryTest()
    {
        const QImage page(testsupport::shippedDataPath(QStringLiteral("menu/farm/farm1.png")));
        canvas = stage.addChild(std::make_unique<ScrivelCanvas>(WIDTH, HEIGHT, LEVELS,
            std::make_unique<stage::Bitmap>(stage::Image::fromQImage(page), true)));
        canvas->setPos(CANVAS_AT.x(), CANVAS_AT.y());
        canvas->setActiveTool(&bucket);
    }
    void tapBucket(const QPointF& at, stage::Argb colour)
    {
        bucket.setFillColor(colour);
        stage.pointerDown(at + CANVAS_AT);
        stage.pointerUp(at + CANVAS_AT);
        // The event loop turns between taps; the snapshots are packed then.
        QCoreApplication::processEvents();
    }
    // A copy of the raster layer of its own, as a history of full copies would keep it.
    stage::Image rasterCopy() const
    {
        const stage::Image& raster = canvas->rasterLayer().image();
        return raster.copy(raster.rect());
    }
    ::testing::AssertionResult showsLevel(const std::vector<stage::Image>& model)
    {
        const unsigned position = canvas->historyPosition();
        if (position >= model.size())
            return ::testing::AssertionFailure() << "position " << position;
        return sameImages(model[position].qimage(), canvas->rasterLayer().image().qimage())
            << " at position " << position;
    }

    stage::Stage stage {QSizeF(WIDTH, HEIGHT + 220)};
    FillBucketTool bucket {0xFF3366CC, true};
    ScrivelCanvas* canvas = nullptr;
};

TEST_F(ShippedPageHistoryTest, EveryUndoAndRedoOfAlternatingFillsShowsTheFullCopy)
{
    const stage::Argb colours[] = {0xFF3366CC, 0xFFCC6633};
    // The model: what the raster showed after each fill, oldest first; ten levels keep the
    // last ten.
    std::vector<stage::Image> shown;
    for (int n = 0; n < 12; ++n) {
        tapBucket(SKY, colours[n % 2]);
        shown.push_back(rasterCopy());
    }
    const std::vector<stage::Image> model(shown.end() - LEVELS, shown.end());
    ASSERT_EQ(canvas->historyLength(), LEVELS);
    ASSERT_FALSE(sameImages(model[0].qimage(), model[1].qimage()));

    EXPECT_TRUE(showsLevel(model));
    for (unsigned n = 0; n + 1 < LEVELS; ++n) {
        canvas->prevHistory();
        EXPECT_TRUE(showsLevel(model));
    }
    EXPECT_EQ(canvas->historyPosition(), 0u);
    for (unsigned n = 0; n + 1 < LEVELS; ++n) {
        canvas->nextHistory();
        EXPECT_TRUE(showsLevel(model));
    }
    // Back and forth by one, and by two, from every position down.
    for (unsigned n = 0; n + 2 < LEVELS; ++n) {
        canvas->prevHistory();
        EXPECT_TRUE(showsLevel(model));
        canvas->prevHistory();
        EXPECT_TRUE(showsLevel(model));
        canvas->nextHistory();
        EXPECT_TRUE(showsLevel(model));
    }
    while (canvas->historyPosition() + 1 < LEVELS) {
        canvas->nextHistory();
        EXPECT_TRUE(showsLevel(model));
    }
}

} // namespace
} // namespace scrivel::test
