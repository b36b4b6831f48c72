/*
 * Follows a share or a rating from the tap through the grown-up's check to its outcome. The
 * sharing tests let the recording sheet act as a desktop or as a plain share sheet and watch the
 * copied sign by the manual clock. The rating tests put a link into the store before the start and
 * compare what the link opener handed to the system.
 */
#include "ShellFixture.h"
#include "stage/store/Store.h"

namespace shell::test {
namespace {

using ShareAndRateTest = ShellTest;

// One way to reach a share: overColouring chooses the screen to start from, button is the node to
// tap, and name ends up in the test's name.
struct Sharing {
    const char* name;
    bool overColouring;
    const char* button;
};
class CopiedSignTest : public ShellTest, public ::testing::WithParamInterface<Sharing> {
protected:
    void share()
    {
        if (GetParam().overColouring) {
            openPickerAtRest();
            tap(main->tiles()[0]);
            releaseAll();
        } else {
            startOnCarousel();
        }
        tap(named(GetParam().button));
        passGate();
    }
};

TEST_P(CopiedSignTest, ADesktopShowsTheCopiedSignForAboutASecond)
{
    // With copies set, the recording sheet reports completion inside its own share() call, so no
    // time has to pass before the sign is looked for.
    shareSheet.copies = true;
    share();
    ASSERT_EQ(shareSheet.shares.size(), 1u);
    stage::Node* sign = named("copiedSign");
    ASSERT_TRUE(sign);
    EXPECT_EQ(main->childIndex(sign), main->numChildren() - 1); // over everything
    EXPECT_FALSE(sign->mouseEnabled()); // taps go through to the screen
    EXPECT_EQ(sign->alpha(), 1);
    // The steps add up to 800, 1100 and 1500 ms after the share. The sign is looked up anew each
    // time, since it is gone at the end.
    clock.advance(800);
    EXPECT_GT(named("copiedSign")->alpha(), 0.9); // still plain to see
    clock.advance(300);
    EXPECT_LT(named("copiedSign")->alpha(), 0.9); // fading
    clock.advance(400);
    EXPECT_EQ(named("copiedSign"), nullptr); // gone
}

// With copies left false the sheet records the items but does not call done, so no completion
// reaches the shell.
TEST_P(CopiedSignTest, AShareSheetThatHandsTheItemsOnShowsNoSign)
{
    share();
    ASSERT_EQ(shareSheet.shares.size(), 1u);
    EXPECT_EQ(named("copiedSign"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(BothShares, CopiedSignTest,
    ::testing::Values(
        Sharing {"theApp", false, "about_BTN"}, Sharing {"theDrawing", true, "share_mc"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShareAndRateTest, ASecondShareShowsOneSignAfresh)
{
    shareSheet.copies = true;
    startOnCarousel();
    tap(named("about_BTN"));
    passGate();
    // At 1000 ms the first sign is still up, so the second share meets it and must end with one
    // sign at full alpha, not two.
    clock.advance(1000);
    tap(named("about_BTN"));
    passGate();
    int signs = 0;
    for (int i = 0; i < main->numChildren(); ++i)
        signs += main->childAt(i)->objectName() == "copiedSign";
    EXPECT_EQ(signs, 1);
    EXPECT_EQ(named("copiedSign")->alpha(), 1);
}

// The opened list is compared whole, so an empty one means that neither the store app nor a web
// page was opened.
struct Rating {
    const char* name;
    QString storeLink;
    bool marketOpens;
    std::vector<QUrl> opened;
};
class RateTest : public ShellTest, public ::testing::WithParamInterface<Rating> { };

TEST_P(RateTest, RateOpensTheStoreAppOrElseTheStoresWebPageAndNothingElse)
{
    storeChoice("1", "en");
    {
        stage::Store store(QStringLiteral("mySO"));
        store.setValue("clickedRateAndLink", GetParam().storeLink);
        ASSERT_TRUE(store.flush());
    }
    marketOpens = GetParam().marketOpens;
    start();
    tap(named("rateApp_BTN"));
    passGate();
    EXPECT_EQ(opened, GetParam().opened);
}

// A refused market link falls back to the web page with the same id. The rows aCommand and
// aSecondQuery refuse the market too, so their empty lists also rule out that fallback.
INSTANTIATE_TEST_SUITE_P(Links, RateTest,
    ::testing::Values(Rating {"storeApp", "market://details?id=com.hueloo.colouring", true,
                          {QUrl("market://details?id=com.hueloo.colouring")}},
        Rating {"webPage", "market://details?id=com.hueloo.colouring", false,
            {QUrl("https://play.google.com/store/apps/details?id=com.hueloo.colouring")}},
        Rating {"aFile", "file:///etc/passwd", true, {}},
        Rating {"aCommand", "market://details?id=x;rm -rf ~", false, {}},
        Rating {"anotherSite", "https://example.com/details?id=com.hueloo.colouring", true, {}},
        Rating {"aSecondQuery", "market://details?id=com.hueloo&id=evil", false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace shell::test
