/*
 * Opens the language list in the two ways the shell offers, on a first start with no stored choice
 * and from the settings button over a carousel, then sends it pointer, wheel and key input and
 * reads back positions, texts and the recorded choice. Requests wait in the loader until released,
 * so a test can look at the screen between a tap and the arrival of its data. The fixture's small
 * catalogue serves the tests on choosing, closing and late arrival, and a seven-language one
 * serves those on scrolling. In the scrolling tests a bool parameter picks the list, and
 * openList() has to run before a button's position is read.
 */
#include "ShellFixture.h"
#include "stage/controls/LookButton.h"

namespace shell::test {
namespace {

using LanguageListTest = ShellTest;

// A vertical finger travel on a button and whether the tap still counts as a choice after it.
struct Drag {
    qreal dy;
    bool chooses;
};
class LanguageDragTest : public ShellTest, public ::testing::WithParamInterface<Drag> { };

TEST_P(LanguageDragTest, ATapCountsOnlyAfterVerticalTravelOfTenOrLess)
{
    start();
    releaseAll();
    dragTap(main->langButtons().at(0), GetParam().dy);
    // Ids are compared as text, and the empty one stands for no choice, which is the state of a
    // first start.
    EXPECT_EQ(main->record().clickedLid, GetParam().chooses ? "1" : "");
    if (!GetParam().chooses) {
        tap(main->langButtons().at(0)); // the next clean tap chooses
        EXPECT_EQ(main->record().clickedLid, "1");
    }
}

// The limit is inclusive and ignores direction: 10 and -10 still choose, while 11 and -11 do not.
INSTANTIATE_TEST_SUITE_P(Travel, LanguageDragTest,
    ::testing::Values(Drag {10, true}, Drag {-10, true}, Drag {11, false}, Drag {-11, false}));

TEST_F(LanguageListTest, TheSettingsListChoosesANewLanguage)
{
    startOnCarousel();
    auto* settings = layout::find<stage::LookButton>(*main, "settings");
    tap(settings);
    // Look 2 belongs to the open settings and look 1 to the carousel, so the look tells which of
    // the two the next tap leads to.
    EXPECT_EQ(settings->look(), 2);
    EXPECT_TRUE(main->langMenuClicked());
    // The carousel is gone at the tap itself, while the catalogue is still waiting in the loader.
    EXPECT_TRUE(main->imageHolders().empty());
    EXPECT_EQ(text("catF"), "en languages");
    EXPECT_EQ(loader.pending(), QStringList {"lang.xml"});
    releaseAll();

    stage::Node* list = named("LangBtns");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->pos(), QPointF(0, 542));
    ASSERT_EQ(main->langButtons().size(), 2u);
    EXPECT_EQ(main->langButtons()[1]->pos(), QPointF(0, 1050));
    EXPECT_EQ(layout::findNamed(*list, "bgScroll")->property("height").toReal(), 310);

    tap(main->langButtons()[1]);
    // Choosing removes the list at once, but the new carousel has no items until its menu is
    // released. The second catalogue entry has the id 3, hence the request for menu3.xml.
    EXPECT_EQ(named("LangBtns"), nullptr);
    // The button is looked up again because the choice rebuilds the screen, and the pointer from
    // before may not outlive that.
    settings = layout::find<stage::LookButton>(*main, "settings"); // the new language's carousel
    EXPECT_EQ(settings->look(), 1);
    EXPECT_EQ(text("catF"), "de categories");
    EXPECT_EQ(text("rateAppF"), "Bewerten");
    EXPECT_EQ(loader.pending(), QStringList {"menu3.xml"});
    releaseAll();
    EXPECT_EQ(main->imageHolders().size(), 3u);
    EXPECT_EQ(layout::find<stage::TextBox>(*main->imageHolders()[0], "titleField")->text(), "k0");

    tap(settings); // the button opens the settings again
    EXPECT_EQ(settings->look(), 2);
}

TEST_F(LanguageListTest, ClosingTheSettingsRebuildsTheSameCarouselFromAFreshRead)
{
    startOnCarousel();
    auto* settings = layout::find<stage::LookButton>(*main, "settings");
    tap(settings);
    releaseAll();
    // The same button closes the settings. The stored language has not changed, yet its menu is
    // requested again, and the items stand only after that release.
    tap(settings);
    EXPECT_EQ(named("LangBtns"), nullptr);
    EXPECT_FALSE(main->langMenuClicked());
    EXPECT_EQ(text("catF"), "en categories");
    EXPECT_EQ(loader.pending(), QStringList {"menu1.xml"});
    releaseAll();
    EXPECT_EQ(main->imageHolders().size(), 3u);
}

TEST_F(LanguageListTest, ACatalogueArrivingAfterTheSettingsClosedBuildsNoList)
{
    startOnCarousel();
    auto* settings = layout::find<stage::LookButton>(*main, "settings");
    tap(settings);
    // Nothing is released between the two taps, so the catalogue cannot arrive while the settings
    // are open. The release that follows may bring back the carousel but must not build a list
    // over it.
    tap(settings);
    releaseAll();
    EXPECT_EQ(named("LangBtns"), nullptr);
    EXPECT_TRUE(main->langButtons().empty());
    EXPECT_EQ(main->imageHolders().size(), 3u);
}

// Seven languages, as many as the shipped catalogue holds, so the list is longer than its
// window: language i has the id i + 1.
class SevenLanguagesTest : public ShellTest {
protected:
    // The larger catalogue is registered during construction, so it is in place before start() can
    // ask for it.
    explicit SevenLanguagesTest(bool settingsList)
        : _settingsList(settingsList)
    {
        QByteArray xml = "<alang>";
        // Ids run from 1 to 7 while button indexes run from 0 to 6, so the button at index 4
        // carries the id 5.
        for (int i = 1; i <= 7; ++i)
            xml += languageXml(QString::number(i), QStringLiteral("l%1").arg(i));
        loader.addFile("lang.xml", xml + "</alang>");
    }
    bool settingsList() const { return _settingsList; }
    // Opens the list of the case: the first-run list, or the settings list over a carousel.
    void openList()
    {
        // With no stored choice the shell opens the list by itself as soon as the catalogue is
        // released.
        if (!settingsList()) {
            start();
            releaseAll();
            return;
        }
        // A stored choice leads to the carousel instead. The first release delivers what the
        // carousel needs, and the second delivers the catalogue requested by the settings tap.
        storeChoice("1", "en");
        start();
        releaseAll();
        tap(named("settings"));
        releaseAll();
    }
    // The bottom of the window the list is seen through, in design units.
    qreal windowBottom() const
    {
        // The settings window is given relative to its list, so it is moved by the list's position
        // before its bottom can be compared with stage coordinates. The first-run list has no such
        // window and is seen down to the stage's bottom.
        const layout::HomeLayout home = layout::homeLayout(stage.designSize());
        const QRectF window = layout::settingsWindow(home).translated(home.settingsListPos);
        return settingsList() ? window.bottom() : stage.designSize().height();
    }
    // Drags the list up by `distance` with a finger that rests before it lifts.
    void scrollUp(qreal distance)
    {
        // The press lands 60 above the window's bottom, which keeps it inside the visible part of
        // either list.
        const QPointF from(360, windowBottom() - 60);
        stage.pointerDown(from);
        // The way is split into 20 equal moves, one every 16 ms, so a distance of 200 travels 10
        // at a time.
        for (int step = 1; step <= 20; ++step) {
            clock.advance(16);
            stage.pointerMove(from - QPointF(0, distance * step / 20));
        }
        // Time passes without movement before the lift, so the travel comes from the drag and not
        // from a flick.
        clock.advance(300);
        stage.pointerUp(from - QPointF(0, distance));
    }
    // Bounds are taken in stage coordinates and so include the scroll. They have to be read again
    // after each scroll.
    QRectF shownAt(int i) const { return main->langButtons().at(i)->bounds(&stage); }

private:
    bool _settingsList;
};

// Pairs the list to open with the index of the button to reach, so a failure names one language in
// one list.
class LanguageReachTest : public SevenLanguagesTest,
                          public ::testing::WithParamInterface<std::tuple<bool, int>> {
protected:
    LanguageReachTest()
        : SevenLanguagesTest(std::get<0>(GetParam()))
    {
    }
};

class LanguageListEndTest : public SevenLanguagesTest, public ::testing::WithParamInterface<bool> {
protected:
    LanguageListEndTest()
        : SevenLanguagesTest(GetParam())
    {
    }
};

TEST_P(LanguageReachTest, EveryLanguageCanBeScrolledIntoTheWindowAndChosen)
{
    const int i = std::get<1>(GetParam());
    openList();
    ASSERT_EQ(main->langButtons().size(), 7u);
    // A button already inside the window needs no scroll. Otherwise the drag goes 20 further than
    // needed: a bottom edge 100 below the window gives a drag of 120. For the last button the end
    // of the list stops the extra.
    const qreal below = shownAt(i).bottom() - windowBottom();
    if (below > 0)
        scrollUp(below + 20);
    EXPECT_LE(shownAt(i).bottom(), windowBottom() + 0.5);
    tap(main->langButtons().at(i));
    EXPECT_EQ(main->record().clickedLid, QString::number(i + 1));
    EXPECT_TRUE(main->langButtons().empty());
}

TEST_P(LanguageListEndTest, TheListStopsWithItsLastButtonAtTheWindowsBottom)
{
    openList();
    ASSERT_EQ(main->langButtons().size(), 7u);
    // The drag is far longer than the list can scroll, so the final position is set by the list's
    // own stop and not by the finger.
    scrollUp(2000);
    EXPECT_NEAR(shownAt(6).bottom(), windowBottom(), 0.5);
    // In the settings case the id 1 is the choice openList() stored, so an unchanged 1 means the
    // drag was not taken for a tap.
    EXPECT_EQ(main->record().clickedLid, settingsList() ? "1" : ""); // the drag chose nothing
}

// The wheel over any part of the list's window, the gaps beside and between the buttons
// included, and the arrow keys reach the last language; scrolled, the list keeps clear of its
// heading, and its backing reaches past its last button.
TEST_P(LanguageListEndTest, TheWheelAnywhereOverTheWindowAndTheArrowKeysReachTheEnd)
{
    openList();
    ASSERT_EQ(main->langButtons().size(), 7u);
    const qreal headingBottom = named("catF")->bounds(&stage).bottom();
    // Between the first two buttons, before any scroll.
    const QPointF gap(shownAt(0).center().x(), (shownAt(0).bottom() + shownAt(1).top()) / 2);
    // Each way is one small step behind a common signature, so the same loop and the same checks
    // apply to all three.
    const struct {
        const char* how;
        std::function<void()> step;
    } ways[] = {
        {"wheel beside the buttons",
            [this] {
                stage.wheelAt({40, windowBottom() - 30}, -1);
            }},
        {"wheel in a gap", [this, gap] { stage.wheelAt(gap, -1); }},
        {"arrow key", [this] { stage.keyDown(Qt::Key_Down); }},
    };
    // The buttons sit in the scrolled content and its parent does the clipping. As long as the
    // clip starts at or below the heading's bottom, no scroll position can draw a button over the
    // heading.
    const stage::Node* window = main->langButtons()[0]->parentNode()->parentNode();
    EXPECT_GE(window->mapTo(&stage, window->clipRect()->topLeft()).y(), headingBottom - 0.5);
    const QRectF first = shownAt(0);
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        // The cap of 200 steps turns a way that does not scroll into a failed expectation instead
        // of an endless loop.
        for (int i = 0; i < 200 && shownAt(6).bottom() > windowBottom() + 0.5; ++i)
            way.step();
        EXPECT_NEAR(shownAt(6).bottom(), windowBottom(), 0.5);
        const stage::Node* backing
            = layout::findNamed(*main->langButtons()[0]->parentNode(), "bgScroll");
        EXPECT_GE(backing->bounds(&stage).bottom(), shownAt(6).bottom());
        // Ten Up keys have to bring the list exactly back to its start. The next way depends on
        // this, since the gap was measured with the list unscrolled.
        for (int i = 0; i < 10; ++i)
            stage.keyDown(Qt::Key_Up);
        EXPECT_EQ(shownAt(0), first);
    }
    EXPECT_EQ(main->record().clickedLid, settingsList() ? "1" : ""); // nothing was chosen
}

// Two lists times seven indexes give 14 cases. The name counts from one, so the pair of true and 0
// becomes settings_language1.
INSTANTIATE_TEST_SUITE_P(BothLists, LanguageReachTest,
    ::testing::Combine(::testing::Bool(), ::testing::Range(0, 7)), [](const auto& info) {
        return QStringLiteral("%1_language%2")
            .arg(std::get<0>(info.param) ? "settings" : "firstRun")
            .arg(std::get<1>(info.param) + 1)
            .toStdString();
    });
INSTANTIATE_TEST_SUITE_P(BothLists, LanguageListEndTest, ::testing::Bool(),
    [](const auto& info) { return std::string(info.param ? "settings" : "firstRun"); });

} // namespace
} // namespace shell::test
