/*
 * Presses Escape over the carousel, the colouring screen and the picker and looks at what closes.
 * The tests open their panels by taps, then look names up on the stage or ask main what is left.
 * One press takes away at most one thing.
 */
#include "ShellFixture.h"

namespace shell::test {
namespace {

class ShellEscapeTest : public ShellTest {
protected:
    void escape() { stage.keyDown(Qt::Key_Escape); }
};

TEST_F(ShellEscapeTest, EscapeClosesTheTextPanelAndTheButtonsWorkAgain)
{
    startOnCarousel();
    tap(named("tos_BTN"));
    ASSERT_TRUE(named("TermsMC"));
    escape();
    EXPECT_EQ(named("TermsMC"), nullptr);
    tap(named("rate_BTN")); // the bottom buttons are connected again
    EXPECT_TRUE(named("TermsMC"));
    escape();
    EXPECT_EQ(named("TermsMC"), nullptr);
    escape(); // nothing open: nothing changes
    EXPECT_TRUE(main->homeScreen() != nullptr);
    EXPECT_EQ(main->imageHolders().size(), 3u);
}

TEST_F(ShellEscapeTest, EscapeClosesTheGateWithoutItsAction)
{
    startOnCarousel();
    tap(named("about_BTN"));
    ASSERT_TRUE(main->gate().isOpen());
    escape();
    EXPECT_FALSE(main->gate().isOpen());
    EXPECT_TRUE(shareSheet.shares.empty());
}

TEST_F(ShellEscapeTest, EscapeClosesOneThingAtATimeTheTopmostFirst)
{
    openPickerAtRest();
    tap(main->tiles()[0]);
    releaseAll();
    tap(named("infoBtn"));
    tap(named("parentsMoreBTN"));
    tap(named("share_mc")); // the gate over the information box
    ASSERT_TRUE(main->gate().isOpen());
    escape();
    // The gate was opened last and lies over the box, so the first press takes the gate alone and
    // leaves the box for the second.
    EXPECT_FALSE(main->gate().isOpen());
    EXPECT_TRUE(shown("infoBox"));
    escape();
    EXPECT_FALSE(shown("infoBox"));
    escape(); // nothing more to close: the colouring screen stays
    EXPECT_EQ(main->target(), modules[0]);
    EXPECT_TRUE(shown("backSubBtn"));
    tap(named("infoBtn"));
    EXPECT_EQ(text("infoField"), "info 0"); // closed by Escape, it opens in view 1 again
    EXPECT_TRUE(shareSheet.shares.empty());
}

TEST_F(ShellEscapeTest, AnInformationBoxHiddenByGoingBackIsNotClosedByEscapeLater)
{
    openPickerAtRest();
    tap(main->tiles()[0]);
    releaseAll();
    tap(named("infoBtn"));
    tap(named("backSubBtn"));
    releaseAll();
    clock.advance(3000);
    // The box was not closed, only hidden along with its screen. If it still counted as open, this
    // press would act on it from the picker; the picker and its tiles must stay.
    escape();
    EXPECT_TRUE(main->pagePicker() != nullptr);
    EXPECT_EQ(main->tiles().size(), 3u);
}

} // namespace
} // namespace shell::test
