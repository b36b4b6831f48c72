// The colouring screen answers each of the child's actions with one sound: its own where it has
// one, the plain tap for any other button, and nothing at all while sounds are off.
#include "ScreenFixture.h"
#include "stage/controls/ColorPicker.h"
#include "stage/controls/DropDown.h"
#include "stage/controls/TouchScrollArea.h"
#include "stage/services/ReportLater.h"
#include "stage/services/SoundRecorder.h"
#include "stage/text/TextBox.h"

#include <QCoreApplication>
#include <functional>

namespace colouring::test {
namespace {

using stage::Sound;

// A document service that answers with one outcome in a later turn, as a real one does.
class AnsweringDocuments : public stage::DocumentService {
public:
    // Copies the status at the request and answers in a later turn, so the sound of a save is
    // heard only once events have been processed.
    void createDocument(
        const QByteArray&, const QString&, const QString&, QObject* receiver, Done done) override
    {
        const stage::DocumentOutcome outcome {status, QStringLiteral("/pictures/x.png")};
        if (done)
            stage::reportLater(receiver, [done, outcome] { done(outcome); });
    }
    stage::DocumentOutcome::Status status = stage::DocumentOutcome::Status::Created;
};

// Records what the screen plays. The recorder and the document service are installed before any
// test calls load(), so sounds made during the start are caught too.
class ScreenSounds : public ScreenTest {
protected:
    ScreenSounds()
    {
        stage::SoundService::setInstance(&sounds);
        stage::DocumentService::setInstance(&answering);
    }
    // The recorder is a member and is destroyed right after this body, so the global instance must
    // let go of it first.
    ~ScreenSounds() override { stage::SoundService::setInstance(nullptr); }

public:
    // What the table's actions use.
    using ScreenTest::find;
    using ScreenTest::home;
    using ScreenTest::stage;
    using ScreenTest::tap;

    // What this does depends on the tool chosen before it: the same drag paints, draws a shape or
    // erases.
    void drawOnce() { stroke(home({100, 300}), home({300, 320})); }
    // Opens the picker and then picks, which makes two sounds. The grid exists only while the
    // picker is open, so it is fetched after the first tap.
    void chooseSwatch(const char* picker)
    {
        tap(picker);
        const stage::SwatchGrid* grid = find<stage::ColorPicker>(picker)->openGrid();
        ASSERT_NE(grid, nullptr);
        tap(grid->localToGlobal(grid->swatchRect(5).center()));
    }
    void save(stage::DocumentOutcome::Status status)
    {
        // Must be set before the tap, because the service reads it when the request comes in.
        answering.status = status;
        tap("save_btn");
        QCoreApplication::processEvents();
    }

    stage::SoundRecorder sounds;
    AnsweringDocuments answering;
};

// One row of the table. `heard` is compared as a whole, so order and number both matter, and an
// empty list means that the action must stay silent.
struct Action {
    const char* name;
    // What happens before the sounds are counted.
    std::function<void(ScreenSounds&)> before;
    std::function<void(ScreenSounds&)> act;
    std::vector<Sound> heard;
};

const auto NOTHING = [](ScreenSounds&) {};
const auto DRAWN = [](ScreenSounds& t) { t.drawOnce(); };

const std::vector<Action>& actions()
{
    using Status = stage::DocumentOutcome::Status;
    // Built on the first call and shared by both tests. A new row is run with sounds on and with
    // sounds off.
    static const std::vector<Action> all {
        {"tool", NOTHING, [](ScreenSounds& t) { t.tap("oval_tool_mc"); }, {Sound::ToolChosen}},
        {"colour opens", NOTHING, [](ScreenSounds& t) { t.tap("fill_color_mc"); }, {Sound::Tap}},
        {"colour", [](ScreenSounds& t) { t.tap("fill_color_mc"); },
            [](ScreenSounds& t) {
                // The grid was opened in the step before, so only the choice is counted; "stroke
                // colour" below opens it within the action and therefore expects a Tap first.
                const stage::SwatchGrid* grid
                    = t.find<stage::ColorPicker>("fill_color_mc")->openGrid();
                t.tap(grid->localToGlobal(grid->swatchRect(5).center()));
            },
            {Sound::ColourChosen}},
        {"stroke colour", [](ScreenSounds& t) { t.tap("line_tool_mc"); },
            [](ScreenSounds& t) { t.chooseSwatch("stroke_color_mc"); },
            {Sound::Tap, Sound::ColourChosen}},
        {"brush", NOTHING, DRAWN, {Sound::StrokeStart}},
        {"line", [](ScreenSounds& t) { t.tap("line_tool_mc"); }, DRAWN, {Sound::StrokeStart}},
        {"rectangle", [](ScreenSounds& t) { t.tap("rectangle_tool_mc"); }, DRAWN,
            {Sound::StrokeStart}},
        {"eraser", [](ScreenSounds& t) { t.tap("eraser_tool_mc"); }, DRAWN, {Sound::Eraser}},
        {"fill", [](ScreenSounds& t) { t.tap("fillbucket_tool_mc"); },
            [](ScreenSounds& t) {
                // A point within the picture, where the bucket has something to fill.
                t.tap(t.home({200, 200}));
            },
            {Sound::Fill}},
        {"undo", DRAWN, [](ScreenSounds& t) { t.tap("undo_btn"); }, {Sound::Undo}},
        {"undo key", DRAWN,
            [](ScreenSounds& t) {
                // The shortcut has to sound just like the button, once for the press and not again
                // for the release.
                t.stage.keyDown(Qt::Key_Z, {}, Qt::ControlModifier);
                t.stage.keyUp(Qt::Key_Z, Qt::ControlModifier);
            },
            {Sound::Undo}},
        {"redo",
            [](ScreenSounds& t) {
                // Redo needs an undone step, so the preparation draws and takes it back; its own
                // sounds are cleared before counting.
                t.drawOnce();
                t.tap("undo_btn");
            },
            [](ScreenSounds& t) { t.tap("redo_btn"); }, {Sound::Redo}},
        {"clear", DRAWN, [](ScreenSounds& t) { t.tap("clear_btn"); }, {Sound::Clear}},
        {"saved", DRAWN, [](ScreenSounds& t) { t.save(Status::Created); }, {Sound::Saved}},
        {"save failed", DRAWN, [](ScreenSounds& t) { t.save(Status::Failed); },
            {Sound::SaveFailed}},
        {"save cancelled", DRAWN, [](ScreenSounds& t) { t.save(Status::Cancelled); }, {}},
        {"list opens", NOTHING, [](ScreenSounds& t) { t.tap("combo_list"); }, {Sound::Tap}},
        {"list entry", [](ScreenSounds& t) { t.tap("combo_list"); },
            [](ScreenSounds& t) {
                const stage::TouchScrollArea* list
                    = t.find<stage::DropDown>("combo_list")->openList();
                // The middle of the open list lies on one of its entries, whichever that is; the
                // sound is the same for each.
                t.tap(list->bounds(&t.stage).center());
            },
            {Sound::Tap}},
        {"outline box", NOTHING, [](ScreenSounds& t) { t.tap(OUTLINE_CHECK_BOX); }, {Sound::Tap}},
        {"zoom button", NOTHING, [](ScreenSounds& t) { t.tap("zoom_mc"); }, {Sound::Tap}},
        {"disabled undo", NOTHING, [](ScreenSounds& t) { t.tap("undo_btn"); }, {}},
    };
    return all;
}

class ActionSound : public ScreenSounds, public ::testing::WithParamInterface<Action> { };

TEST_P(ActionSound, AnswersWithItsSoundOnce)
{
    load();
    GetParam().before(*this);
    // Drops what loading and preparation played, leaving only the action's own sounds.
    sounds.clear();
    GetParam().act(*this);
    EXPECT_EQ(sounds.played(), GetParam().heard);
}

TEST_P(ActionSound, IsSilentWhileSoundsAreOff)
{
    load();
    // Switched off before the preparation, so that those steps are checked for silence as well.
    sounds.setOn(false);
    GetParam().before(*this);
    GetParam().act(*this);
    EXPECT_TRUE(sounds.played().empty());
}

INSTANTIATE_TEST_SUITE_P(Actions, ActionSound, ::testing::ValuesIn(actions()),
    [](const ::testing::TestParamInfo<Action>& info) {
        // Test names may hold only letters, digits and underscores, so "colour opens" becomes
        // "colouropens". Names in the table must still differ once their spaces are gone.
        QString name = QString::fromLatin1(info.param.name);
        name.remove(u' ');
        return name.toStdString();
    });

// The clock runs on for five seconds, so that a sound set off by a timer after loading would be
// noticed too.
TEST_F(ScreenSounds, NothingPlaysAsTheScreenStarts)
{
    load();
    clock.advance(5000);
    EXPECT_TRUE(sounds.played().empty());
}

} // namespace
} // namespace colouring::test
