/*
 * Checks which screen Main opens on and which file it asks for first, depending on what the store
 * holds. Without a choice it loads lang.xml and shows the chooser; with one it goes straight to
 * that language's category list. The tests read loader.pending() before releaseAll, because
 * releasing delivers the held requests.
 */
#include "ShellFixture.h"
#include "stage/store/Store.h"

namespace shell::test {
namespace {

using StartUpTest = ShellTest;

TEST_F(StartUpTest, FirstStartShowsTheLanguageChooserInEnglish)
{
    start();
    EXPECT_EQ(loader.pending(), QStringList {"lang.xml"});
    EXPECT_EQ(text("catF"), "Languages");
    EXPECT_TRUE(shown("loadingMenu"));
    EXPECT_FALSE(shown("bottomMenu"));
    EXPECT_FALSE(shown("settings"));
    EXPECT_EQ(named("catHolder")->pos(), QPointF(38.3, 807.45));

    // Delivers lang.xml; the buttons asserted below are made from its two entries.
    releaseAll();
    EXPECT_FALSE(layout::findNamed(main->screen(), "loadingMenu")->visible());
    ASSERT_EQ(main->langButtons().size(), 2u);
    EXPECT_EQ(main->langButtons()[0]->pos(), QPointF(0, 900));
    EXPECT_EQ(main->langButtons()[1]->pos(), QPointF(0, 1050));
    EXPECT_EQ(
        layout::find<stage::TextBox>(*main->langButtons()[1], "langField")->text(), "de name");
    EXPECT_EQ(named("bgScroll")->property("height").toReal(), 350);
    EXPECT_FALSE(shown("bottomMenu"));
}

TEST_F(StartUpTest, AChoiceStoresTheRecordRelabelsAndStartsTheCarousel)
{
    start();
    releaseAll();
    // The second button carries id 3, so the file asked for shows that the list is picked by the
    // language's id and not by its place in the chooser.
    tap(main->langButtons().at(1));

    EXPECT_EQ(main->record().clickedLid, "3");
    EXPECT_EQ(main->menuLangLink(), "menu3.xml");
    EXPECT_EQ(loader.pending(), QStringList {"menu3.xml"});
    EXPECT_TRUE(main->langButtons().empty());
    EXPECT_FALSE(named("bgScroll")->visible());
    EXPECT_EQ(text("catF"), "de categories");
    EXPECT_EQ(text("tosF").simplified(), "de terms");
    EXPECT_EQ(text("aboutF").simplified(), "de share");
    // The fixture gives the rate and privacy entries different names, so this pins rateF to the
    // privacy one. The label in rateAppF does not come from the catalogue, whose text would be "de
    // rate".
    EXPECT_EQ(text("rateF").simplified(), "de privacy");
    EXPECT_EQ(text("rateAppF"), "Bewerten");
    EXPECT_TRUE(shown("bottomMenu"));
    EXPECT_TRUE(shown("settings"));

    // A second Store of the same name shows that the choice was written out and not just kept in
    // Main's record.
    const stage::Store stored(QStringLiteral("mySO"));
    EXPECT_EQ(stored.keys().size(), 12);
    EXPECT_EQ(stored.value("clickedLid"), "3");
    EXPECT_EQ(stored.value("clickedTosTXT"), "de terms text");
    EXPECT_EQ(stored.value("clickedRateiOSLink"), "https://ios/de");
    EXPECT_EQ(stored.value("clickedMoreParents"), "de more");
}

TEST_F(StartUpTest, AReturningStartOpensOnTheStoredCarouselWithoutTheCatalogue)
{
    // The tag "stored" differs from the catalogue's "de" for the same id, so each text below shows
    // which source it came from.
    storeChoice("3", "stored");
    start();
    EXPECT_EQ(loader.pending(), QStringList {"menu3.xml"});
    EXPECT_EQ(text("catF"), "stored categories");
    EXPECT_EQ(text("rateAppF"), "Bewerten");
    EXPECT_EQ(text("rateF").simplified(), "stored privacy");
    EXPECT_TRUE(shown("bottomMenu"));
    EXPECT_TRUE(shown("settings"));
    EXPECT_TRUE(main->langButtons().empty());

    // The stored texts are shown, not the catalogue's.
    tap(named("tos_BTN"));
    EXPECT_EQ(text("tosTitle"), "stored terms");
    EXPECT_EQ(text("tosField"), "stored terms text");
}

TEST_F(StartUpTest, AnUnknownLanguageIdAsksForItsListAndKeepsTheRateLabel)
{
    storeChoice("8", "eight");
    start();
    // The id goes into the file name unchecked against the catalogue. The fixture holds no
    // menu8.xml, so the request is left unreleased.
    EXPECT_EQ(loader.pending(), QStringList {"menu8.xml"});
    EXPECT_EQ(text("rateAppF"), "");
}

TEST_F(StartUpTest, AnEmptyPrivacyNameStillCountsAsAStoredChoice)
{
    {
        // Written by hand because storeChoice would fill in the whole record, while here two keys
        // have to be enough. The block closes this store before Main opens its own.
        stage::Store store(QStringLiteral("mySO"));
        store.setValue("clickedPrivacyName", "");
        store.setValue("clickedLid", "1");
        ASSERT_TRUE(store.flush());
    }
    start();
    EXPECT_EQ(loader.pending(), QStringList {"menu1.xml"});
}

TEST_F(StartUpTest, ACatalogueWithoutLanguagesLeavesNoWayOn)
{
    // Takes the place of the fixture's catalogue, so it must come before start. The load itself
    // succeeds; it just yields no entries.
    loader.addFile("lang.xml", "<alang/>");
    start();
    releaseAll();
    EXPECT_TRUE(main->langButtons().empty());
    EXPECT_FALSE(shown("bottomMenu"));
    EXPECT_FALSE(shown("settings"));
}

} // namespace
} // namespace shell::test
