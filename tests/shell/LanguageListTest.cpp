#include "ShellFixture.h"
#include "stage/controls/LookButton.h"

namespace shell::test {
namespace {

using LanguageListTest = ShellTest;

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
    EXPECT_EQ(main->record().clickedLid, GetParam().chooses ? "1" : "");
    if (!GetParam().chooses) {
        tap(main->langButtons().at(0)); // the next clean tap chooses
        EXPECT_EQ(main->record().clickedLid, "1");
    }
}

INSTANTIATE_TEST_SUITE_P(Travel, LanguageDragTest,
    ::testing::Values(Drag {10, true}, Drag {-10, true}, Drag {11, false}, Drag {-11, false}));

TEST_F(LanguageListTest, TheSettingsListChoosesANewLanguage)
{
    startOnCarousel();
    auto* settings = layout::find<stage::LookButton>(*main, "settings");
    tap(settings);
    EXPECT_EQ(settings->look(), 2);
    EXPECT_TRUE(main->langMenuClicked());
    EXPECT_TRUE(main->imageHolders().empty());
    EXPECT_EQ(text("catF"), "en languages");
    EXPECT_EQ(loader.pending(), QStringList {"lang.xml"});
    releaseAll();

    stage::Node* list = named("LangBtns");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->pos(), QPointF(0, 542));
    ASSERT_EQ(main->langButtons().size(), 2u);
    EXPECT_EQ(main->langButtons()[1]->pos(), QPointF(0, 1050));
    EXPECT_EQ(layout::findNamed(*list, "bgScroll")->property("height").toReal(), 250);

    tap(main->langButtons()[1]);
    EXPECT_EQ(named("LangBtns"), nullptr);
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
    tap(settings);
    releaseAll();
    EXPECT_EQ(named("LangBtns"), nullptr);
    EXPECT_TRUE(main->langButtons().empty());
    EXPECT_EQ(main->imageHolders().size(), 3u);
}

} // namespace
} // namespace shell::test
