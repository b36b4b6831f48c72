/*
 * Checks how a text box is edited from the keyboard and through its own methods: caret and
 * selection, removal, clipboard, line breaks, read-only mode and formats. Keys go through the
 * stage to whichever box has the focus, so a test focuses the box before it types. Positions are
 * gaps between characters, from 0 to the length, and a selection runs from an anchor to the caret,
 * which may lie on either side of it. Tests that count change signals attach the counter after the
 * set-up they don't want counted.
 */
#include "TextBoxFixture.h"

#include <QClipboard>
#include <QGuiApplication>

namespace texttest {
namespace {

TEST_F(TextBoxTest, TypingInsertsAtTheCaretAndMovesIt)
{
    focus();
    type("helo");
    // Left takes the caret from 4 to 3, between "l" and "o"; the typed letter then moves it back
    // to 4.
    key(Qt::Key_Left);
    type("l");
    EXPECT_EQ(box->text(), "hello");
    EXPECT_EQ(box->caretIndex(), 4);
}

TEST_F(TextBoxTest, KeysReachOnlyTheFocusedBox)
{
    // The fixture doesn't focus its box, so these keys have no box to reach.
    type("abc");
    EXPECT_EQ(box->text(), "");
    auto* other = stage.make<stage::TextBox>();
    other->setEditable(true);
    stage.setFocus(other);
    type("x");
    EXPECT_EQ(box->text(), "");
    EXPECT_EQ(other->text(), "x");
}

// Where no selection should remain, the expected anchor equals the expected caret.
struct CaretCase {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    int caretFrom;
    int expectedAnchor;
    int expectedCaret;
};

// The fixture already derives from the test base class, so only the parameter interface is added;
// a second test base would make it ambiguous.
class CaretMovement : public TextBoxTest, public ::testing::WithParamInterface<CaretCase> { };

// Text "one two\nthree", caret placed at caretFrom.
TEST_P(CaretMovement, MovesAndSelectsAsInAnyTextField)
{
    const CaretCase& c = GetParam();
    box->setText("one two\nthree");
    focus();
    box->setSelection(c.caretFrom, c.caretFrom);
    key(c.key, c.modifiers);
    EXPECT_EQ(box->caretIndex(), c.expectedCaret);
    // The begin and end indexes come back in ascending order whichever way the selection was made,
    // so the expected pair is ordered too. The caret check above is what tells the direction.
    EXPECT_EQ(box->selectionBeginIndex(), std::min(c.expectedAnchor, c.expectedCaret));
    EXPECT_EQ(box->selectionEndIndex(), std::max(c.expectedAnchor, c.expectedCaret));
}

// The first line spans positions 0 to 7, the break is the character at 7, and the second line
// spans 8 to 13. So Right from 7 lands on 8, and Down from 1 lands on 9, one character into
// "three". The case names become test names and must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Keys, CaretMovement,
    ::testing::Values(CaretCase {"Left", Qt::Key_Left, {}, 2, 1, 1},
        CaretCase {"LeftAtStartStays", Qt::Key_Left, {}, 0, 0, 0},
        CaretCase {"Right", Qt::Key_Right, {}, 2, 3, 3},
        CaretCase {"RightAtEndStays", Qt::Key_Right, {}, 13, 13, 13},
        CaretCase {"RightCrossesTheLineBreak", Qt::Key_Right, {}, 7, 8, 8},
        CaretCase {"HomeGoesToTheLineStart", Qt::Key_Home, {}, 11, 8, 8},
        CaretCase {"EndGoesToTheLineEnd", Qt::Key_End, {}, 2, 7, 7},
        CaretCase {"ShiftLeftExtends", Qt::Key_Left, Qt::ShiftModifier, 2, 2, 1},
        CaretCase {"ShiftRightExtends", Qt::Key_Right, Qt::ShiftModifier, 2, 2, 3},
        CaretCase {"ShiftHomeSelectsToTheLineStart", Qt::Key_Home, Qt::ShiftModifier, 5, 5, 0},
        CaretCase {"ShiftEndSelectsToTheLineEnd", Qt::Key_End, Qt::ShiftModifier, 9, 9, 13},
        CaretCase {"ControlHomeGoesToTheTextStart", Qt::Key_Home, Qt::ControlModifier, 11, 0, 0},
        CaretCase {"ControlEndGoesToTheTextEnd", Qt::Key_End, Qt::ControlModifier, 1, 13, 13},
        CaretCase {"DownGoesToTheNextLine", Qt::Key_Down, {}, 1, 9, 9}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextBoxTest, ShiftExtendsFromTheSameAnchorOverSeveralKeys)
{
    box->setText("abcdef");
    focus();
    box->setSelection(3, 3);
    key(Qt::Key_Right, Qt::ShiftModifier);
    key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(box->selectedText(), "de");
    // The anchor stays at 3 while the caret goes from 5 to 2, so the selection shrinks to nothing
    // and then grows on the other side, taking in "c".
    key(Qt::Key_Left, Qt::ShiftModifier);
    key(Qt::Key_Left, Qt::ShiftModifier);
    key(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(box->selectedText(), "c");
    EXPECT_EQ(box->caretIndex(), 2);
}

TEST_F(TextBoxTest, AnArrowWithoutShiftCollapsesTheSelectionOnItsSide)
{
    box->setText("abcdef");
    focus();
    // The caret is the second argument. Left goes to the start of the selection, 1, rather than
    // one step back from 4 to 3.
    box->setSelection(1, 4);
    key(Qt::Key_Left);
    EXPECT_EQ(box->caretIndex(), 1);
    EXPECT_EQ(box->selectedText(), "");
    // Now the caret is at 1 and the anchor at 4; Right goes to the far end, 4, rather than to 2.
    box->setSelection(4, 1);
    key(Qt::Key_Right);
    EXPECT_EQ(box->caretIndex(), 4);
}

TEST_F(TextBoxTest, TypingReplacesTheSelection)
{
    box->setText("a big cat");
    focus();
    box->setSelection(2, 5);
    type("small");
    EXPECT_EQ(box->text(), "a small cat");
}

TEST_F(TextBoxTest, BackspaceAndDeleteRemoveOneCharacterAndDoNothingAtTheEnds)
{
    box->setText("abc");
    focus();
    box->setSelection(0, 0);
    key(Qt::Key_Backspace);
    EXPECT_EQ(box->text(), "abc");
    key(Qt::Key_Delete);
    EXPECT_EQ(box->text(), "bc");
    // Delete takes the character after the caret, so the caret stays where it is; Backspace
    // further down moves it back by one.
    EXPECT_EQ(box->caretIndex(), 0);
    box->setSelection(2, 2);
    key(Qt::Key_Delete);
    EXPECT_EQ(box->text(), "bc");
    key(Qt::Key_Backspace);
    EXPECT_EQ(box->text(), "b");
    EXPECT_EQ(box->caretIndex(), 1);
}

TEST_F(TextBoxTest, BackspaceAndDeleteRemoveTheSelection)
{
    box->setText("abcdef");
    focus();
    box->setSelection(1, 3);
    key(Qt::Key_Backspace);
    EXPECT_EQ(box->text(), "adef");
    // Selected backwards: the range is still 1 to 3, "de", and the caret ends at its lower end.
    box->setSelection(3, 1);
    key(Qt::Key_Delete);
    EXPECT_EQ(box->text(), "af");
    EXPECT_EQ(box->caretIndex(), 1);
}

TEST_F(TextBoxTest, BackspaceJoinsLines)
{
    box->setText("ab\ncd");
    focus();
    // Position 3 is the start of the second line, so the character before it is the break.
    box->setSelection(3, 3);
    key(Qt::Key_Backspace);
    EXPECT_EQ(box->text(), "abcd");
}

TEST_F(TextBoxTest, EnterStartsANewLineOnlyInAMultilineBox)
{
    focus();
    type("ab\ncd");
    EXPECT_EQ(box->text(), "ab\ncd");
    box->setMultiline(false);
    box->setText("");
    // The helper sends the line break as the Return key. A single-line box drops it and puts
    // nothing in its place, unlike a pasted break, which becomes a space.
    type("ab\ncd");
    EXPECT_EQ(box->text(), "abcd");
}

TEST_F(TextBoxTest, ControlKeysSelectAllCopyCutAndPaste)
{
    // The clipboard is shared by the whole process, so what an earlier test left there is cleared
    // first.
    QGuiApplication::clipboard()->clear();
    box->setText("red blue");
    focus();
    key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(box->selectedText(), "red blue");
    box->setSelection(4, 8);
    key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "blue");
    EXPECT_EQ(box->text(), "red blue");
    box->setSelection(0, 4);
    key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "red ");
    EXPECT_EQ(box->text(), "blue");
    // After the cut only "blue" is left. Pasting "red " at its end, 4, moves the caret past the
    // four new characters to 8.
    box->setSelection(4, 4);
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text(), "bluered ");
    EXPECT_EQ(box->caretIndex(), 8);
}

TEST_F(TextBoxTest, CopyWithoutASelectionLeavesTheClipboardAlone)
{
    QGuiApplication::clipboard()->setText("kept");
    box->setText("abc");
    focus();
    key(Qt::Key_C, Qt::ControlModifier);
    // Cut follows the same rule as copy: with nothing selected it must not empty the clipboard.
    key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
    EXPECT_EQ(box->text(), "abc");
}

TEST_F(TextBoxTest, CopiedLineBreaksArePlainLineBreaks)
{
    box->setText("ab\ncd");
    box->selectAll();
    box->copy();
    // Qt's text classes mark paragraph ends with U+2029 internally; other programs expect a plain
    // line feed.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "ab\ncd");
}

TEST_F(TextBoxTest, PasteTakesPlainTextAndFitsLineBreaksToASingleLineBox)
{
    box->setMultiline(false);
    QGuiApplication::clipboard()->setText("<b>one</b>\r\ntwo");
    focus();
    key(Qt::Key_V, Qt::ControlModifier);
    // The CRLF pair turns into one space, not two, and the tags stay as ordinary characters.
    EXPECT_EQ(box->text(), "<b>one</b> two");
}

TEST_F(TextBoxTest, MarkupIsShownLiterally)
{
    box->setText("<b>x</b> &amp; <br>");
    EXPECT_EQ(box->text(), "<b>x</b> &amp; <br>");
    // All 19 characters count, tags and entity included. Index 3 is the "x", which would be bold
    // if the markup were interpreted.
    EXPECT_EQ(box->length(), 19);
    EXPECT_FALSE(box->textFormatAt(3).bold);
}

TEST_F(TextBoxTest, TheTextComesBackExactlyAsGivenThroughEditsElsewhere)
{
    // One of each kind of break plus a no-break space. Qt's plain-text export turns U+2028 and
    // U+2029 into line feeds and the no-break space into a space, so a text read back that way
    // alone would not match.
    const QString given = QString::fromUtf16(u"a\u00A0b\u2028c\u2029d\re\r\nf\ng");
    box->setText(given);
    EXPECT_EQ(box->text(), given);
    EXPECT_EQ(box->length(), given.size() - 1) << "a CRLF is one character of the box";

    // A change of format changes no character.
    box->setTextFormat({QString(), 20, 0xFF0000, true}, 0, box->length());
    EXPECT_EQ(box->text(), given);

    // Box indexes count the CRLF as one: the U+2029 is 5, the lone CR 7, "e" 8, the CRLF 9, and
    // the end is 13. Typing over 5 to 8 therefore removes the U+2029, "d" and the CR, and leaves
    // "e" in place.
    const struct {
        const char* name;
        int from, to; // the selection typed over, in the box's indexes
        QString typed;
        QString expected;
    } cases[] = {
        {"typing at the start", 0, 0, "x", "x" + given},
        {"typing at the end", 13, 13, "x", given + "x"},
        {"typing between two breaks", 9, 9, "x",
            QString::fromUtf16(u"a\u00A0b\u2028c\u2029d\rex\r\nf\ng")},
        {"a new line after a CR", 8, 8, "\n",
            QString::fromUtf16(u"a\u00A0b\u2028c\u2029d\r\ne\r\nf\ng")},
        {"typing over a break", 5, 8, "x", QString::fromUtf16(u"a\u00A0b\u2028cxe\r\nf\ng")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts again from the full text, as the indexes hold only for that.
        box->setText(given);
        focus();
        box->setSelection(c.from, c.to);
        type(c.typed);
        EXPECT_EQ(box->text(), c.expected);
    }

    box->setText(given);
    focus();
    box->setSelection(5, 5);
    // Delete leaves the caret at 5, after "c". Left moves it to 4, so Backspace takes the
    // character at 3.
    key(Qt::Key_Delete); // the U+2029 after "c"
    key(Qt::Key_Left);
    key(Qt::Key_Backspace); // the U+2028 before "c"
    EXPECT_EQ(box->text(), QString::fromUtf16(u"a\u00A0bcd\re\r\nf\ng"));
}

TEST_F(TextBoxTest, EveryChangeOfTheTextIsNotified)
{
    SignalCount changes(box, &stage::TextBox::textChanged);
    focus();
    type("ab");
    EXPECT_EQ(changes.count(), 2);
    key(Qt::Key_Backspace);
    EXPECT_EQ(changes.count(), 3);
    box->setText("new");
    // Replacing the whole text is one change, not a removal and an insertion.
    EXPECT_EQ(changes.count(), 4);
    key(Qt::Key_Left);
    box->setSelection(0, 1);
    EXPECT_EQ(changes.count(), 4) << "moving the caret changes no text";
    // The selection from 0 to 1 is removed, again as a single change.
    key(Qt::Key_Delete, {});
    EXPECT_EQ(changes.count(), 5);
}

TEST_F(TextBoxTest, ARemovalAtTheEndsChangesNothingAndSaysNothing)
{
    box->setText("a");
    focus();
    // Attached after the text is set, so that only the two keys could be counted.
    SignalCount changes(box, &stage::TextBox::textChanged);
    box->setSelection(0, 0);
    key(Qt::Key_Backspace);
    box->setSelection(1, 1);
    key(Qt::Key_Delete);
    EXPECT_EQ(changes.count(), 0);
}

using Edit = std::function<void(TextBoxTest&)>;

// Each parameter pairs a test name with an edit. The edit is a function outside the fixture, which
// is why the fixture's key helpers have to be public.
class ReadOnly : public TextBoxTest,
                 public ::testing::WithParamInterface<std::pair<const char*, Edit>> { };

TEST_P(ReadOnly, RefusesEveryEdit)
{
    // The full clipboard and the selection give each edit something to do. Without them Paste, or
    // Cut, would change nothing even in an editable box, and the test would prove nothing.
    QGuiApplication::clipboard()->setText("pasted");
    box->setText("fixed");
    box->setEditable(false);
    focus();
    box->setSelection(1, 3);
    SignalCount changes(box, &stage::TextBox::textChanged);
    GetParam().second(*this);
    EXPECT_EQ(box->text(), "fixed");
    EXPECT_EQ(changes.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Edits, ReadOnly,
    ::testing::Values(std::pair<const char*, Edit> {"Typing", [](TextBoxTest& t) { t.type("x"); }},
        std::pair<const char*, Edit> {
            "Backspace", [](TextBoxTest& t) { t.key(Qt::Key_Backspace); }},
        std::pair<const char*, Edit> {"Delete", [](TextBoxTest& t) { t.key(Qt::Key_Delete); }},
        std::pair<const char*, Edit> {"Enter", [](TextBoxTest& t) { t.key(Qt::Key_Return); }},
        std::pair<const char*, Edit> {
            "Cut", [](TextBoxTest& t) { t.key(Qt::Key_X, Qt::ControlModifier); }},
        std::pair<const char*, Edit> {
            "Paste", [](TextBoxTest& t) { t.key(Qt::Key_V, Qt::ControlModifier); }}),
    [](const auto& info) { return std::string(info.param.first); });

TEST_F(TextBoxTest, AReadOnlyBoxStillSelectsAndCopies)
{
    box->setText("fixed");
    box->setEditable(false);
    focus();
    key(Qt::Key_A, Qt::ControlModifier);
    key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "fixed");
}

TEST_F(TextBoxTest, NewTextTakesTheDefaultFormatAndOldTextKeepsItsOwn)
{
    focus();
    type("ab");
    box->setDefaultTextFormat({"Serif", 20, 0xFF0000, true});
    type("c");
    EXPECT_EQ(box->textFormatAt(0), (stage::TextFormat {QString(), 16, 0x000000, false}));
    EXPECT_EQ(box->textFormatAt(2), (stage::TextFormat {"Serif", 20, 0xFF0000, true}));
    // The end of the range is exclusive: 0 to 1 recolours only the first character. Without a
    // range, as below, the whole text is changed.
    box->setTextFormat({"Mono", 10, 0x00FF00, false}, 0, 1);
    EXPECT_EQ(box->textFormatAt(0).color, 0x00FF00u);
    EXPECT_EQ(box->textFormatAt(1).color, 0x000000u);
    box->setTextFormat({"Mono", 10, 0x0000FF, false});
    EXPECT_EQ(box->textFormatAt(2).color, 0x0000FFu);
    // An index past the end gives the default format.
    EXPECT_EQ(box->textFormatAt(99), box->defaultTextFormat());
}

} // namespace
} // namespace texttest
