/*
 * Checks what lies over the shell's screens: the text panel and the gate over the carousel, and
 * the information box over a colouring page. Taps, keys and swipes go through the stage while
 * something is open, and the tests then look for effects that must not have happened. Closing has
 * to give control back to the same carousel. Sharing and opening a link are read from the
 * fixture's recorders, and both happen after the gate has been passed.
 */
#include "ShellFixture.h"
#include "stage/controls/LookButton.h"
#include "stage/store/Store.h"

namespace shell::test {
namespace {

using PanelsTest = ShellTest;

TEST_F(PanelsTest, APanelDisconnectsTheBottomButtonsUntilItCloses)
{
    startOnCarousel();
    tap(named("tos_BTN"));
    stage::Node* panel = named("TermsMC");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->pos(), QPointF(34, 312));
    EXPECT_EQ(text("tosTitle"), "en terms");
    EXPECT_EQ(text("tosField"), "en terms text");

    // One of the four is the button that opened the panel. None of them may share, open a link or
    // replace the panel.
    for (const char* name : {"tos_BTN", "about_BTN", "rate_BTN", "rateApp_BTN"})
        tap(named(name));
    EXPECT_TRUE(shareSheet.shares.empty());
    EXPECT_TRUE(opened.empty());
    // The address is compared, so a panel closed and built again would normally be noticed too.
    EXPECT_EQ(panel, named("TermsMC"));

    tap(layout::findNamed(*panel, "closeInfo"));
    EXPECT_EQ(named("TermsMC"), nullptr);
    tap(named("rate_BTN"));
    // The terms and the privacy text use the same panel under the same node names, so the title
    // tells which one is open.
    EXPECT_EQ(text("tosTitle"), "en privacy");
    EXPECT_EQ(text("tosField"), "en privacy text");
    // The panel has to be closed first, since the bottom buttons stay disconnected while it is
    // open.
    tap(layout::findNamed(*named("TermsMC"), "closeInfo"));
    tap(named("rateApp_BTN"));
    passGate();
    EXPECT_EQ(opened, std::vector<QUrl> {QUrl("market://details?id=en")});
}

// Where each carousel item stands, to tell whether the ring turned.
std::vector<QPointF> ringPlaces(const Main& main)
{
    std::vector<QPointF> places;
    for (const stage::Node* item : main.imageHolders())
        places.push_back(item->pos());
    return places;
}

TEST_F(PanelsTest, NothingUnderAPanelOrTheGateReactsAndClosingReturnsToTheCarousel)
{
    startOnCarousel();
    // The places are taken after the ring has had a second to come to rest, since they are
    // compared with later ones exactly.
    clock.advance(1000);
    const std::vector<QPointF> ring = ringPlaces(*main);
    auto* settings = layout::find<stage::LookButton>(*main, "settings");
    // Tries each way of acting on the carousel and then lets a second pass, so that a turn set off
    // by any of them would have begun to show.
    const auto tryEverything = [&] {
        tap(settings);
        stage.keyDown(Qt::Key_Left);
        stage.keyDown(Qt::Key_Right);
        stage.pointerDown({200, 1000}); // a quick sideways drag is a swipe
        stage.pointerMove({320, 1004});
        stage.pointerUp({320, 1004});
        clock.advance(1000);
    };
    for (const char* opens : {"tos_BTN", "about_BTN"}) {
        SCOPED_TRACE(opens);
        tap(named(opens));
        // The first button opens a panel and the second opens the gate. Either one has to be up
        // before the attempts mean anything.
        ASSERT_TRUE(named("TermsMC") || main->gate().isOpen());
        tryEverything();
        EXPECT_EQ(named("LangBtns"), nullptr);
        EXPECT_EQ(settings->look(), 1);
        EXPECT_EQ(ringPlaces(*main), ring);
        if (named("TermsMC"))
            tap(layout::findNamed(*named("TermsMC"), "closeInfo"));
        else
            main->gate().close();
        EXPECT_EQ(main->imageHolders().size(), 3u);
        EXPECT_EQ(ringPlaces(*main), ring);
    }
    stage.keyDown(Qt::Key_Left); // and with nothing over it, the ring turns again
    clock.advance(1000);
    EXPECT_NE(ringPlaces(*main), ring);
}

TEST_F(PanelsTest, TheInformationBoxKeepsTapsFromTheColouringModule)
{
    openPickerAtRest();
    tap(main->tiles()[0]);
    releaseAll();
    tap(named("infoBtn"));
    const stage::Node* box = named("infoBox");
    ASSERT_TRUE(box);
    // The point lies below the box itself, so what is tested is the area around it.
    const stage::Node* reached = stage.pointerTargetAt({360, 1400});
    bool inBox = false;
    // Walks up from the node that was hit. Reaching the box's parent is enough, because that
    // parent also holds the area around the box.
    for (const stage::Node* n = reached; n; n = n->parentNode())
        inBox = inBox || n == box->parentNode();
    EXPECT_TRUE(inBox) << "a tap below the box reached " << reached->objectName().toStdString();
}

TEST_F(PanelsTest, ALongTextIsLaidOutWholeAndScrolls)
{
    storeChoice("1", "long");
    {
        // The store goes out of scope before start(), so the text is written and the store object
        // is gone when the shell begins to read.
        stage::Store store(QStringLiteral("mySO"));
        store.setValue("clickedTosTXT", QString("line\n").repeated(200));
        ASSERT_TRUE(store.flush());
    }
    start();
    tap(named("tos_BTN"));
    auto* field = layout::find<stage::TextBox>(*main, "tosField");
    // 200 lines in more than 2000 units show that the field grows with its text and is not cut to
    // the window.
    EXPECT_GT(field->height(), 2000);
    // A drag upwards scrolls the text within its window.
    const QPointF at(360, 900);
    stage.pointerDown(at);
    for (int i = 1; i <= 10; ++i)
        stage.pointerMove(at - QPointF(0, 40 * i));
    stage.pointerUp(at - QPointF(0, 400));
    // The holder moves inside a window that stands still. The bound is well short of the 400
    // dragged, so it proves scrolling without fixing the exact amount.
    EXPECT_LT(named("tosHolder")->y(), -100);
}

TEST_F(PanelsTest, SharingTheAppSendsTheNameThenTheLink)
{
    startOnCarousel();
    tap(named("about_BTN"));
    passGate();
    ASSERT_EQ(shareSheet.shares.size(), 1u);
    const auto& items = shareSheet.shares[0];
    // Sharing the app sends two items, without the picture that leads the list when a drawing is
    // shared.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(std::get<QString>(items[0]), "Hueloo");
    EXPECT_EQ(std::get<QString>(items[1]), "market://details?id=en");
}

TEST_F(PanelsTest, TheInformationBoxSwitchesBetweenThePageAndTheParentsView)
{
    openPickerAtRest();
    tap(main->tiles()[0]);
    releaseAll();
    EXPECT_FALSE(shown("infoBox"));
    tap(named("infoBtn"));
    EXPECT_TRUE(shown("infoBox"));
    EXPECT_EQ(text("infoField"), "info 0");
    EXPECT_EQ(text("parentsMoreTXT"), "en more");

    tap(named("parentsMoreBTN"));
    EXPECT_EQ(text("infoField"), "parents 0");
    EXPECT_TRUE(shown("backParentsBTN"));
    tap(named("backParentsBTN"));
    EXPECT_EQ(text("infoField"), "info 0");
    // The box is closed while it shows the parents' view, so that the reopening below proves a
    // return to the page's view.
    tap(named("parentsMoreBTN"));

    tap(layout::findNamed(*named("infoBox"), "closeInfo"));
    EXPECT_FALSE(shown("infoBox"));
    tap(named("infoBtn"));
    EXPECT_EQ(text("infoField"), "info 0"); // opens in view 1 again
    EXPECT_TRUE(shown("parentsMoreBTN"));

    // The box is still open here, and leaving the page has to hide it as well.
    tap(named("backSubBtn"));
    EXPECT_FALSE(shown("infoBox"));
}

} // namespace
} // namespace shell::test
