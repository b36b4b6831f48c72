// The brush's blur is set in the pixels of the window, so that a stroke looks the same soft at
// every zoom; what the release commits into the raster is the blur in canvas pixels.
#include "scrivel/canvas/CanvasFixture.h"
#include "scrivel/tools/BrushTool.h"
#include "scrivel/values/BrushType.h"
#include "support/PixelAsserts.h"

namespace scrivel::test {
namespace {

class CanvasBlurCommitTest : public CanvasTest { };

TEST_F(CanvasBlurCommitTest, ABlurredStrokeCommitsTheSameAtEveryZoom)
{
    BrushTool brush(6, 0x204080, 1, 2, BrushType::ROUND);
    canvas->setActiveTool(&brush);
    // Inside the window at every zoom below, which keeps the canvas's middle in view.
    const std::vector<QPointF> path {{90, 45}, {100, 52}, {110, 55}};
    stroke(path);
    const stage::Image atZoomOne = canvas->rasterLayer().image().copy();

    const struct {
        double zoom;
        double blur;
    } cases[] = {{2, 4}, {4, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "zoom " << c.zoom);
        canvas->clearCanvas();
        canvas->setZoom(c.zoom);
        brush.setBlur(c.blur);
        stroke(path);
        EXPECT_TRUE(
            testsupport::sameImages(atZoomOne.qimage(), canvas->rasterLayer().image().qimage()));
    }
}

} // namespace
} // namespace scrivel::test
