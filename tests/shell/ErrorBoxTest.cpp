/*
 * Makes loads fail at four points of the start-up and checks that an error box appears whose retry
 * button asks for the same path again. Each case names the path and the steps that bring the shell
 * to request it. Two further tests cover a file that arrives but cannot be read, and the use of
 * the screen while a box is shown.
 */
#include "ShellFixture.h"

namespace shell::test {
namespace {

// FailedLoad points to a member of this class, and the class needs FailedLoad for its base, so one
// has to be declared ahead.
class ErrorBoxTest;

struct FailedLoad {
    const char* path;
    // Brings the shell to the point where `path` is requested, with the loads before held.
    void (ErrorBoxTest::*reach)();
};

class ErrorBoxTest : public ShellTest, public ::testing::WithParamInterface<FailedLoad> {
public:
    void reachLoad() { (this->*GetParam().reach)(); }

    void firstStart() { start(); }
    void toCategoryList() { chooseFirstLanguage(); }
    void toPicture()
    {
        chooseFirstLanguage();
        loader.release("menu1.xml");
    }
    void toPageList()
    {
        chooseFirstLanguage();
        releaseAll();
        // Item 2 is in front when three items rest, and its page list is sub2.xml.
        tap(main->imageHolders().at(2));
    }
};

TEST_P(ErrorBoxTest, AFailedLoadShowsABoxWhoseRetryAsksAgain)
{
    reachLoad();
    const QString path = QString::fromLatin1(GetParam().path);
    ASSERT_TRUE(loader.pending().contains(path)) << loader.pending().join(",").toStdString();
    ASSERT_TRUE(loader.fail(path));
    ASSERT_EQ(errorBoxes().size(), 1u);
    stage::ErrorBox* box = errorBoxes()[0];
    EXPECT_EQ(box->pos(), QPointF(360, 870));
    // As the last child the box is drawn over everything else in the shell.
    EXPECT_EQ(main->childIndex(box), main->numChildren() - 1);
    // The path is not requested again by itself; only the retry button does that.
    EXPECT_FALSE(loader.pending().contains(path));

    tap(box->retryBTN());
    EXPECT_TRUE(errorBoxes().empty());
    EXPECT_TRUE(loader.pending().contains(path));

    ASSERT_TRUE(loader.fail(path)); // a new failure, a new box
    ASSERT_EQ(errorBoxes().size(), 1u);
    tap(errorBoxes()[0]->retryBTN());
    ASSERT_TRUE(loader.release(path));
    EXPECT_TRUE(errorBoxes().empty());
}

INSTANTIATE_TEST_SUITE_P(Loads, ErrorBoxTest,
    ::testing::Values(FailedLoad {"lang.xml", &ErrorBoxTest::firstStart},
        FailedLoad {"menu1.xml", &ErrorBoxTest::toCategoryList},
        FailedLoad {"pic1.png", &ErrorBoxTest::toPicture},
        FailedLoad {"sub2.xml", &ErrorBoxTest::toPageList}));

using DamagedDataTest = ShellTest;

TEST_F(DamagedDataTest, ADamagedCatalogueIsTreatedAsUnreadable)
{
    // The load itself succeeds, but the elements are never closed, so reading fails and must lead
    // to the same box.
    loader.addFile("lang.xml", "<alang><lcategory><lid>1</lid>");
    start();
    releaseAll();
    EXPECT_EQ(errorBoxes().size(), 1u);
    EXPECT_TRUE(main->langButtons().empty());
    EXPECT_EQ(text("catF"), "Languages");
}

TEST_F(DamagedDataTest, TheScreenStaysUsableWhileABoxIsShown)
{
    loader.setFailing("pic0.png");
    startOnCarousel();
    ASSERT_EQ(errorBoxes().size(), 1u);
    tap(named("tos_BTN"));
    ASSERT_NE(named("TermsMC"), nullptr);
    tap(layout::findNamed(*named("TermsMC"), "closeInfo"));
    // The fault has to be lifted before releaseAll answers the repeated request, or a new box
    // would appear.
    loader.setFailing("pic0.png", false);
    tap(errorBoxes()[0]->retryBTN());
    releaseAll();
    EXPECT_TRUE(main->imageHolders()[0]->visible());
}

} // namespace
} // namespace shell::test
