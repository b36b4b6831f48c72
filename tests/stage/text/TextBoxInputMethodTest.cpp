/*
 * Sends input method events and queries to a text box and checks what they do to its text, caret,
 * selection and size. The helpers call the event handler directly, while one test goes through
 * QCoreApplication::sendEvent to cover the dispatch as well. Composed text widens the box but
 * stays out of text() until a commit puts it there.
 */
#include "TextBoxFixture.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>

namespace texttest {
namespace {

// A negative replaceFrom reaches back from the caret into text already there. With the defaults
// nothing is replaced and the text is only inserted.
void commit(stage::TextBox* box, const QString& text, int replaceFrom = 0, int replaceLength = 0)
{
    QInputMethodEvent event;
    event.setCommitString(text, replaceFrom, replaceLength);
    box->inputMethodEvent(event);
}

void compose(stage::TextBox* box, const QString& preedit)
{
    box->inputMethodEvent(QInputMethodEvent(preedit, {}));
}

TEST_F(TextBoxTest, ComposedTextIsNotTextUntilCommitted)
{
    box->setText("ab");
    focus();
    SignalCount changes(box, &stage::TextBox::textChanged);
    const qreal before = box->width();
    compose(box, "ni");
    EXPECT_EQ(box->text(), "ab");
    EXPECT_EQ(changes.count(), 0);
    EXPECT_GT(box->width(), before) << "the composed text is shown and laid out";
    commit(box, QString::fromUtf8("你"));
    EXPECT_EQ(box->text(), QString::fromUtf8("ab你"));
    // The character is three UTF-8 bytes but one QString unit, so the caret goes from 2 to 3.
    EXPECT_EQ(box->caretIndex(), 3);
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(TextBoxTest, ACancelledCompositionLeavesNoTrace)
{
    box->setText("ab");
    focus();
    const qreal before = box->width();
    compose(box, "xyz");
    // An empty composed text ends the composition, and the extra width must go with it.
    compose(box, "");
    EXPECT_EQ(box->text(), "ab");
    EXPECT_DOUBLE_EQ(box->width(), before);
}

TEST_F(TextBoxTest, ACommitCanReplaceTextBeforeTheCaret)
{
    // A phone keyboard's autocorrection: "teh" becomes "the".
    box->setText("say teh");
    focus();
    // The caret is at 7 after setText, so -3 starts at index 4 and length 3 covers "teh".
    commit(box, "the", -3, 3);
    EXPECT_EQ(box->text(), "say the");
    EXPECT_EQ(box->caretIndex(), 7);
}

TEST_F(TextBoxTest, ASelectionAttributeMovesTheSelection)
{
    box->setText("one two");
    focus();
    // Start 4 and length 3 cover indexes 4 to 6, which is "two".
    QInputMethodEvent event(QString(), {{QInputMethodEvent::Selection, 4, 3, {}}});
    box->inputMethodEvent(event);
    EXPECT_EQ(box->selectedText(), "two");
}

TEST_F(TextBoxTest, AReadOnlyBoxTakesNoComposedInput)
{
    box->setText("fixed");
    box->setEditable(false);
    commit(box, "x");
    EXPECT_EQ(box->text(), "fixed");
    EXPECT_FALSE(box->inputMethodQuery(Qt::ImEnabled).toBool());
    EXPECT_TRUE(box->inputMethodQuery(Qt::ImReadOnly).toBool());
}

TEST_F(TextBoxTest, QueriesDescribeTheTextAroundTheCaret)
{
    box->setText("first\nsecond line");
    // The anchor is 8 and the caret 12. The second line starts at index 6, so the positions within
    // the surrounding text are 2 and 6, while the absolute position stays 12.
    box->setSelection(8, 12);
    EXPECT_TRUE(box->inputMethodQuery(Qt::ImEnabled).toBool());
    EXPECT_EQ(box->inputMethodQuery(Qt::ImSurroundingText).toString(), "second line");
    EXPECT_EQ(box->inputMethodQuery(Qt::ImCursorPosition).toInt(), 6);
    EXPECT_EQ(box->inputMethodQuery(Qt::ImAnchorPosition).toInt(), 2);
    EXPECT_EQ(box->inputMethodQuery(Qt::ImAbsolutePosition).toInt(), 12);
    EXPECT_EQ(box->inputMethodQuery(Qt::ImCurrentSelection).toString(), "cond");
    EXPECT_EQ(box->inputMethodQuery(Qt::ImTextBeforeCursor).toString(), "second");
    EXPECT_EQ(box->inputMethodQuery(Qt::ImTextAfterCursor).toString(), " line");
    EXPECT_TRUE(box->inputMethodQuery(Qt::ImHints).toInt() & Qt::ImhMultiLine);
}

TEST_F(TextBoxTest, TheCaretRectangleIsInStageUnits)
{
    box->setText("ab\ncd");
    box->setSelection(3, 3);
    const QRectF caret = box->inputMethodQuery(Qt::ImCursorRectangle).toRectF();
    // Index 3 starts the second line, so the caret stands at the left text margin of 2 units,
    // offset by the box's place on the stage.
    EXPECT_NEAR(caret.left(), box->x() + 2, 0.5);
    EXPECT_GT(caret.top(), box->y() + 2 + 5);
    EXPECT_LT(caret.bottom(), box->y() + box->height());
    box->setScale(2);
    const QRectF scaled = box->inputMethodQuery(Qt::ImCursorRectangle).toRectF();
    EXPECT_NEAR(scaled.height(), 2 * caret.height(), 0.01);
}

TEST_F(TextBoxTest, InputMethodEventsSentToTheBoxAreHandled)
{
    focus();
    QInputMethodEvent event;
    event.setCommitString("hi");
    QCoreApplication::sendEvent(box, &event);
    EXPECT_EQ(box->text(), "hi");
    // One query event can ask for several values, and each is read back under its own flag.
    QInputMethodQueryEvent query(Qt::ImSurroundingText | Qt::ImCursorPosition);
    QCoreApplication::sendEvent(box, &query);
    EXPECT_EQ(query.value(Qt::ImSurroundingText).toString(), "hi");
    EXPECT_EQ(query.value(Qt::ImCursorPosition).toInt(), 2);
}

TEST_F(TextBoxTest, AKeyEndsTheCompositionWithoutCommittingIt)
{
    box->setText("ab");
    focus();
    compose(box, "zz");
    // The key drops "zz" and still moves the caret from 2 to 1, so "c" lands between the two
    // letters.
    key(Qt::Key_Left);
    EXPECT_EQ(box->text(), "ab");
    type("c");
    EXPECT_EQ(box->text(), "acb");
}

} // namespace
} // namespace texttest
