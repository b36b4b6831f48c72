/*
 * Follows the row of page tiles from the tap on a category, through the loading of thumbnails and
 * the slide-in, to a page's module and back again. Requests stay in the loader until they are
 * released and animations move as the clock is advanced, so a test can stop between two thumbnails
 * or in the middle of a slide. The picker is built anew on each visit, so tiles and the scrolling
 * row have to be looked up again after coming back. Most tests here need the tiles at rest before
 * they tap one, which is why they start from openPickerAtRest() or advance the clock by 3000 ms.
 */
#include "ShellFixture.h"
#include "stage/controls/TouchScrollArea.h"
#include "stage/time/Clock.h"

namespace shell::test {
namespace {

class PagePickerTest : public ShellTest {
protected:
    // The loading sign is shown and hidden, not created and removed, so it has to exist on the
    // current screen whenever this is called.
    bool pagesLoading() const
    {
        return layout::findNamed(main->screen(), "loadingMenu")->visible();
    }
};

TEST_F(PagePickerTest, ThumbnailsLoadOneAfterAnotherAndTheTilesSlideIn)
{
    // The longer list has to be registered before the category is opened, because it is read at
    // that moment.
    loader.addFile("sub2.xml", pageXml(20));
    startOnCarousel();
    tap(frontItem());
    EXPECT_TRUE(pagesLoading());
    EXPECT_EQ(loader.pending(), QStringList {"sub2.xml"});
    loader.release("sub2.xml");
    // One thumbnail is requested at a time: t1.png appears in the queue once t0.png has been
    // delivered.
    EXPECT_EQ(loader.pending(), QStringList {"t0.png"});
    loader.release("t0.png");
    EXPECT_FALSE(pagesLoading()); // gone with the first thumbnail
    EXPECT_EQ(loader.pending(), QStringList {"t1.png"});
    // No tile exists until the last thumbnail has arrived, even though the loading sign went with
    // the first.
    EXPECT_TRUE(main->tiles().empty());
    releaseAll();

    ASSERT_EQ(main->tiles().size(), 20u);
    // All tiles start at 800 whatever their index. Only the slide spreads them out.
    EXPECT_EQ(main->tiles()[3]->x(), 800);
    EXPECT_EQ(named("titleTF")->alpha(), 0);
    clock.advance(1500);
    EXPECT_GT(named("titleTF")->alpha(), 0.3);
    EXPECT_LT(named("titleTF")->alpha(), 0.7);
    // The slide lasts 2500 ms, 1500 of them already spent above. One frame more makes sure that
    // the final positions have been set.
    clock.advance(1000 + stage::ManualClock::FRAME_MS); // the first frame after the end
    for (int i = 0; i < 20; ++i) {
        // Tiles rest 220 apart, which puts the fourth one at 660.
        EXPECT_EQ(main->tiles()[i]->x(), 220 * i) << i;
        EXPECT_EQ(main->tiles()[i]->y(), 250) << i;
        EXPECT_EQ(main->tiles()[i]->parentNode()->objectName(), "menuHolder");
    }
    // The title's fade ends later than the slide, so full opacity is checked after a further 500
    // ms.
    clock.advance(500);
    EXPECT_EQ(named("titleTF")->alpha(), 1);
    EXPECT_TRUE(main->tiles()[0]->visible());
}

TEST_F(PagePickerTest, TilesDrawBackBeforeTheySlideAndOvershootBeforeTheySettle)
{
    startOnCarousel();
    openFrontCategory();
    qreal most = 0, least = 1e9;
    // 157 steps of 16 ms make 2512 ms, just past the end of the slide, so the last position read
    // is the resting one.
    for (int t = 0; t < 2500; t += 16) {
        clock.advance(16);
        most = std::max(most, main->tiles()[2]->x());
        least = std::min(least, main->tiles()[2]->x());
    }
    // The tile starts at 800 and rests at 2 * 220 = 440. A value above the first shows the draw
    // back, and one below the second shows the overshoot.
    EXPECT_GT(most, 800);
    EXPECT_LT(least, 440);
    EXPECT_EQ(main->tiles()[2]->x(), 440);
}

// A finger travel in both directions and whether the page still opens after it.
struct Drag {
    qreal dx, dy;
    bool opens;
};
class TileDragTest : public ShellTest, public ::testing::WithParamInterface<Drag> { };

TEST_P(TileDragTest, ATileOpensOnlyWithoutTravel)
{
    openPickerAtRest();
    const QPointF at = centre(main->tiles()[1]);
    stage.pointerDown(at);
    stage.pointerMove(at + QPointF(GetParam().dx, GetParam().dy));
    // The finger returns to where it pressed before it lifts. What counts is therefore the
    // farthest travel during the press and not the distance at the lift.
    stage.pointerMove(at);
    stage.pointerUp(at);
    // Nothing is released here, so a waiting request for the module is the sign that the page was
    // opened.
    EXPECT_EQ(loader.pending().contains(Main::MODULE_NAME()), GetParam().opens);
}

// The limit of 10 is inclusive and holds sideways as well as up and down, so 11 along either axis
// cancels the tap.
INSTANTIATE_TEST_SUITE_P(Travel, TileDragTest,
    ::testing::Values(Drag {0, 10, true}, Drag {0, -10, true}, Drag {0, 11, false},
        Drag {0, -11, false}, Drag {11, 0, false}, Drag {-11, 0, false}, Drag {10, 0, true}));

TEST_F(PagePickerTest, ScrollingTheRowSidewaysOverATileNeverOpensAPage)
{
    loader.addFile("sub2.xml", pageXml(20));
    openPickerAtRest();
    const auto* row = layout::find<stage::TouchScrollArea>(*main, "scrolling");
    const QPointF from = centre(main->tiles()[1]);
    stage.pointerDown(from);
    // Ten moves of 30 add up to the 300 that the row is expected to have scrolled.
    for (int step = 1; step <= 10; ++step) {
        clock.advance(16);
        stage.pointerMove(from - QPointF(30 * step, 0));
    }
    // The finger rests before the lift, so no flick adds to the offset checked below.
    clock.advance(300);
    stage.pointerUp(from - QPointF(300, 0));
    EXPECT_NEAR(row->scrollOffset(), 300, 0.5);
    EXPECT_FALSE(loader.pending().contains(Main::MODULE_NAME()));
}

// The left edge of every tile on the stage, in design units.
std::vector<qreal> tileLefts(const Main& main, const stage::Stage& stage)
{
    std::vector<qreal> lefts;
    // Mapping a tile's origin to the stage takes in both its place in the slide and the row's
    // scroll offset.
    for (const stage::Node* tile : main.tiles())
        lefts.push_back(tile->mapTo(&stage, QPointF()).x());
    return lefts;
}

TEST_F(PagePickerTest, TheWheelAnywhereOverTheRowsWindowReachesTheLastTile)
{
    loader.addFile("sub2.xml", pageXml(12));
    openPickerAtRest();
    auto* row = layout::find<stage::TouchScrollArea>(*main, "scrolling");
    const QRectF window = row->window();
    const QRectF first = main->tiles()[0]->bounds(&stage);
    const QPointF places[] = {
        {first.right() + 7, first.center().y()}, // in the gap between two tiles
        {window.center().x(), window.bottom() - 10}, // under the tiles
    };
    for (const QPointF& at : places) {
        // Each place starts from the beginning of the row, otherwise the second would already
        // stand at the end and prove nothing.
        row->setScrollOffset(0);
        // The cap of 400 ends the loop when the wheel has no effect at that place, and the
        // expectation after it then fails.
        for (int i = 0; i < 400 && row->scrollOffset() < row->maxScroll(); ++i)
            stage.wheelAt(at, -1);
        EXPECT_EQ(row->scrollOffset(), row->maxScroll()) << at.x() << "," << at.y();
    }
    EXPECT_LE(main->tiles().back()->bounds(&stage).right(), window.right() + 0.5);
}

TEST_F(PagePickerTest, ComingBackTheTilesSlideInFromJustRightOfTheWindowWhereverTheRowStands)
{
    loader.addFile("sub2.xml", pageXml(20));
    openPickerAtRest();
    auto* row = layout::find<stage::TouchScrollArea>(*main, "scrolling");
    // Both offsets are fixed before the first round, so the largest scroll is taken from the first
    // row and not from one rebuilt inside the loop.
    for (qreal offset : {1500.0, row->maxScroll()}) {
        row->setScrollOffset(offset);
        ASSERT_EQ(row->scrollOffset(), offset);
        tap(QPointF(360, centre(main->tiles()[0]).y())); // whichever tile is in the middle
        releaseAll();
        tap(named("backSubBtn"));
        releaseAll();
        // Coming back built a new picker, so the row from before the visit to the page must not be
        // used any more.
        row = layout::find<stage::TouchScrollArea>(*main, "scrolling");
        ASSERT_EQ(main->tiles().size(), 20u);
        // The start does not depend on the offset as seen on the stage. Within a row scrolled by
        // 1500, it means that a tile begins at 2300.
        for (qreal left : tileLefts(*main, stage)) // where the first visit's slide starts
            EXPECT_EQ(left, row->window().left() + 800) << offset;
        clock.advance(3000);
        EXPECT_EQ(row->scrollOffset(), offset); // the row stays where the child left it
        const std::vector<qreal> rest = tileLefts(*main, stage);
        // Tile 7 with an offset of 1500 rests at 1540 - 1500 = 40 from the window's left edge.
        for (int i = 0; i < 20; ++i)
            EXPECT_NEAR(rest[i], row->window().left() + 220 * i - offset, 0.01) << i;
    }
}

TEST_F(PagePickerTest, ATapOnASlidingTileOpensTheTileThatWasUnderTheFingerAtThePress)
{
    loader.addFile("sub2.xml", pageXml(20));
    startOnCarousel();
    openFrontCategory();
    // Stops 1400 ms into the 2500 ms slide, while the tiles are still moving under a finger that
    // holds still.
    clock.advance(1400);
    // The tiles still slide in, overlapping, each over the one before.
    const QPointF at(700, centre(main->tiles()[0]).y());
    // Gives the index of the tile that a press at this point would reach, or -1 when the target is
    // not a tile.
    const auto under = [&] {
        const auto& tiles = main->tiles();
        const auto found = std::find(tiles.begin(), tiles.end(), stage.pointerTargetAt(at));
        return found == tiles.end() ? -1 : static_cast<int>(found - tiles.begin());
    };
    const int pressed = under();
    ASSERT_GE(pressed, 0);
    stage.pointerDown(at);
    clock.advance(300);
    // Without a change of target during the press, the test could not tell the pressed tile from
    // the one under the lift.
    ASSERT_NE(under(), pressed); // another tile, or none, is under the finger now
    stage.pointerUp(at);
    ASSERT_TRUE(loader.pending().contains(Main::MODULE_NAME()));
    releaseAll();
    ASSERT_EQ(modules.size(), 1u);
    // In the fixture's list the number in the picture name equals the tile's index, so the link
    // tells which tile was opened.
    EXPECT_EQ(modules[0]->linkId, QStringLiteral("p%1.png").arg(pressed));
}

TEST_F(PagePickerTest, EachPageGetsAFreshModuleAndComingBackReusesTheThumbnails)
{
    openPickerAtRest();
    tap(main->tiles()[1]);
    // The tiles go and the white background comes at the tap, before the module has been
    // delivered.
    EXPECT_TRUE(main->tiles().empty());
    EXPECT_TRUE(shown("whiteBG"));
    EXPECT_TRUE(pagesLoading());
    releaseAll();
    ASSERT_EQ(modules.size(), 1u);
    EXPECT_EQ(main->target(), modules[0]);
    EXPECT_EQ(modules[0]->inits, 1);
    EXPECT_EQ(modules[0]->linkId, "p1.png");
    EXPECT_EQ(modules[0]->linkInfo, "info 1");
    EXPECT_EQ(modules[0]->pageList, "sub2.xml"); // kept with its work copy
    EXPECT_EQ(main->infoParentsTXT(), "parents 1");
    EXPECT_FALSE(pagesLoading());
    for (const char* name : {"backSubBtn", "infoBtn", "share_mc"})
        EXPECT_TRUE(shown(name)) << name;

    tap(named("backSubBtn"));
    // The page is left at once, while the picker has to wait for its list to be released again.
    EXPECT_EQ(main->target(), nullptr);
    EXPECT_FALSE(shown("whiteBG"));
    EXPECT_FALSE(shown("backSubBtn"));
    EXPECT_EQ(loader.pending(), QStringList {"sub2.xml"}); // the list, not the thumbnails
    releaseAll();
    ASSERT_EQ(main->tiles().size(), 3u);
    EXPECT_FALSE(pagesLoading());

    clock.advance(3000);
    tap(main->tiles()[2]);
    releaseAll();
    ASSERT_EQ(modules.size(), 2u);
    EXPECT_EQ(main->target(), modules[1]);
    EXPECT_EQ(modules[1]->linkId, "p2.png");
}

TEST_F(PagePickerTest, SharingTheDrawingSendsThePictureTheNameAndTheLink)
{
    openPickerAtRest();
    tap(main->tiles()[0]);
    releaseAll();
    tap(named("share_mc"));
    // Sharing waits behind the gate, so no share exists until it has been passed.
    passGate();
    ASSERT_EQ(shareSheet.shares.size(), 1u);
    const auto& items = shareSheet.shares[0];
    ASSERT_EQ(items.size(), 3u);
    // The order of the items is part of the check: picture, name, link.
    ASSERT_TRUE(std::holds_alternative<stage::Image>(items[0]));
    EXPECT_EQ(std::get<stage::Image>(items[0]).width(), 4);
    EXPECT_EQ(std::get<QString>(items[1]), "Hueloo");
    EXPECT_EQ(std::get<QString>(items[2]), "market://details?id=en");
    EXPECT_EQ(main->target(), modules[0]);
}

TEST_F(PagePickerTest, ThumbnailsStillLoadingWhenGoingBackNeverLandInTheNextPicker)
{
    startOnCarousel();
    tap(frontItem());
    loader.release("sub2.xml");
    loader.release("t0.png");
    tap(named("backBtn"));
    // Going back withdraws the thumbnail request that was waiting, so it cannot be delivered to a
    // later picker.
    EXPECT_FALSE(loader.pending().contains("t1.png"));
    releaseAll();
    tap(frontItem());
    loader.release("sub2.xml");
    // Even t0.png, which had arrived, is requested again: thumbnails of an interrupted load are
    // not reused, unlike those of a picker that was completed.
    EXPECT_EQ(loader.pending(), QStringList {"t0.png"}); // loaded afresh
    releaseAll();
    EXPECT_EQ(main->tiles().size(), 3u);
}

TEST_F(PagePickerTest, PagesPairByPositionWhenAnEntryLacksItsInfo)
{
    // The first entry has no info, so the list of infos holds just one text against two pictures
    // and two parents' texts. Position 0 therefore pairs p0.png with "second" and with "a".
    loader.addFile("sub2.xml",
        "<menu><element><ico>t0.png</ico><img>p0.png</img><parents>a</parents></element>"
        "<element><ico>t1.png</ico><img>p1.png</img><info>second</info><parents>b</parents>"
        "</element></menu>");
    openPickerAtRest();
    tap(main->tiles()[0]);
    releaseAll();
    EXPECT_EQ(modules[0]->linkInfo, "second");
    EXPECT_EQ(main->infoParentsTXT(), "a");
}

TEST_F(PagePickerTest, AFailedThumbnailLeavesAnEmptyTileAndAFailedModuleLeadsBack)
{
    // Both failures are set before the start. The thumbnail fails while the row is loading, and
    // the module fails after the tap on a tile.
    loader.setFailing("t1.png");
    loader.setFailing(Main::MODULE_NAME());
    startOnCarousel();
    openFrontCategory();
    // A failed thumbnail neither stops the chain of requests nor opens an error box, and its tile
    // can still be tapped.
    ASSERT_EQ(main->tiles().size(), 3u);
    EXPECT_TRUE(errorBoxes().empty());
    clock.advance(3000);
    tap(main->tiles()[1]);
    releaseAll();
    EXPECT_EQ(main->target(), nullptr);
    EXPECT_FALSE(shown("whiteBG"));
    EXPECT_EQ(main->tiles().size(), 3u); // back on the picker
    tap(named("backBtn"));
    EXPECT_TRUE(main->homeScreen() != nullptr);
}

} // namespace
} // namespace shell::test
