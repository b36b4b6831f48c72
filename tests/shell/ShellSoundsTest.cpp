// The shell answers the child with one sound an action: the carousel's turn, a page opening
// from its tile, the grown-up check's right and wrong answers, the plain tap for any other
// button; nothing as the app starts, and nothing at all while sounds are off.
#include "ShellFixture.h"
#include "shell/ParentalGate.h"
#include "stage/services/SoundRecorder.h"

#include <functional>

namespace shell::test {
namespace {

using stage::Sound;

class ShellSounds : public ShellTest {
protected:
    ShellSounds() { stage::SoundService::setInstance(&sounds); }
    ~ShellSounds() override { stage::SoundService::setInstance(nullptr); }

public:
    using ShellTest::answerGate;
    using ShellTest::main;
    using ShellTest::named;
    using ShellTest::stage;
    using ShellTest::tap;

    stage::SoundRecorder sounds;
};

struct Action {
    const char* name;
    std::function<void(ShellSounds&)> act;
    std::vector<Sound> heard;
};

void swipeRight(ShellSounds& t)
{
    t.stage.pointerDown({200, 200});
    t.stage.pointerMove({300, 205});
    t.stage.pointerUp({300, 205});
}

const std::vector<Action> CAROUSEL_ACTIONS {
    {"swipe", swipeRight, {Sound::CarouselTurn}},
    {"arrow key", [](ShellSounds& t) { t.stage.keyDown(Qt::Key_Left); }, {Sound::CarouselTurn}},
    {"terms button", [](ShellSounds& t) { t.tap(t.named(QStringLiteral("tos_BTN"))); },
        {Sound::Tap}},
    {"gate opens", [](ShellSounds& t) { t.tap(t.named(QStringLiteral("about_BTN"))); },
        {Sound::Tap}},
    {"gate right",
        [](ShellSounds& t) {
            t.tap(t.named(QStringLiteral("about_BTN")));
            t.sounds.clear();
            t.answerGate(true);
        },
        // Every key but the last is a plain tap; the last one is the answer.
        {Sound::Tap, Sound::GateRight}},
    {"gate wrong",
        [](ShellSounds& t) {
            t.tap(t.named(QStringLiteral("about_BTN")));
            t.sounds.clear();
            t.answerGate(false);
        },
        {Sound::Tap, Sound::GateWrong}},
};

class CarouselSound : public ShellSounds, public ::testing::WithParamInterface<Action> { };

TEST_P(CarouselSound, AnswersWithItsSoundOnce)
{
    loader.addFile("menu1.xml", categoryXml(8));
    startOnCarousel();
    sounds.clear();
    GetParam().act(*this);
    clock.advance(1000);
    EXPECT_EQ(sounds.played(), GetParam().heard);
}

TEST_P(CarouselSound, IsSilentWhileSoundsAreOff)
{
    loader.addFile("menu1.xml", categoryXml(8));
    startOnCarousel();
    sounds.setOn(false);
    GetParam().act(*this);
    clock.advance(1000);
    EXPECT_TRUE(sounds.played().empty());
}

INSTANTIATE_TEST_SUITE_P(Actions, CarouselSound, ::testing::ValuesIn(CAROUSEL_ACTIONS),
    [](const ::testing::TestParamInfo<Action>& info) {
        QString name = QString::fromLatin1(info.param.name);
        name.remove(u' ');
        return name.toStdString();
    });

TEST_F(ShellSounds, APageTileOpensItsPageWithOneSound)
{
    openPickerAtRest();
    sounds.clear();
    tap(main->tiles()[0]);
    releaseAll();
    EXPECT_EQ(sounds.played(), std::vector {Sound::PageOpened});
}

TEST_F(ShellSounds, NothingPlaysAsTheAppStarts)
{
    loader.addFile("menu1.xml", categoryXml(8));
    start();
    releaseAll();
    clock.advance(2000);
    EXPECT_TRUE(sounds.played().empty()) << "before the language is chosen";
    tap(main->langButtons().at(0));
    sounds.clear();
    releaseAll();
    clock.advance(2000);
    EXPECT_TRUE(sounds.played().empty()) << "as the carousel comes in";
}

} // namespace
} // namespace shell::test
