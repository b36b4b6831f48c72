/*
 * Drives the loaded colouring screen with taps, strokes, wheel steps and keys, then checks canvas
 * pixels, the history, the controls and the saved PNGs. Input goes in as stage coordinates while
 * results are read in canvas pixels, so the two band constants name one spot in both systems.
 * Saves reach the fixture's document service unless a test installs a disk-backed one for its own
 * duration. The manual clock moves on after a tap or stroke, which keeps two in a row from
 * counting as a double tap.
 */
#include "ScreenFixture.h"
#include "colouring/ItemButton.h"
#include "stage/controls/CheckBox.h"
#include "stage/controls/LookButton.h"
#include "stage/controls/PushButton.h"
#include "stage/controls/Slider.h"
#include "stage/platform/DesktopDocumentService.h"
#include "stage/text/TextBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace colouring::test {
namespace {

// A point in the blank band below the picture, in screen units, and its canvas pixel.
const QPointF BAND(300, 1300);
// The canvas rests at (0, 220), so stage y 1300 is canvas row 1300 - 220 = 1080. The page fills
// canvas rows 0 to 839 of 1180, which leaves this row white until a stroke crosses it.
const QPoint BAND_PIXEL(300, 1080);

class ScreenActions : public ScreenTest {
protected:
    // A page that fails to load is a fatal failure here, and GoogleTest then skips the test body.
    void SetUp() override { load(); }
    bool enabled(const char* name) { return find<stage::PushButton>(name)->enabled(); }
    // Reads the drawing itself, so the position is in canvas pixels whatever the zoom, scale or
    // place on the stage.
    stage::Argb pixelAt(QPoint p) { return canvas().drawing().pixel(p.x(), p.y()); }
};

TEST_F(ScreenActions, UndoAndRedoFollowTheHistory)
{
    // The loaded page is history entry 0, so ten strokes would make eleven entries. The length
    // stays at 10 because the oldest entry is dropped, which leaves the position at 9.
    for (int i = 0; i < 10; ++i)
        stroke(BAND + QPointF(0, i * 8), BAND + QPointF(100, i * 8));
    EXPECT_EQ(canvas().historyLength(), 10u);
    EXPECT_TRUE(enabled("undo_btn"));
    EXPECT_FALSE(enabled("redo_btn"));
    // Nine undos go from 9 to 0. That entry is now the picture after the first stroke, so the
    // first stroke can no longer be undone.
    for (int i = 0; i < 9; ++i)
        tap("undo_btn");
    EXPECT_EQ(canvas().historyPosition(), 0u);
    EXPECT_FALSE(enabled("undo_btn"));
    EXPECT_TRUE(enabled("redo_btn"));
    tap("undo_btn"); // disabled: nothing
    EXPECT_EQ(canvas().historyPosition(), 0u);
    tap("redo_btn");
    EXPECT_TRUE(enabled("undo_btn"));
    // One redo came before, so these eight reach position 9, the newest entry, where nothing is
    // left to redo.
    for (int i = 0; i < 8; ++i)
        tap("redo_btn");
    EXPECT_EQ(canvas().historyPosition(), 9u);
    EXPECT_FALSE(enabled("redo_btn"));
}

TEST_F(ScreenActions, DesktopShortcutsUndoAndRedo)
{
    stroke(BAND, BAND + QPointF(100, 0));
    EXPECT_NE(pixelAt(BAND_PIXEL), 0xFFFFFFFFu);
    stage.keyDown(Qt::Key_Z, {}, Qt::ControlModifier);
    EXPECT_EQ(pixelAt(BAND_PIXEL), 0xFFFFFFFFu);
    stage.keyDown(Qt::Key_Z, {}, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_NE(pixelAt(BAND_PIXEL), 0xFFFFFFFFu);
    // The stroke is undone once more so that Ctrl+Y has something to redo; both redo shortcuts
    // must end at position 1.
    stage.keyDown(Qt::Key_Z, {}, Qt::ControlModifier);
    stage.keyDown(Qt::Key_Y, {}, Qt::ControlModifier);
    EXPECT_NE(pixelAt(BAND_PIXEL), 0xFFFFFFFFu);
    EXPECT_EQ(canvas().historyPosition(), 1u);
}

TEST_F(ScreenActions, ClearThenUndoBringsThePictureBack)
{
    stroke(BAND, BAND + QPointF(100, 0));
    const stage::Argb painted = pixelAt(BAND_PIXEL);
    tap("clear_btn");
    EXPECT_EQ(pixelAt(BAND_PIXEL), 0xFFFFFFFFu);
    // The frame's left line is 4 wide around page x 40, so it covers canvas x 76 to 84 once
    // doubled, and x 82 lies on it. The mask drops the alpha and compares the colour alone.
    EXPECT_EQ(pixelAt({82, 400}) & 0xFFFFFF, 0u); // the outline stays
    tap("undo_btn");
    EXPECT_EQ(pixelAt(BAND_PIXEL), painted);
}

TEST_F(ScreenActions, SavesTheFlattenedPictureUnderTheDateAndTime)
{
    stroke(BAND, BAND + QPointF(100, 0));
    canvas().setZoom(3); // a wheel zoom changes nothing of the saved picture
    tap(OUTLINE_CHECK_BOX);
    EXPECT_FALSE(find<stage::CheckBox>(OUTLINE_CHECK_BOX)->checked());
    tap("save_btn");
    ASSERT_EQ(documents.documents.size(), 1u);
    // A copy, not a reference: the second save appends to the same vector, which may move its
    // elements, and the title is compared after that.
    const KeptDocuments::Document saved = documents.documents[0];
    EXPECT_EQ(saved.title, "HU_img_2024_3_7_9_5_2.png");
    EXPECT_EQ(saved.mimeType, "image/*");
    const QImage image = QImage::fromData(saved.bytes, "PNG");
    ASSERT_EQ(image.size(), QSize(720, 1180));
    EXPECT_EQ(image.pixel(82, 400), 0xFFFFFFFFu); // no outline
    // The alpha bits are set before comparing, so the saved pixel's colour is held against the
    // opaque pixel of the drawing.
    EXPECT_EQ(image.pixel(BAND_PIXEL) | 0xFF000000, canvas().drawing().pixel(300, 1080));
    EXPECT_EQ(image.pixel(BAND_PIXEL) & 0xFFFFFF, 0xFF0000u);

    tap(OUTLINE_CHECK_BOX);
    tap("save_btn");
    ASSERT_EQ(documents.documents.size(), 2u);
    // The fixture's date function returns a fixed time, so both saves get the same name.
    EXPECT_EQ(documents.documents[1].title, saved.title);
    EXPECT_EQ(QImage::fromData(documents.documents[1].bytes, "PNG").pixel(82, 400), 0xFF000000u);
    // The shell's share gets the same picture.
    EXPECT_EQ(screen->canvas()->drawing().qimage().convertToFormat(QImage::Format_RGB32),
        QImage::fromData(documents.documents[1].bytes, "PNG")
            .convertToFormat(QImage::Format_RGB32));
}

TEST_F(ScreenActions, AFailedSaveLeavesThePictureAndTheScreenAsTheyWere)
{
    // A pictures folder below a regular file can be neither made nor written, even by root.
    QTemporaryDir scratch;
    QFile blocker(scratch.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    stage::DesktopDocumentService unwritable(scratch.filePath("blocker/pictures"));
    // Takes the place of the fixture's service, so the next tap on save goes to the folder that
    // cannot be made.
    stage::DocumentService::setInstance(&unwritable);

    stroke(BAND, BAND + QPointF(100, 0));
    const stage::Image before = canvas().drawing();
    tap("save_btn");
    // Lets anything the failed save has queued run before the picture is compared.
    QCoreApplication::processEvents();
    EXPECT_EQ(canvas().drawing().qimage(), before.qimage());
    // Still the one stroke: saving adds no history entry.
    EXPECT_EQ(canvas().historyPosition(), 1u);

    // The child goes on colouring, and a save to a writable place keeps the whole picture.
    stroke(BAND + QPointF(0, 20), BAND + QPointF(100, 20));
    EXPECT_EQ(canvas().historyPosition(), 2u);
    stage::DesktopDocumentService writable(scratch.filePath("pictures"));
    stage::DocumentService::setInstance(&writable);
    tap("save_btn");
    const QStringList saved = QDir(scratch.filePath("pictures")).entryList(QDir::Files);
    ASSERT_EQ(saved, QStringList {"HU_img_2024_3_7_9_5_2.png"});
    const QImage image(QDir(scratch.filePath("pictures")).filePath(saved[0]));
    ASSERT_EQ(image.size(), QSize(720, 1180));
    // Canvas pixel (300, 1100) belongs to the second stroke, so the file holds what was drawn
    // after the failure too.
    EXPECT_EQ(image.pixel(BAND_PIXEL + QPoint(0, 20)) & 0xFFFFFF, 0xFF0000u);
    // Both disk services are locals of this test, so the fixture's own is put back before they are
    // destroyed.
    stage::DocumentService::setInstance(&documents);
}

TEST_F(ScreenActions, WheelZoomShowsItsValueAndTheHint)
{
    auto* hint = find<stage::TextBox>("click_message_txt");
    // Zoom 1 is the lower end: wheeling down from there changes nothing and brings up no hint.
    stage.wheelAt(BAND, -3);
    EXPECT_EQ(canvas().zoom(), 1);
    EXPECT_EQ(hint->alpha(), 0);
    stage.wheelAt(BAND, 3);
    EXPECT_EQ(canvas().zoom(), 2);
    EXPECT_EQ(find<stage::Slider>("zoom_slider_mc")->value(), 2);
    EXPECT_EQ(hint->alpha(), 1);
    stage.wheelAt(BAND, -3);
    EXPECT_EQ(canvas().zoom(), 1);
    EXPECT_EQ(hint->alpha(), 0);
    // A step beyond the largest zoom is refused whole.
    canvas().setZoom(1179.5);
    // Three wheel units add 1, which would give 1180.5. The zoom keeps its old value instead of
    // moving up to the limit.
    stage.wheelAt(BAND, 3);
    EXPECT_EQ(canvas().zoom(), 1179.5);
}

TEST_F(ScreenActions, ZoomModeDrawsNothingAndEndsWithAToolChoice)
{
    tap("zoom_mc");
    EXPECT_TRUE(screen->zoomMode());
    EXPECT_EQ(find<stage::LookButton>("zoom_mc")->look(), 2);
    stroke(BAND, BAND + QPointF(100, 0));
    EXPECT_EQ(pixelAt(BAND_PIXEL), 0xFFFFFFFFu);
    // At scale 1 a drag in zoom mode neither paints nor moves the canvas.
    EXPECT_EQ(canvas().pos(), QPointF(0, 220));

    // Double tap zooms in around the tapped point; one finger then drags at half speed.
    const QPointF at(100, 420); // canvas point (100, 200)
    doubleTap(at);
    // Gives the zoom time to finish. At scale 2 the tapped point stays put: -100 + 2 * 100 = 100
    // and 20 + 2 * 200 = 420.
    clock.advance(600);
    EXPECT_EQ(canvas().scaleX(), 2);
    EXPECT_EQ(canvas().pos(), QPointF(-100, 20));
    stroke({400, 800}, {500, 800});
    EXPECT_EQ(canvas().pos(), QPointF(-50, 20));

    tap("brush_tool_mc");
    EXPECT_FALSE(screen->zoomMode());
    EXPECT_EQ(find<stage::LookButton>("zoom_mc")->look(), 1);
    // Choosing a tool ends the mode but not its enlargement, which is the canvas's scale and
    // separate from the wheel's zoom().
    EXPECT_EQ(canvas().scaleX(), 2);
    // The canvas stays enlarged, and a stroke lands under the finger: canvas pixels (300, 400)
    // to (340, 400) stand at (550, 820) to (630, 820) on the screen.
    const std::size_t history = canvas().historyLength();
    stroke({550, 820}, {630, 820});
    EXPECT_EQ(canvas().historyLength(), history + 1);
    EXPECT_EQ(pixelAt({320, 400}), 0xFFFF0000u);
    EXPECT_EQ(pixelAt({320, 420}), 0xFFFFFFFFu);
    EXPECT_EQ(pixelAt({590, 800}), 0xFFFFFFFFu) << "where the finger is at scale 1";
    tap("zoom_mc");
    EXPECT_TRUE(screen->zoomMode());
    tap("zoom_mc");
    EXPECT_FALSE(screen->zoomMode());
}

TEST_F(ScreenActions, SpaceHoldsPanMode)
{
    stage.keyDown(Qt::Key_Space, QStringLiteral(" "));
    EXPECT_TRUE(canvas().mouseDrag());
    stage.keyUp(Qt::Key_Space);
    EXPECT_FALSE(canvas().mouseDrag());
}

} // namespace
} // namespace colouring::test
