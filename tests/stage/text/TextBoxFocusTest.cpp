/*
 * Checks how a text box follows the stage's focus, which keys it passes on, and how it answers a
 * double tap. The stage holds the focus, and the box reports gaining or losing it by signals, also
 * when it is taken off the stage.
 */
#include "TextBoxFixture.h"

namespace texttest {
namespace {

TEST_F(TextBoxTest, FocusInAndOutAreNotified)
{
    SignalCount in(box, &stage::TextBox::focusIn);
    SignalCount out(box, &stage::TextBox::focusOut);
    focus();
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(in.count(), 1);
    EXPECT_EQ(out.count(), 0);
    stage.setFocus(nullptr);
    EXPECT_FALSE(box->hasFocus());
    EXPECT_EQ(out.count(), 1);
}

TEST_F(TextBoxTest, FocusMovingToAnotherNodeIsAFocusOut)
{
    SignalCount out(box, &stage::TextBox::focusOut);
    auto* other = stage.make<stage::TextBox>();
    focus();
    stage.setFocus(other);
    EXPECT_EQ(out.count(), 1);
    EXPECT_TRUE(other->hasFocus());
}

TEST_F(TextBoxTest, LeavingTheStageTakesTheFocusAlong)
{
    SignalCount out(box, &stage::TextBox::focusOut);
    focus();
    // The returned pointer owns the box. It has to be kept, or the box would be destroyed before
    // the checks below.
    std::unique_ptr<stage::Node> taken = box->takeFromParent();
    EXPECT_EQ(out.count(), 1);
    EXPECT_EQ(stage.focus(), nullptr);
    EXPECT_FALSE(box->hasFocus());
    type("x");
    EXPECT_EQ(box->text(), "");
}

TEST_F(TextBoxTest, ABoxOffTheStageIgnoresFocusChangesOfItsOldStage)
{
    std::unique_ptr<stage::Node> taken = box->takeFromParent();
    // Counting starts after the box has left, so a signal here could come only from the old stage.
    SignalCount in(box, &stage::TextBox::focusIn);
    auto* other = stage.make<stage::Node>();
    stage.setFocus(other);
    stage.setFocus(nullptr);
    EXPECT_EQ(in.count(), 0);
}

TEST_F(TextBoxTest, HandledKeysDoNotReachTheParentButOthersDo)
{
    int reachedParent = 0;
    QObject::connect(
        &stage, &stage::Node::keyPressed, &stage, [&](const stage::KeyEvent&) { ++reachedParent; });
    focus();
    type("a");
    key(Qt::Key_Left);
    // Both a typed letter and a caret key are used up by the box; Escape means nothing to it and
    // travels up to the stage.
    EXPECT_EQ(reachedParent, 0);
    key(Qt::Key_Escape);
    EXPECT_EQ(reachedParent, 1);
}

TEST_F(TextBoxTest, ADoubleTapIsNotifiedAndSelectsTheWord)
{
    box->setText("red green blue");
    SignalCount taps(box, &stage::Node::doubleTapped);
    // The text has 14 characters of differing widths, so this is an average. "green" covers
    // characters 4 to 9, and aiming at its middle, 6.5, leaves room for the error.
    const qreal charWidth = box->textWidth() / 14;
    const QPointF inGreen = onFirstLine(charWidth * 6.5);
    for (int i = 0; i < 2; ++i) {
        stage.pointerDown(inGreen);
        stage.pointerUp(inGreen);
    }
    // Two quick taps at one point make one notification, not two.
    EXPECT_EQ(taps.count(), 1);
    EXPECT_EQ(box->selectedText(), "green");
}

} // namespace
} // namespace texttest
