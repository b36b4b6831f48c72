/*
 * Runs the shell's category carousel through loading, placement, stacking, swipes, taps and the
 * way into a category and back. The tests decide when a file arrives, by releasing it from the
 * loader, and how much time passes, by advancing the clock, so they can look at states between two
 * arrivals or in the middle of a turn. Holders exist as soon as the menu is read, but stay hidden
 * until the last picture is in.
 */
#include "ShellFixture.h"
#include "stage/controls/LookButton.h"

namespace shell::test {
namespace {

using CarouselTest = ShellTest;

TEST_F(CarouselTest, ThePicturesArriveInAnyOrderAndTheRingIsPlacedWithTheLast)
{
    chooseFirstLanguage();
    ASSERT_TRUE(loader.release("menu1.xml"));
    EXPECT_EQ(loader.pending(), (QStringList {"pic0.png", "pic1.png", "pic2.png"}));
    ASSERT_EQ(main->imageHolders().size(), 3u);
    // Released out of order on purpose: after two of three pictures all the items are still
    // hidden, and the third shows them together.
    ASSERT_TRUE(loader.release("pic2.png"));
    ASSERT_TRUE(loader.release("pic0.png"));
    for (stage::Node* item : main->imageHolders())
        EXPECT_FALSE(item->visible());
    ASSERT_TRUE(loader.release("pic1.png"));
    for (stage::Node* item : main->imageHolders()) {
        EXPECT_TRUE(item->visible());
        EXPECT_EQ(item->y(), 230);
    }
}

TEST_F(CarouselTest, RingPositionsOfEightAndOfOneCategory)
{
    const struct {
        int n;
        int index;
        qreal x, scale;
    } cases[] = {{8, 6, 306.4, 1.0810}, {8, 0, 479.5, 0.9976}, {1, 0, 470.6, 0.9810}};
    for (const auto& c : cases) {
        // Replaced before the menu is read again, so each pass builds its ring from its own number
        // of categories.
        loader.addFile("menu1.xml", categoryXml(c.n));
        // Only the first pass starts the shell. Later ones go through the settings and choose a
        // language, which loads the menu again.
        if (main) {
            tap(named("settings"));
            releaseAll();
            tap(main->langButtons().at(0));
            releaseAll();
        } else {
            startOnCarousel();
        }
        ASSERT_EQ(main->imageHolders().size(), std::size_t(c.n));
        const stage::Node* item = main->imageHolders()[c.index];
        // The tolerances are half a unit of the last decimal written in the table.
        EXPECT_NEAR(item->x(), c.x, 0.05) << c.n << " " << c.index;
        EXPECT_NEAR(item->scaleX(), c.scale, 0.00005) << c.n << " " << c.index;
        EXPECT_EQ(item->scaleY(), item->scaleX());
        // The picture and the title stand under the item's origin, scaled with it.
        EXPECT_EQ(layout::findNamed(*item, "picture")->pos(), QPointF(-60, 700));
        EXPECT_EQ(layout::findNamed(*item, "titleMC")->pos(), QPointF(-40, 835));
    }
}

TEST_F(CarouselTest, ItemsStandOverTheBackgroundAndUnderEverythingElseNearestOnTop)
{
    loader.addFile("menu1.xml", categoryXml(8));
    startOnCarousel();
    EXPECT_EQ(main->screen().childAt(0)->objectName(), "background");
    stage::Node& home = main->homeScreen()->carousel();
    std::vector<int> indexes;
    for (stage::Node* item : main->imageHolders())
        indexes.push_back(home.childIndex(item));
    // Sorted because the child order follows depth, not the category index. Together the items
    // fill the lowest places, 0 to 7, so nothing in the carousel lies beneath them.
    std::sort(indexes.begin(), indexes.end());
    EXPECT_EQ(indexes, (std::vector<int> {0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(frontItem(), main->imageHolders()[6]);
    // Half a ring of eight away from the front item: 6 - 4 = 2.
    EXPECT_EQ(home.childIndex(main->imageHolders()[2]), 0); // the farthest
    for (const char* name : {"catHolder", "bottomMenu", "settings"})
        EXPECT_GT(main->screen().childIndex(named(name)), main->screen().childIndex(&home)) << name;
}

TEST_F(CarouselTest, SwipesTurnTheRingByOneStepEachAndAddUp)
{
    loader.addFile("menu1.xml", categoryXml(8));
    startOnCarousel();
    const auto front = [this] { return frontItem(); };
    ASSERT_EQ(front(), main->imageHolders()[6]);

    // A quick horizontal mouse drag is a swipe to the right: the front item moves right and
    // the one on its left comes to the front.
    stage.pointerDown({200, 200});
    // Moves 100 across and only 5 down, which counts as horizontal.
    stage.pointerMove({300, 205});
    stage.pointerUp({300, 205});
    EXPECT_TRUE(main->swipeOn());
    clock.advance(600);
    EXPECT_EQ(front(), main->imageHolders()[5]);
    EXPECT_FALSE(main->swipeOn());

    // Two swipes during one turn add up; a swipe the other way undoes one.
    stage.keyDown(Qt::Key_Right);
    clock.advance(300);
    // Comes 300 ms into the first turn and must not be lost: from item 5, two steps lead to item
    // 3.
    stage.keyDown(Qt::Key_Right);
    clock.advance(1000);
    EXPECT_EQ(front(), main->imageHolders()[3]);
    stage.keyDown(Qt::Key_Left);
    clock.advance(100);
    stage.keyDown(Qt::Key_Right);
    clock.advance(1000);
    EXPECT_EQ(front(), main->imageHolders()[3]);
    // The same x as the front place in a ring of eight, so the undone step leaves no offset
    // behind.
    EXPECT_NEAR(main->imageHolders()[3]->x(), 306.4, 0.05);
}

TEST_F(CarouselTest, TapsAreIgnoredForSixHundredMillisecondsAfterASwipe)
{
    startOnCarousel();
    stage::Node* item = frontItem();
    stage.keyDown(Qt::Key_Left);
    // One millisecond short of the limit, so the tap has no effect and the holders remain. With
    // the last millisecond a tap opens the category, which clears the holders and brings up the
    // page picker.
    clock.advance(599);
    // The ring has turned nearly a step; the same item is still under the tap point.
    tap(item);
    EXPECT_FALSE(main->imageHolders().empty());
    clock.advance(1);
    tap(frontItem());
    EXPECT_TRUE(main->imageHolders().empty());
    EXPECT_TRUE(main->pagePicker() != nullptr);
}

TEST_F(CarouselTest, ASwipeBeforeThePicturesArriveLeavesNoTrace)
{
    chooseFirstLanguage();
    loader.release("menu1.xml");
    // Swiped while the pictures are still pending, so there is no placed ring to turn.
    stage.keyDown(Qt::Key_Right);
    clock.advance(300);
    releaseAll();
    clock.advance(1000);
    // The expected place comes from the ring's own functions for three items, so a tolerance of
    // 1e-9 leaves no room for a remaining turn.
    const RingPlace rest = CarouselRing::placeAt(CarouselRing::angleSpeed(3) / 24);
    EXPECT_NEAR(main->imageHolders()[0]->x(), rest.x, 1e-9);
}

TEST_F(CarouselTest, AnEmptyListPlacesNothingAndSwipesTurnNothing)
{
    loader.addFile("menu1.xml", "<menu/>");
    startOnCarousel();
    EXPECT_TRUE(main->imageHolders().empty());
    stage.keyDown(Qt::Key_Right);
    // The swipe still runs its 600 ms and ends by itself, although there is no item to move.
    EXPECT_TRUE(main->swipeOn());
    clock.advance(600);
    EXPECT_FALSE(main->swipeOn());
}

TEST_F(CarouselTest, PicturesStillLoadingWhenTheSettingsOpenDoNotCountLater)
{
    chooseFirstLanguage();
    loader.release("menu1.xml");
    // Arrives during the first visit only. If it still counted on the second one, pic1 and pic2
    // would complete the three and show the ring too early.
    loader.release("pic0.png");
    tap(named("settings"));
    EXPECT_EQ(loader.pending(), QStringList {"lang.xml"}); // the pictures were dropped
    releaseAll();
    tap(named("settings"));
    loader.release("menu1.xml");
    loader.release("pic1.png");
    loader.release("pic2.png");
    ASSERT_EQ(main->imageHolders().size(), 3u);
    for (stage::Node* item : main->imageHolders())
        EXPECT_FALSE(item->visible()); // two of three: not placed
    loader.release("pic0.png");
    for (stage::Node* item : main->imageHolders())
        EXPECT_TRUE(item->visible());
}

TEST_F(CarouselTest, OpeningACategoryTakesItsValuesAndGoingBackReloadsOnlyThePictures)
{
    startOnCarousel();
    // With three categories the front one is the last, so the page shows the values of c2.
    openFrontCategory();
    EXPECT_EQ(text("titleTF"), "c2");
    EXPECT_EQ(text("blurbTF"), "blurb 2");
    EXPECT_EQ(named("catHolder"), nullptr);
    EXPECT_FALSE(shown("settings"));

    tap(named("backBtn"));
    EXPECT_TRUE(main->homeScreen() != nullptr);
    EXPECT_EQ(main->pagePicker(), nullptr);
    EXPECT_EQ(text("catF"), "en categories");
    EXPECT_TRUE(shown("settings"));
    // The menu is not among the pending files: the category list was kept, and only the pictures
    // are fetched again.
    EXPECT_EQ(loader.pending(), (QStringList {"pic0.png", "pic1.png", "pic2.png"}));
    releaseAll();
    EXPECT_EQ(main->imageHolders().size(), 3u);
    EXPECT_TRUE(main->imageHolders()[0]->visible());
}

} // namespace
} // namespace shell::test
