// Fill, colour sampling, clearing, drawing into the raster layer and flattening, through the
// canvas: a fill-bucket press on the stage, and the members the colouring screen calls.
#include "scrivel/canvas/CanvasFixture.h"
#include "scrivel/fill/LineArt.h"
#include "scrivel/tools/FillBucketTool.h"
#include "stage/display/Bitmap.h"
#include "support/PixelAsserts.h"

namespace scrivel::test {
namespace {

using testsupport::sameImages;

// Transparent white. The tests compare all 32 bits, so a pixel with zero alpha but other colour
// bits doesn't count as blank.
constexpr stage::Argb BLANK = 0x00FFFFFF;
constexpr stage::Argb BLUE = 0xFF3366CC;

// A 200 x 100 canvas with ten levels of history and the line art over its raster layer.
class CanvasFillMembersTest : public CanvasTest {
protected:
    // The signal is connected after the canvas exists, so `writes` starts at 0 while
    // historyLength() already reports 1. That is why one fill gives writes 1 but a history length
    // of 2.
    CanvasFillMembersTest()
        : CanvasTest(10)
    {
        canvas->setOverlay(std::make_unique<stage::Bitmap>(testsupport::lineArt()));
        // The cast relies on the overlay being the Bitmap installed on the line above. The image
        // is kept so that a test can later check the overlay's pixels against it.
        overlayImage = static_cast<stage::Bitmap*>(canvas->overlay())->image();
        QObject::connect(canvas, &ScrivelCanvas::historyLengthChange, [this] { ++writes; });
        canvas->setActiveTool(&bucket);
    }
    const stage::Image& raster() const { return canvas->rasterLayer().image(); }

    FillBucketTool bucket {BLUE, true};
    stage::Image overlayImage;
    int writes = 0;
};

TEST_F(CanvasFillMembersTest, APressOutsideTheCanvasChangesNothingAndWritesNothing)
{
    // One point beyond each edge. 200 and 100 are the first coordinates outside the canvas, and
    // -0.5 must count as outside although truncating it would give row 0.
    for (const QPointF point :
        {QPointF(200, 50), QPointF(-1, 50), QPointF(50, -0.5), QPointF(50, 100)}) {
        canvas->fill(point, BLUE, true);
        EXPECT_EQ(writes, 0) << point.x() << "," << point.y();
    }
    EXPECT_TRUE(sameImages(stage::Image(200, 100).qimage(), raster().qimage()));
    EXPECT_EQ(canvas->historyLength(), 1u);
}

TEST_F(CanvasFillMembersTest, TheBucketFillsTheShapeTheOutlineBoundsAndPaintGoesUnderIt)
{
    tap(testsupport::insideRing);
    EXPECT_EQ(pixel(30, 30), BLUE);
    EXPECT_EQ(pixel(30, 14), BLUE);
    // Only the alpha is checked here, because the soft fringe fades and the pixel need not have
    // the full fill colour.
    EXPECT_NE(pixel(30, 11) >> 24, 0u) << "the soft fringe reaches under the outline";
    for (const QPoint other : {testsupport::insideSquare, testsupport::insideTriangle,
             testsupport::onBackground, QPoint(150, 50)})
        EXPECT_EQ(pixel(other.x(), other.y()), BLANK) << other.x() << "," << other.y();
    // The overlay is never painted, and it still shows over the paint.
    EXPECT_TRUE(sameImages(
        overlayImage.qimage(), static_cast<stage::Bitmap*>(canvas->overlay())->image().qimage()));
    EXPECT_EQ(canvas->getColorAtPoint({30, 10}, true), 0xFF000000u);
    EXPECT_EQ(canvas->historyLength(), 2u);
    EXPECT_EQ(writes, 1);
}

TEST_F(CanvasFillMembersTest, WithoutTheWholeCanvasTheOutlineDoesNotBoundTheFill)
{
    // With this off, the region is searched in the raster alone. The raster is still blank, so it
    // is one region, and all 200 x 100 pixels turn blue, those under the outlines included.
    bucket.setUseEntireCanvas(false);
    tap(testsupport::insideRing);
    EXPECT_TRUE(sameImages(stage::Image(200, 100, BLUE).qimage(), raster().qimage()));
}

TEST_F(CanvasFillMembersTest, ObjectsNeitherBoundTheFillNorReceivePaint)
{
    // The object covers x and y from 20 to 39, so the seed at (30, 30) lies beneath it.
    const QList<ScrivelObject*> shapes = addShapes({QRectF(20, 20, 20, 20)});
    canvas->objectManager().setSelection(shapes);
    canvas->fill(testsupport::insideRing, BLUE, true);
    EXPECT_EQ(pixel(30, 30), BLUE) << "under the object";
    EXPECT_EQ(canvas->objectLayer().numChildren(), 1);
    EXPECT_TRUE(canvas->objectManager().selection().isEmpty()) << "the fill deselects";
}

TEST_F(CanvasFillMembersTest, AFillThatChangesNothingStillWritesASnapshot)
{
    canvas->fill({150, 50}, 0x00FF0000, false);
    EXPECT_EQ(pixel(150, 50), 0xFFFF0000u) << "alpha 0 fills opaquely";
    const stage::Image filled = raster();
    // The region already has this colour, because the first call turned 0x00FF0000 into
    // 0xFFFF0000. The pixels stay as they are, yet the history still grows from 2 to 3.
    canvas->fill({150, 50}, 0xFFFF0000, false);
    EXPECT_TRUE(sameImages(filled.qimage(), raster().qimage()));
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(canvas->historyLength(), 3u);
}

TEST_F(CanvasFillMembersTest, HalfTransparentFillsGiveAlphaOnceHardAndSquaredSoft)
{
    canvas->fill({150, 50}, 0x80FF0000, false, false);
    EXPECT_EQ(pixel(150, 50), 0x80FF0000u);
    // Undoing restores the blank raster, so the soft fill isn't blended over the hard one. Its
    // paint goes through a mask of its own alpha: 0x80 * 0x80 / 255 = 128 * 128 / 255, about 64,
    // which is 0x40.
    canvas->prevHistory();
    canvas->fill({150, 50}, 0x80FF0000, false, true);
    EXPECT_EQ(pixel(150, 50), 0x40FF0000u);
}

TEST_F(CanvasFillMembersTest, AFillIsUndoneLikeAStroke)
{
    tap(testsupport::insideSquare);
    canvas->prevHistory();
    EXPECT_EQ(pixel(85, 30), BLANK);
    canvas->nextHistory();
    EXPECT_EQ(pixel(85, 30), BLUE);
}

TEST_F(CanvasFillMembersTest, ColourSamplingReadsTheRasterOrTheWholePicture)
{
    EXPECT_EQ(canvas->getColorAtPoint({150, 50}), BLANK);
    // The whole picture is sampled over white, so a blank spot reads as opaque white instead of
    // BLANK.
    EXPECT_EQ(canvas->getColorAtPoint({150, 50}, true), 0xFFFFFFFFu);
    EXPECT_EQ(canvas->getColorAtPoint({30, 10}), BLANK);
    EXPECT_EQ(canvas->getColorAtPoint({30, 10}, true), 0xFF000000u);
    // Points outside the canvas give 0, which differs from BLANK and so can be told from a
    // transparent pixel.
    EXPECT_EQ(canvas->getColorAtPoint({200, 10}, true), 0u);
    EXPECT_EQ(canvas->getColorAtPoint({-1, 10}), 0u);
    // The pixel is written straight into the layer's image, without a fill, so the changed
    // rectangle has to be reported to the layer by hand.
    canvas->rasterLayer().image().setPixel(150, 50, 0x80FF0000);
    canvas->rasterLayer().imageChanged(QRect(150, 50, 1, 1));
    EXPECT_EQ(canvas->getColorAtPoint({150.7, 50.2}), 0x80FF0000u);
    // Half-transparent red over white: red stays 255, while green and blue become 255 - 128 = 127,
    // or 0x7F. The point (150.7, 50.2) falls in pixel (150, 50).
    EXPECT_EQ(canvas->getColorAtPoint({150.7, 50.2}, true), 0xFFFF7F7Fu);
}

TEST_F(CanvasFillMembersTest, DrawingIsOpaqueByDefaultAndTransparentOnDemand)
{
    // The hard fill keeps alpha at 0x80. A soft one would leave 0x40 and change the blended values
    // expected below.
    canvas->fill(testsupport::insideSquare, 0x80FF0000, true, false);
    const stage::Image opaque = canvas->drawing();
    EXPECT_EQ(opaque.size(), QSize(200, 100));
    EXPECT_TRUE(opaque.opaque());
    EXPECT_EQ(opaque.pixel(150, 50), 0xFFFFFFFFu);
    EXPECT_EQ(opaque.pixel(85, 30), 0xFFFF7F7Fu);
    EXPECT_EQ(opaque.pixel(30, 10), 0xFF000000u);

    const stage::Image clear = canvas->drawing(true);
    EXPECT_EQ(clear.pixel(150, 50), BLANK);
    EXPECT_EQ(clear.pixel(85, 30), 0x80FF0000u);
    const stage::Image withoutArt = canvas->drawing(true, false);
    EXPECT_EQ(withoutArt.pixel(30, 10), BLANK);
    // Leaving the line art out of one drawing must not leave the overlay hidden on the canvas.
    EXPECT_TRUE(canvas->overlay()->visible());
}

TEST_F(CanvasFillMembersTest, DrawingIsTheSameAtAnyZoomAndPan)
{
    addShapes({QRectF(150, 60, 30, 20)});
    canvas->fill(testsupport::insideRing, BLUE, true);
    const stage::Image atOne = canvas->drawing();
    canvas->setZoom(4);
    canvas->setCanvasPos({-310, -155});
    // Guards the comparison: if the pan had not moved the container, equal drawings would prove
    // nothing about panning.
    ASSERT_NE(canvas->container().x(), 0);
    EXPECT_TRUE(sameImages(atOne.qimage(), canvas->drawing().qimage()));
}

TEST_F(CanvasFillMembersTest, ClearingEmptiesTheRasterAndDeletesAllButTheObjectBeingEdited)
{
    class EditableObject : public ScrivelObject { };
    canvas->fill({150, 50}, BLUE);
    addShapes({QRectF(10, 10, 20, 20)});
    // The unique_ptr is handed over to the manager; the raw pointer only serves to recognise the
    // surviving object after the clear.
    auto* edited = canvas->objectManager().addObject(std::make_unique<EditableObject>());
    edited->setEditing(true);
    // Taken after the setup, since the fill above has already raised the count.
    const int before = writes;

    canvas->clearCanvas();
    EXPECT_TRUE(sameImages(stage::Image(200, 100).qimage(), raster().qimage()));
    ASSERT_EQ(canvas->objectLayer().numChildren(), 1);
    EXPECT_EQ(canvas->objectLayer().childAt(0), edited);
    EXPECT_NE(canvas->overlay(), nullptr);
    EXPECT_EQ(writes, before + 1);
}

TEST_F(CanvasFillMembersTest, DrawToCanvasRendersPicturesIntoTheRaster)
{
    stage::Node picture;
    picture.graphics().beginFill(0x00FF00);
    picture.graphics().drawRect(0, 0, 10, 10);
    // The node's own position must be respected: the square lands on x 100 to 109 and y 20 to 29,
    // so (105, 25) is painted and (95, 25) is not.
    picture.setPos(100, 20);
    canvas->drawToCanvas(&picture);
    EXPECT_EQ(pixel(105, 25), 0xFF00FF00u);
    EXPECT_EQ(pixel(95, 25), BLANK);
    EXPECT_EQ(writes, 1);

    stage::Image image(20, 20, BLANK);
    image.fillRect(QRect(5, 5, 2, 2), 0x80000000);
    canvas->drawToCanvas(image);
    EXPECT_EQ(pixel(5, 5), 0x80000000u);
    EXPECT_EQ(writes, 2);

    // The cast selects the overload that takes a node. A null node and an empty image both draw
    // nothing and write no history.
    canvas->drawToCanvas(static_cast<const stage::Node*>(nullptr));
    canvas->drawToCanvas(stage::Image());
    EXPECT_EQ(writes, 2);
    // One step back removes the image's square but keeps the node's, so each drawing is its own
    // history entry.
    canvas->prevHistory();
    EXPECT_EQ(pixel(5, 5), BLANK);
    EXPECT_EQ(pixel(105, 25), 0xFF00FF00u);
}

} // namespace
} // namespace scrivel::test
