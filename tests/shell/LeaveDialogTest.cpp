// Leaving a picture with unsaved changes: the Back button and a close request ask first, with
// three picture buttons, and only the child's tap stores anything.
#include "shell/LeaveDialog.h"

#include "ShellFixture.h"

#include <QCoreApplication>

namespace shell::test {
namespace {

// Puts a module with unsaved work behind each page and keeps the number of its saves in the
// fixture, where the count outlives the single module. Tests open a page, change the flags on the
// current module and then answer the dialog.
class LeaveDialogTest : public ShellTest {
protected:
    LeaveDialogTest()
    {
        // The factory runs for each load, so the pointer kept here follows the newest module while
        // the caller owns it. Once the page has been left, the pointer must not be followed until
        // another page is open.
        loader.modules().add(Main::MODULE_NAME(), [this] {
            auto module = std::make_unique<WorkingModule>();
            module->saves = &saves;
            working = module.get();
            return module;
        });
    }
    // On the colouring screen of the first page.
    void openPage()
    {
        openPickerAtRest();
        openTile();
    }
    // From the picker at rest, the first page.
    void openTile()
    {
        tap(main->tiles()[0]);
        releaseAll();
        // A failed assertion here returns from this helper and not from the test that called it.
        ASSERT_NE(main->target(), nullptr);
    }
    // Compares addresses without following them. The second half keeps two null pointers, before a
    // page was opened, from counting as a match.
    bool onPicture() const { return main->target() == working && working; }
    // Taps one button of the open dialog and then runs the queued events, so that callers see the
    // finished outcome and not the state just after the tap.
    void answer(const QString& button)
    {
        ASSERT_NE(main->leaveDialog(), nullptr);
        stage::Node* found = layout::findNamed(*main->leaveDialog(), button);
        ASSERT_NE(found, nullptr);
        tap(found);
        QCoreApplication::processEvents(); // the save's outcome, and the dialog's release
    }

    WorkingModule* working = nullptr;
    int saves = 0;
};

TEST_F(LeaveDialogTest, BackAsksWithThreeBigPictureButtons)
{
    openPage();
    tap(named("backSubBtn"));
    ASSERT_NE(main->leaveDialog(), nullptr);
    EXPECT_TRUE(onPicture()) << "nothing is left before the answer";
    for (const QString& name :
        {LeaveDialog::SAVE_BUTTON, LeaveDialog::DISCARD_BUTTON, LeaveDialog::STAY_BUTTON}) {
        SCOPED_TRACE(name.toStdString());
        stage::Node* button = layout::findNamed(*main->leaveDialog(), name);
        ASSERT_NE(button, nullptr);
        const QRectF place = button->bounds(&stage);
        EXPECT_GE(place.width(), 96);
        EXPECT_GE(place.height(), 96);
        // The whole button has to lie within the picture of the stage, so a size that passes by
        // reaching over the edge is not enough.
        EXPECT_TRUE(stage.grab().rect().contains(place.toRect()));
        EXPECT_TRUE(layout::findNamed(*button, QStringLiteral("label")) == nullptr);
    }
    // A tap beside the buttons reaches nothing below.
    tap(QPointF(360, 200));
    EXPECT_NE(main->leaveDialog(), nullptr);
    EXPECT_TRUE(onPicture());
}

TEST_F(LeaveDialogTest, EscapeAnswersStayAsItClosesEveryOtherDialog)
{
    openPage();
    tap(named("backSubBtn"));
    ASSERT_NE(main->leaveDialog(), nullptr);
    stage.keyDown(Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(main->leaveDialog(), nullptr);
    EXPECT_TRUE(onPicture());
    // Escape leaves the save count untouched, which sets it apart from the save button. That the
    // page is still open sets it apart from discarding.
    EXPECT_EQ(saves, 0);
    // The next Back asks again, and a second Escape with nothing open does nothing.
    tap(named("backSubBtn"));
    EXPECT_NE(main->leaveDialog(), nullptr);
    stage.keyDown(Qt::Key_Escape);
    stage.keyDown(Qt::Key_Escape);
    EXPECT_TRUE(onPicture());
}

TEST_F(LeaveDialogTest, EachAnswerDoesWhatItShows)
{
    // The saves column counts attempts caused by that one answer. A save that fails therefore
    // expects 1 together with staying on the page.
    const struct {
        const char* name;
        QString button;
        bool saveWorks;
        int saves;
        bool left;
    } cases[] = {
        {"save and leave", LeaveDialog::SAVE_BUTTON, true, 1, true},
        {"save fails: stay", LeaveDialog::SAVE_BUTTON, false, 1, false},
        {"leave without saving", LeaveDialog::DISCARD_BUTTON, true, 0, true},
        {"stay", LeaveDialog::STAY_BUTTON, true, 0, false},
    };
    openPickerAtRest();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        openTile();
        // The flag is set after the page is open because each page gets a new module, and a value
        // set on the previous one would be lost.
        working->saveWorks = c.saveWorks;
        // The counter runs on over all the rows, so each row compares the difference and not the
        // total.
        const int savesBefore = saves;
        tap(named("backSubBtn"));
        answer(c.button);
        EXPECT_EQ(main->leaveDialog(), nullptr);
        EXPECT_EQ(saves - savesBefore, c.saves);
        EXPECT_EQ(main->target() == nullptr, c.left);
        EXPECT_EQ(shown(QStringLiteral("backSubBtn")), !c.left);
        // Rows that stay have to leave the page too, since the next row begins by tapping a tile
        // on the picker.
        if (!c.left) {
            // Staying leaves Back working: with the picture saved now, it goes at once.
            working->changed = false;
            tap(named("backSubBtn"));
            EXPECT_EQ(main->leaveDialog(), nullptr);
            EXPECT_EQ(main->target(), nullptr);
        }
        // Delivers the reloaded page list and lets the tiles slide to rest, so the next row finds
        // its tile in place.
        releaseAll();
        clock.advance(3000);
    }
}

TEST_F(LeaveDialogTest, BackWhileTheSaveOnTheWayOutLandsAsksNothingMore)
{
    openPage();
    tap(named("backSubBtn"));
    // Tapped directly and not through answer(), which would run the queued events and land the
    // save before the taps below.
    tap(layout::findNamed(*main->leaveDialog(), LeaveDialog::SAVE_BUTTON));
    // The save has not landed yet: Back and a close request wait for it.
    tap(named("backSubBtn"));
    EXPECT_EQ(main->leaveDialog(), nullptr);
    // A false result means the window may not close yet. Here that comes from the save under way,
    // so no dialog goes with it.
    EXPECT_FALSE(stage.closeRequested());
    EXPECT_EQ(main->leaveDialog(), nullptr);
    EXPECT_TRUE(onPicture());
    // Landing the save also finishes the leaving that was started. A count of 1 shows that neither
    // the second Back nor the close request began another save.
    QCoreApplication::processEvents();
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(main->target(), nullptr);
    EXPECT_EQ(main->leaveDialog(), nullptr);
}

TEST_F(LeaveDialogTest, AnUnchangedPictureOrAModuleWithoutWorkIsLeftAtOnce)
{
    openPage();
    working->changed = false;
    tap(named("backSubBtn"));
    EXPECT_EQ(main->leaveDialog(), nullptr);
    EXPECT_EQ(main->target(), nullptr);
    // With no page open nothing can be lost, so the close request is granted at once.
    EXPECT_TRUE(stage.closeRequested());

    // The fixture's own stand-in offers no unsaved work at all.
    loader.modules().add(
        Main::MODULE_NAME(), [this] { return std::make_unique<FakeModule>(modules); });
    releaseAll();
    clock.advance(3000);
    tap(main->tiles()[0]);
    releaseAll();
    ASSERT_NE(main->target(), nullptr);
    // A module that offers no work does not hold up a close request even while its page is open.
    EXPECT_TRUE(stage.closeRequested());
    tap(named("backSubBtn"));
    EXPECT_EQ(main->leaveDialog(), nullptr);
    EXPECT_EQ(main->target(), nullptr);
}

TEST_F(LeaveDialogTest, ACloseRequestAsksAndClosesOnlyOnLeaving)
{
    openPage();
    int confirmed = 0;
    QObject::connect(&stage, &stage::Stage::closeConfirmed, [&confirmed] { ++confirmed; });
    // The order of the rows matters: staying comes first and must leave the window unconfirmed, so
    // that the second row starts from a count of 0.
    const struct {
        const char* name;
        QString button;
        int confirmedAfter;
    } cases[] = {
        {"stay", LeaveDialog::STAY_BUTTON, 0},
        {"save and leave", LeaveDialog::SAVE_BUTTON, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        working->changed = true;
        EXPECT_FALSE(stage.closeRequested());
        // Asking alone must not confirm anything. In the second row, 1 is expected after the
        // answer and therefore 1 - 1 = 0 before it.
        EXPECT_EQ(confirmed, c.confirmedAfter - (c.confirmedAfter > 0 ? 1 : 0));
        answer(c.button);
        EXPECT_EQ(confirmed, c.confirmedAfter);
    }
    EXPECT_EQ(saves, 1);
    // Confirming the close does not take the picture away by itself. The same module is still
    // there to be changed again, and the next request asks again.
    working->changed = true;
    EXPECT_FALSE(stage.closeRequested());
    answer(LeaveDialog::DISCARD_BUTTON);
    // Discarding confirms the close a second time while the save count stays at 1.
    EXPECT_EQ(confirmed, 2);
    EXPECT_EQ(saves, 1);
}

} // namespace
} // namespace shell::test
