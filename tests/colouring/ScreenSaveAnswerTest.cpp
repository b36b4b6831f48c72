// What the colouring screen tells without words after a save, and what it tells the shell
// about changes that leaving would lose.
#include "ScreenFixture.h"
#include "colouring/SaveFeedback.h"
#include "stage/controls/PushButton.h"
#include "stage/platform/DesktopDocumentService.h"
#include "stage/services/ReportLater.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

namespace colouring::test {
namespace {

// Stage units: the canvas starts at y 220 and the picture is 840 high, so it ends at 1060, and
// 1300 lies in the blank band below it. Strokes here run over white, away from the outline.
const QPointF BAND(300, 1300);

// A document service that answers every request with one outcome, as a real one does: in a
// later turn of the event loop.
class AnsweringDocuments : public stage::DocumentService {
public:
    // The outcome is fixed when the request is made, since the lambda holds a copy. Setting
    // `status` afterwards changes only later requests. A request without a callback still counts.
    void createDocument(
        const QByteArray&, const QString&, const QString&, QObject* receiver, Done done) override
    {
        ++requests;
        const stage::DocumentOutcome outcome {status, QStringLiteral("/pictures/x.png")};
        if (done)
            stage::reportLater(receiver, [done, outcome] { done(outcome); });
    }
    stage::DocumentOutcome::Status status = stage::DocumentOutcome::Status::Created;
    int requests = 0;
};

// Each test begins with the page loaded and the answering service installed. That happens in the
// constructor, which runs before SetUp loads the page.
class SaveAnswer : public ScreenTest {
protected:
    SaveAnswer() { stage::DocumentService::setInstance(&answering); }
    void SetUp() override { load(); }

    // The tap only queues the answer; the turn of the event loop delivers it. Without that turn,
    // showing() and changed() would still tell the state before the answer.
    void save()
    {
        tap("save_btn");
        QCoreApplication::processEvents();
    }
    SaveFeedback::Showing showing() const { return screen->saveFeedback()->showing(); }
    // The save button as the stage shows it.
    QImage button() const
    {
        // The rectangle follows the button's present place, so a picture taken during a shake
        // shows the button where it then is. The 16 units on either side take in what is drawn
        // just past its edges.
        const QRect place = find<stage::PushButton>("save_btn")->bounds(&stage).toAlignedRect();
        return stage.grab().copy(place.adjusted(-16, 0, 16, 0));
    }
    // How many pixels of the button are about `rgb`.
    static int pixelsLike(const QImage& image, QRgb rgb)
    {
        // A pixel counts when red, green and blue each differ by less than 12, and alpha is
        // ignored. For TICK_GREEN, whose red is 47, reds from 36 to 58 pass, which leaves room for
        // smoothed edges.
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                count += std::abs(qRed(p) - qRed(rgb)) < 12
                    && std::abs(qGreen(p) - qGreen(rgb)) < 12
                    && std::abs(qBlue(p) - qBlue(rgb)) < 12;
            }
        return count;
    }
    // Null when no copy is in flight, so the tests use it both to reach the copy and to see that
    // it is gone.
    stage::Node* flyingCopy() const { return screen->childByName(SaveFeedback::COPY_NAME); }
    // Needs a loaded page: unsavedWork() is null on a screen that has none.
    bool changed() const { return screen->unsavedWork()->hasUnsavedChanges(); }

    AnsweringDocuments answering;
};

constexpr QRgb TICK_GREEN = 0x2FA84F;
constexpr QRgb CROSS_RED = 0xD63A3A;

// Follows one save by the clock: the tick at once, the copy's flight, then the button exactly as
// it was before.
TEST_F(SaveAnswer, ASuccessTurnsTheButtonIntoATickWhileThePictureFliesIn)
{
    stroke(BAND, BAND + QPointF(100, 0));
    const QImage before = button();
    const stage::Image picture = canvas().drawing();
    save();
    EXPECT_EQ(showing(), SaveFeedback::Showing::Tick);
    EXPECT_GT(pixelsLike(button(), TICK_GREEN), 200);
    EXPECT_EQ(pixelsLike(button(), CROSS_RED), 0);

    // A small copy starts over the middle of the page and lands in the button.
    stage::Node* copy = flyingCopy();
    ASSERT_NE(copy, nullptr);
    const QPointF buttonCentre = find<stage::PushButton>("save_btn")->bounds(&stage).center();
    const auto distance = [&] {
        const QPointF d = copy->bounds(&stage).center() - buttonCentre;
        return std::hypot(d.x(), d.y());
    };
    EXPECT_NEAR(copy->bounds(&stage).width(), 240, 2);
    EXPECT_NEAR(copy->bounds(&stage).center().y(),
        portraitLayout().canvasHome.y() + CANVAS_SIZE.height() / 2, 2);
    double last = distance();
    // Seven steps of 100 ms. `last` moves along with each, so the copy has to come nearer every
    // time; one that paused or swung back on the way would fail, even if it landed in the right
    // place.
    for (int ms = 100; ms <= 700; ms += 100) {
        clock.advance(100);
        EXPECT_LT(distance(), last) << ms;
        last = distance();
    }
    EXPECT_LT(copy->bounds(&stage).width(), 76);
    // Now 1100 ms after the answer: copy and tick must both be gone, and the drawing must be
    // untouched, as the feedback belongs to the screen and not to the canvas.
    clock.advance(400);
    EXPECT_EQ(flyingCopy(), nullptr);
    EXPECT_EQ(showing(), SaveFeedback::Showing::Nothing);
    EXPECT_EQ(button(), before);
    EXPECT_EQ(canvas().drawing().qimage(), picture.qimage());
}

TEST_F(SaveAnswer, AFailureShakesTheButtonAndShowsACross)
{
    // A tool other than the opening brush, so that a failure that reset the palette would show in
    // the marked tool or the slider value compared below.
    tap("line_tool_mc");
    stroke(BAND, BAND + QPointF(100, 0));
    const QImage before = button();
    const stage::Image picture = canvas().drawing();
    const unsigned position = canvas().historyPosition();
    const PaletteView palette = screen->palette()->view();
    auto* saveButton = find<stage::PushButton>("save_btn");
    const double restX = saveButton->x();

    answering.status = stage::DocumentOutcome::Status::Failed;
    save();
    EXPECT_EQ(showing(), SaveFeedback::Showing::Cross);
    EXPECT_GT(pixelsLike(button(), CROSS_RED), 200);
    EXPECT_EQ(flyingCopy(), nullptr);
    double farthest = 0;
    // Samples the button every 40 ms for a second and keeps the widest offset, because at a single
    // moment a shaking button may be passing through its rest position.
    for (int ms = 0; ms < 1000; ms += 40) {
        clock.advance(40);
        farthest = std::max(farthest, std::abs(saveButton->x() - restX));
    }
    EXPECT_GT(farthest, 5);
    clock.advance(200);
    // Compared exactly: even a small remainder would add up and shift the button over repeated
    // failures.
    EXPECT_EQ(saveButton->x(), restX);
    EXPECT_EQ(showing(), SaveFeedback::Showing::Nothing);
    EXPECT_EQ(button(), before);
    EXPECT_EQ(canvas().drawing().qimage(), picture.qimage());
    EXPECT_EQ(canvas().historyPosition(), position);
    EXPECT_EQ(screen->palette()->view().marked, palette.marked);
    EXPECT_EQ(screen->palette()->view().sliders[1].value, palette.sliders[1].value);
    EXPECT_TRUE(changed());
}

// Runs the real service in place of the answering one, to show that its failure and its success
// reach the button by the same path.
TEST_F(SaveAnswer, TheDesktopServiceAnswersThroughTheButton)
{
    // A pictures folder below a regular file can be neither made nor written, even by root.
    QTemporaryDir scratch;
    QFile blocker(scratch.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const struct {
        const char* name;
        QString folder;
        SaveFeedback::Showing shows;
    } cases[] = {
        {"unwritable", scratch.filePath("blocker/pictures"), SaveFeedback::Showing::Cross},
        {"writable", scratch.filePath("pictures"), SaveFeedback::Showing::Tick},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        stage::DesktopDocumentService desktop(c.folder);
        stage::DocumentService::setInstance(&desktop);
        save();
        EXPECT_EQ(showing(), c.shows);
        // Lets the cross run out before the next pass, so that what is seen there comes from its
        // own save.
        clock.advance(1200);
    }
    // The desktop services lived only inside the loop, so the instance must point at a living
    // object again before the test ends.
    stage::DocumentService::setInstance(&answering);
}

// The mark for "unsaved" is a picture, not a count of steps: undoing to the opened or last saved
// state clears it, redoing sets it again, and only a successful save moves it.
TEST_F(SaveAnswer, ChangesCountFromTheOpeningOrTheLastSave)
{
    ASSERT_NE(screen->unsavedWork(), nullptr);
    EXPECT_FALSE(changed()) << "a page just opened";
    stroke(BAND, BAND + QPointF(100, 0));
    EXPECT_TRUE(changed());
    tap("undo_btn");
    EXPECT_FALSE(changed()) << "back to the page as it opened";
    tap("redo_btn");
    EXPECT_TRUE(changed());

    answering.status = stage::DocumentOutcome::Status::Failed;
    save();
    EXPECT_TRUE(changed()) << "a failed save keeps nothing";
    answering.status = stage::DocumentOutcome::Status::Created;
    save();
    EXPECT_FALSE(changed());
    tap("clear_btn");
    EXPECT_TRUE(changed());
    tap("undo_btn");
    EXPECT_FALSE(changed()) << "back to the saved picture";

    // A text being typed is part of the picture too.
    tap("text_tool_mc");
    tap(QPointF(200, 600));
    stage.keyDown(Qt::Key_A, QStringLiteral("A"));
    EXPECT_TRUE(changed());
    clock.advance(1200);
}

// The saved state is the picture handed over at the tap, not the one on the canvas when the answer
// comes. Taking the latter would report the second stroke as saved and let it be lost.
TEST_F(SaveAnswer, AStrokeMadeWhileTheSaveIsOnItsWayStillCountsAsUnsaved)
{
    stroke(BAND, BAND + QPointF(100, 0));
    tap("save_btn"); // the answer comes in a later turn
    stroke(BAND + QPointF(0, 40), BAND + QPointF(100, 40));
    QCoreApplication::processEvents();
    EXPECT_EQ(showing(), SaveFeedback::Showing::Tick);
    EXPECT_TRUE(changed()) << "the file holds the picture without the second stroke";
    tap("undo_btn");
    EXPECT_FALSE(changed()) << "back to the picture that was written";
    clock.advance(1200);
}

TEST_F(SaveAnswer, ATurnOfTheWindowEndsWhatTheButtonShowsAtItsNewPlace)
{
    stroke(BAND, BAND + QPointF(100, 0));
    // Four passes: tick and cross, each ended once by the turn to the wide area and once by the
    // turn back.
    for (auto status :
        {stage::DocumentOutcome::Status::Created, stage::DocumentOutcome::Status::Failed}) {
        answering.status = status;
        for (const QSizeF size : {WIDE, stage::PORTRAIT_DESIGN_SIZE}) {
            save();
            // At 300 ms the feedback is still running, so the turn has something to cut short.
            clock.advance(300);
            ASSERT_NE(showing(), SaveFeedback::Showing::Nothing);
            stage.setDesignSize(size);
            EXPECT_EQ(showing(), SaveFeedback::Showing::Nothing);
            EXPECT_EQ(find<stage::PushButton>("save_btn")->pos(),
                screen->layout().item("save_btn")->rect.topLeft());
            EXPECT_EQ(screen->childByName(SaveFeedback::COPY_NAME), nullptr);
            // Runs past the time the feedback would have taken. An animation left alive would pull
            // the button back towards its place in the old layout.
            clock.advance(1200);
            EXPECT_EQ(find<stage::PushButton>("save_btn")->pos(),
                screen->layout().item("save_btn")->rect.topLeft());
        }
    }
}

// The failure comes first and leaves the stroke unsaved, so the second request still has work to
// store. Each request must be answered once, in order, and lead to one document request.
TEST_F(SaveAnswer, TheShellsSaveOnRequestReportsTheOutcome)
{
    stroke(BAND, BAND + QPointF(100, 0));
    QObject asker;
    std::vector<bool> heard;
    for (auto status :
        {stage::DocumentOutcome::Status::Failed, stage::DocumentOutcome::Status::Created}) {
        answering.status = status;
        screen->unsavedWork()->saveChanges(
            &asker, [&heard](bool stored) { heard.push_back(stored); });
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(heard, (std::vector<bool> {false, true}));
    EXPECT_FALSE(changed());
    EXPECT_EQ(answering.requests, 2);
    clock.advance(1200);
}

// Uses a bare stage instead of the fixture, so no page ever arrives. The null answer is how the
// shell learns that leaving loses nothing; callers must check for it.
TEST(SaveAnswerBeforeThePage, AScreenWithoutAPageOffersNoWork)
{
    stage::Stage stage(stage::PORTRAIT_DESIGN_SIZE);
    DCLS* screen = stage.addChild(std::make_unique<DCLS>());
    EXPECT_EQ(screen->unsavedWork(), nullptr);
}

} // namespace
} // namespace colouring::test
