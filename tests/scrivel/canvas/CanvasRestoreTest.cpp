/*
 * Checks that restoring a kept picture, a paint image plus object data, replaces everything on the
 * canvas and becomes the only snapshot in its history. The tests build both halves with the same
 * helpers, hand them to restorePicture and compare the raster and the object data with freshly
 * built copies. Other cases undo later work, pass paint of another size, and pass damaged object
 * data, which has to leave the canvas as it was.
 */
#include "CanvasFixture.h"
#include "support/PixelAsserts.h"

namespace scrivel::test {
namespace {

const QString DEGRAFA = QStringLiteral("degrafa");

class CanvasRestoreTest : public CanvasTest {
protected:
    CanvasRestoreTest()
        : CanvasTest(10)
    {
    }

    // Paint with a soft edge, so that the alpha channel counts.
    static stage::Image keptPaint(QSize size)
    {
        stage::Image paint(size.width(), size.height());
        paint.fillRect(QRect(10, 10, 40, 30), 0xFF3366CCu);
        paint.fillRect(QRect(50, 10, 20, 30), 0x80FF0000u);
        return paint;
    }
    static QString keptObjects()
    {
        // The list given to the converter holds bare pointers, so the shapes have to live until
        // the text is written.
        std::vector<std::unique_ptr<ShapeObject>> made;
        made.push_back(shapeObject(QRectF(120, 20, 30, 20), 0x00AA00));
        made.push_back(shapeObject(QRectF(60, 50, 40, 30), 0xAA00AA));
        return DegrafaConverter::to({made[0].get(), made[1].get()});
    }

    void expectShowsKept()
    {
        EXPECT_TRUE(testsupport::sameImages(
            keptPaint(QSize(WIDTH, HEIGHT)).qimage(), canvas->rasterLayer().image().qimage()));
        EXPECT_EQ(keptObjects(), canvas->getObjectData(DEGRAFA));
    }
};

TEST_F(CanvasRestoreTest, ShowsTheKeptPictureInPlaceOfEverythingAsTheOnlySnapshot)
{
    addShapes({QRectF(5, 5, 10, 10)});
    stroke({{100, 60}, {150, 70}});
    int lengthChanges = 0;
    QObject::connect(canvas, &ScrivelCanvas::historyLengthChange, [&] { ++lengthChanges; });

    ASSERT_TRUE(canvas->restorePicture(keptPaint(QSize(WIDTH, HEIGHT)), keptObjects()));

    expectShowsKept();
    EXPECT_EQ(1u, canvas->historyLength());
    EXPECT_EQ(0u, canvas->historyPosition());
    EXPECT_GT(lengthChanges, 0);
    canvas->prevHistory();
    expectShowsKept();
}

TEST_F(CanvasRestoreTest, UndoAfterNewWorkStopsAtTheKeptPicture)
{
    ASSERT_TRUE(canvas->restorePicture(keptPaint(QSize(WIDTH, HEIGHT)), keptObjects()));
    stroke({{20, 80}, {180, 80}});
    canvas->eraseObjectsAtPoint(QPointF(130, 30));
    ASSERT_NE(keptObjects(), canvas->getObjectData(DEGRAFA));

    // Three undo steps follow two pieces of work, to run into the start of the history, where
    // position 0 has to hold.
    canvas->prevHistory();
    canvas->prevHistory();
    canvas->prevHistory();

    EXPECT_EQ(0u, canvas->historyPosition());
    expectShowsKept();
}

TEST_F(CanvasRestoreTest, PaintOfAnotherSizeIsCutOrBorderedWithTransparentWhite)
{
    const stage::Image small = keptPaint(QSize(60, 40));
    ASSERT_TRUE(canvas->restorePicture(small, keptObjects()));
    EXPECT_EQ(small.pixel(55, 20), pixel(55, 20));
    EXPECT_EQ(0x00FFFFFFu, pixel(100, 20));
    EXPECT_EQ(QSize(WIDTH, HEIGHT), canvas->rasterLayer().image().size());

    // Cutting keeps the top left corner unscaled: (20, 20) lies in the opaque block of 10 to 49 by
    // 10 to 39, whereas halving the picture would bring (40, 40) there, just below the block.
    ASSERT_TRUE(canvas->restorePicture(keptPaint(QSize(WIDTH * 2, HEIGHT * 2)), keptObjects()));
    EXPECT_EQ(QSize(WIDTH, HEIGHT), canvas->rasterLayer().image().size());
    EXPECT_EQ(0xFF3366CCu, pixel(20, 20));
}

TEST_F(CanvasRestoreTest, DocumentThatIsNoObjectDataChangesNothing)
{
    addShapes({QRectF(5, 5, 10, 10)});
    stroke({{100, 60}, {150, 70}});
    const stage::Image before = canvas->rasterLayer().image().copy();
    const std::optional<QString> objects = canvas->getObjectData(DEGRAFA);
    const unsigned length = canvas->historyLength();

    // The paint passed along is good each time, so a canvas that took it before reading the
    // objects would fail the comparison.
    for (const QString& damaged : {keptObjects().left(keptObjects().size() / 2),
             QStringLiteral("\x89PNG not a document"), QString()}) {
        EXPECT_FALSE(canvas->restorePicture(keptPaint(QSize(WIDTH, HEIGHT)), damaged));
        EXPECT_TRUE(
            testsupport::sameImages(before.qimage(), canvas->rasterLayer().image().qimage()));
        EXPECT_EQ(objects, canvas->getObjectData(DEGRAFA));
        EXPECT_EQ(length, canvas->historyLength());
    }
}

} // namespace
} // namespace scrivel::test
