/*
 * Drives a labelled check box by taps and by code, and looks at its pixels in both states. The box
 * starts ticked, and the handler appends each reported state to changes, so a test can tell both
 * how often the handler ran and with what value.
 */
#include "stage/controls/CheckBox.h"

#include "ControlsFixture.h"
#include "stage/controls/Theme.h"

#include <vector>

namespace controlstest {
namespace {

class CheckBoxTest : public ControlsTest {
public:
    CheckBoxTest()
        : box(stage.make<stage::CheckBox>(QStringLiteral("Outline"), true))
    {
        box->setPos(40, 40);
        box->onChange().connect([this](bool checked) { changes.push_back(checked); });
    }
    stage::CheckBox* box;
    std::vector<bool> changes;
};

TEST_F(CheckBoxTest, EachTapTogglesAndReportsTheNewState)
{
    tap(at(*box, {26, 32}));
    tap(at(*box, {26, 32}));
    // Starting from ticked, the first tap reports false and the second true: the handler receives
    // the state after the change, not before it.
    EXPECT_EQ(changes, (std::vector<bool> {false, true}));
    EXPECT_TRUE(box->checked());
}

TEST_F(CheckBoxTest, TheLabelTakesTheTapToo)
{
    tap(at(*box, {stage::CheckBox::BOX + 40, 32}));
    EXPECT_FALSE(box->checked());
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(CheckBoxTest, CheckingFromCodeRunsNoHandler)
{
    // Both calls really change the state, so the empty list is not merely the result of setting a
    // value that was already there.
    box->setChecked(false);
    box->setChecked(true);
    EXPECT_TRUE(changes.empty());
}

TEST_F(CheckBoxTest, ADisabledBoxKeepsItsState)
{
    box->setEnabled(false);
    tap(at(*box, {26, 32}));
    EXPECT_TRUE(box->checked());
    EXPECT_TRUE(changes.empty());
}

TEST_F(CheckBoxTest, ACheckedBoxIsFilledAndTicked)
{
    const QPoint inside(26, 14); // inside the box, clear of the tick
    const QPoint onTick(26, 38); // on the tick's stroke
    // Painted before setChecked(false), because the image keeps the state the box had at that
    // moment.
    const QImage ticked = renderAlone(*box, {300, 64});
    box->setChecked(false);
    const QImage unticked = renderAlone(*box, {300, 64});
    EXPECT_EQ(ticked.pixelColor(inside), QColor::fromRgb(stage::theme::TICK));
    EXPECT_EQ(ticked.pixelColor(onTick), QColor(Qt::white));
    EXPECT_EQ(unticked.pixelColor(inside), QColor::fromRgb(stage::theme::PANEL));
    EXPECT_EQ(unticked.pixelColor(onTick), QColor::fromRgb(stage::theme::PANEL));
}

} // namespace
} // namespace controlstest
