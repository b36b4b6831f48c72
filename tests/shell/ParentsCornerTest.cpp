// The parents' corner: behind the grown-up's check, three switches that last across restarts
// and fall back to their defaults when the store is damaged, and what each one changes: the
// sounds, whether the module may print, and leaving a changed picture without the question.
#include "ShellFixture.h"
#include "shell/LeaveDialog.h"
#include "shell/ParentsPanel.h"
#include "stage/services/SoundRecorder.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>

namespace shell::test {
namespace {

// Drives a whole Main by taps on the stage and reads the outcome from its public state and from a
// recording sound service, which the fixture installs for its own lifetime. The helpers build on
// each other: openCorner passes the gate, flip taps one switch in the open panel, closeCorner
// takes the panel away, and restart puts a new Main on the same store. The switch tests compare
// the whole set of choices with one shared default. The tests on leaving a picture add a module
// that counts its saves, so they can judge by that count and by whether a dialog appeared.
class ParentsCornerTest : public ShellTest {
protected:
    ParentsCornerTest() { stage::SoundService::setInstance(&sounds); }
    // Cleared in the destructor body, which runs before the member `sounds` is destroyed, so the
    // rest of the teardown cannot reach a dead recorder.
    ~ParentsCornerTest() override { stage::SoundService::setInstance(nullptr); }

    // A new Main on the same store, as the next run of the app.
    void restart()
    {
        stage.removeChild(main);
        // Runs deferred deletions by hand, as no event loop is doing it here. A Main still waiting
        // to be deleted would overlap the next one on the same store.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        main = nullptr;
        start();
        releaseAll();
    }
    void openCorner()
    {
        tap(named(QStringLiteral("parents_btn")));
        passGate();
        ASSERT_NE(main->parentsPanel(), nullptr);
    }
    void flip(const char* name)
    {
        // A fatal assertion leaves only the helper it stands in, so a failed openCorner does not
        // stop the test. This check keeps flip from dereferencing a null panel.
        ASSERT_NE(main->parentsPanel(), nullptr);
        tap(layout::findNamed(*main->parentsPanel(), QString::fromLatin1(name)));
    }
    void closeCorner()
    {
        tap(layout::findNamed(*main->parentsPanel(), QStringLiteral("closeParents")));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void writeStoreFile(const QByteArray& bytes)
    {
        // WriteOnly truncates, so the bytes replace the whole store. The file is closed when the
        // helper returns, which puts them on disk before the caller goes on to start().
        QFile file(home.filePath("mySO.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    stage::SoundRecorder sounds;
};

// In order: sounds, printing, keeping an unfinished picture. The switch cases below each differ
// from this in one place.
const ParentsChoices DEFAULTS {true, true, false};

TEST_F(ParentsCornerTest, TheCornerOpensOnlyAfterARightAnswer)
{
    startOnCarousel();
    tap(named(QStringLiteral("parents_btn")));
    EXPECT_TRUE(main->gate().isOpen());
    EXPECT_EQ(main->parentsPanel(), nullptr);
    answerGate(false);
    EXPECT_EQ(main->parentsPanel(), nullptr);
    clock.advance(ParentalGate::WAIT_MS);
    answerGate(true);
    ASSERT_NE(main->parentsPanel(), nullptr);
    EXPECT_TRUE(main->homeScreen()->isCovered()) << "the carousel waits under the corner";
    EXPECT_EQ(main->parentsPanel()->choices(), DEFAULTS);
}

TEST_F(ParentsCornerTest, TheCloseButtonAndEscapeCloseTheCorner)
{
    startOnCarousel();
    openCorner();
    closeCorner();
    EXPECT_EQ(main->parentsPanel(), nullptr);
    openCorner();
    stage.keyDown(Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(main->parentsPanel(), nullptr);
    EXPECT_FALSE(main->homeScreen()->isCovered());
}

struct SwitchCase {
    const char* name;
    // All three choices after one tap from the defaults, so a switch that also moved another one
    // fails the test.
    ParentsChoices flipped;
};

// GoogleTest finds this by its argument type and names the case by its switch instead of dumping
// the bytes of the struct.
void PrintTo(const SwitchCase& c, std::ostream* out)
{
    *out << c.name;
}

class EachSwitch : public ParentsCornerTest, public ::testing::WithParamInterface<SwitchCase> { };

TEST_P(EachSwitch, IsKeptForTheNextStartAndFlipsBack)
{
    startOnCarousel();
    openCorner();
    flip(GetParam().name);
    EXPECT_EQ(main->parentsChoices(), GetParam().flipped);
    closeCorner();

    restart();
    EXPECT_EQ(main->parentsChoices(), GetParam().flipped);
    EXPECT_EQ(main->record().clickedLid, "1") << "the language record stays as it was";
    openCorner();
    EXPECT_EQ(main->parentsPanel()->choices(), GetParam().flipped);
    // The corner is left open this time, so the flip must reach the store without the close
    // button. If it were lost, the next start would still show the flipped set from the first run.
    flip(GetParam().name);
    restart();
    EXPECT_EQ(main->parentsChoices(), DEFAULTS);
}

INSTANTIATE_TEST_SUITE_P(Switches, EachSwitch,
    ::testing::Values(SwitchCase {"sounds_switch", {false, true, false}},
        SwitchCase {"printing_switch", {true, false, false}},
        SwitchCase {"keep_switch", {true, true, true}}));

TEST_F(ParentsCornerTest, ADamagedStoreGivesTheDefaults)
{
    // The first file has words and an empty value in place of 0 and 1, the second a slash after
    // each key. Where these name a sounds or keep value it leans away from the default, so a
    // reader that took it would be noticed.
    const QByteArray files[] = {
        "clickedSoundsOn=maybe\nclickedPrintingAllowed=\nclickedKeepUnfinished=yes\n",
        "clickedSoundsOn/=0\nclickedKeepUnfinished/=1\n",
        QByteArray::fromBase64("PVtHAHNOYW1lPVRlcm1zIG9iIFNlcnZpI2UKLz1bR2VuZXIQbF0="),
    };
    for (const QByteArray& bytes : files) {
        SCOPED_TRACE(bytes.toStdString());
        writeStoreFile(bytes);
        // Turned off beforehand, so that finding the sounds on shows that start() applied the
        // default and not that the service was left alone.
        sounds.setOn(false);
        start();
        EXPECT_EQ(main->parentsChoices(), DEFAULTS);
        EXPECT_TRUE(sounds.isOn());
        EXPECT_TRUE(main->printingAllowed());
        // This Main goes before the next file is written, so each set of bytes is read by a Main
        // of its own.
        stage.removeChild(main);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        main = nullptr;
    }
}

TEST_F(ParentsCornerTest, SoundsOffReachesTheSoundServiceNowAndAtTheNextStart)
{
    startOnCarousel();
    EXPECT_TRUE(sounds.isOn());
    openCorner();
    flip("sounds_switch");
    EXPECT_FALSE(sounds.isOn());
    // Drops whatever the taps so far have recorded, so the empty list below speaks only of the
    // play() that follows.
    sounds.clear();
    sounds.play(stage::Sound::Tap);
    EXPECT_TRUE(sounds.played().empty());

    sounds.setOn(true); // as a fresh process would start
    restart();
    EXPECT_FALSE(sounds.isOn());
    openCorner();
    flip("sounds_switch");
    EXPECT_TRUE(sounds.isOn());
}

TEST_F(ParentsCornerTest, PrintingAllowedFollowsTheSwitch)
{
    startOnCarousel();
    EXPECT_TRUE(main->printingAllowed());
    openCorner();
    flip("printing_switch");
    EXPECT_FALSE(main->printingAllowed());
    flip("printing_switch");
    EXPECT_TRUE(main->printingAllowed());
}

TEST_F(ParentsCornerTest, AskGrownUpRunsItsActionOnlyAfterARightAnswer)
{
    startOnCarousel();
    QObject receiver;
    int passed = 0;
    main->askGrownUp(&receiver, [&passed] { ++passed; });
    ASSERT_TRUE(main->gate().isOpen());
    answerGate(false);
    EXPECT_EQ(passed, 0);
    clock.advance(ParentalGate::WAIT_MS);
    answerGate(true);
    EXPECT_EQ(passed, 1);
    EXPECT_FALSE(main->gate().isOpen());

    stage.keyDown(Qt::Key_Escape); // closing the gate is no answer
    main->askGrownUp(&receiver, [&passed] { ++passed; });
    stage.keyDown(Qt::Key_Escape);
    EXPECT_FALSE(main->gate().isOpen());
    EXPECT_EQ(passed, 1);
}

TEST_F(ParentsCornerTest, AskGrownUpForgetsAReceiverThatWent)
{
    startOnCarousel();
    auto receiver = std::make_unique<QObject>();
    int passed = 0;
    main->askGrownUp(receiver.get(), [&passed] { ++passed; });
    // The receiver dies while the gate is still open. The action captures only `passed`, which
    // lives on, so a wrong call would show as a count of 1.
    receiver.reset();
    answerGate(true);
    EXPECT_EQ(passed, 0);
}

class KeepUnfinishedTest : public ParentsCornerTest {
protected:
    KeepUnfinishedTest()
    {
        loader.modules().add(Main::MODULE_NAME(), [this] {
            auto module = std::make_unique<WorkingModule>();
            module->saves = &saves;
            // Ownership leaves with the returned pointer, so this one is good only while the
            // module lives.
            changedModule = module.get();
            return module;
        });
    }
    void openPage(bool keep)
    {
        startOnCarousel();
        if (keep) {
            openCorner();
            flip("keep_switch");
            closeCorner();
        }
        openFrontCategory();
        clock.advance(3000);
        tap(main->tiles()[0]);
        releaseAll();
        ASSERT_NE(main->target(), nullptr);
    }
    // Kept in the fixture and not in the module, so it can still be read after the page has been
    // left.
    int saves = 0;
    WorkingModule* changedModule = nullptr;
};

TEST_F(KeepUnfinishedTest, OffTheLeaveQuestionAsks)
{
    openPage(false);
    tap(named("backSubBtn"));
    EXPECT_NE(main->leaveDialog(), nullptr);
    EXPECT_EQ(saves, 0);
}

TEST_F(KeepUnfinishedTest, OnBackKeepsThePictureWithoutAsking)
{
    openPage(true);
    tap(named("backSubBtn"));
    EXPECT_EQ(main->leaveDialog(), nullptr);
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(main->colouringHolder()) << "the child leaves once the picture is kept";
    // A second tap while the leave is still waiting for the event loop must not save again;
    // processEvents() then lets the leave through.
    tap(named("backSubBtn"));
    EXPECT_EQ(saves, 1) << "one save on the way out";
    QCoreApplication::processEvents();
    EXPECT_TRUE(main->pagePicker());
    EXPECT_EQ(saves, 1);
}

TEST_F(KeepUnfinishedTest, OnAFailedSaveKeepsTheChildOnThePicture)
{
    openPage(true);
    // Set only after openPage, because the module does not exist before the page is opened.
    changedModule->saveWorks = false;
    tap(named("backSubBtn"));
    QCoreApplication::processEvents();
    EXPECT_EQ(main->leaveDialog(), nullptr);
    EXPECT_TRUE(main->colouringHolder());
    EXPECT_EQ(saves, 1);
}

TEST_F(KeepUnfinishedTest, OnClosingTheWindowKeepsThePictureAndCloses)
{
    openPage(true);
    int confirmed = 0;
    QObject::connect(&stage, &stage::Stage::closeConfirmed, [&confirmed] { ++confirmed; });
    // False keeps the window open for the moment. The consent comes later as closeConfirmed, once
    // the events have been processed.
    EXPECT_FALSE(stage.closeRequested());
    EXPECT_EQ(main->leaveDialog(), nullptr);
    EXPECT_EQ(saves, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(confirmed, 1);
}

} // namespace
} // namespace shell::test
