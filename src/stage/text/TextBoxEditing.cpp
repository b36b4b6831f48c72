// What the keys do to a text box: caret movement, selection, typing, deleting and the
// clipboard, as in any text field.
#include "stage/text/TextBox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTextDocument>

namespace stage {

namespace {

// Keys that produce no text and keys that produce a control character, such as Tab or Escape, are
// refused, so onKey() leaves them unhandled. The empty case needs its own test because none_of()
// is true for an empty range.
bool typable(const QString& text)
{
    if (text.isEmpty())
        return false;
    return std::none_of(
        text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

} // namespace

void TextBox::onKey(const KeyEvent& event)
{
    if (event.target != this || !hasFocus())
        return;
    bool handled = true;
    switch (event.key) {
    case Qt::Key_Backspace:
        removeSelectionOrChar(QTextCursor::PreviousCharacter, event.control);
        break;
    case Qt::Key_Delete:
        removeSelectionOrChar(QTextCursor::NextCharacter, event.control);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // In a single-line box the key stays unhandled, so it goes on to the nodes around the box.
        if (_multiline)
            insertText(QStringLiteral("\n"));
        else
            handled = false;
        break;
    default:
        // With Control held nothing is ever typed: a key that is neither a clipboard command, nor
        // select all, nor a caret key is left to propagate.
        if (event.control) {
            switch (event.key) {
            case Qt::Key_A:
                selectAll();
                break;
            case Qt::Key_C:
                copy();
                break;
            case Qt::Key_X:
                cut();
                break;
            case Qt::Key_V:
                paste();
                break;
            default:
                handled = moveCaret(event.key, event.shift, true);
            }
        } else if (!moveCaret(event.key, event.shift, false)) {
            handled = typable(event.text);
            if (handled)
                insertText(event.text);
        }
    }
    // Keys the box used do not also reach the shortcuts of the nodes around it.
    if (handled)
        event.stopPropagation();
}

// Returns false for a key that does not move the caret, before anything has changed, so onKey()
// can still try it as typed text. A caret key gives true even where the caret has no room to move,
// as with Left at the start of the text.
bool TextBox::moveCaret(int key, bool extend, bool control)
{
    QTextCursor::MoveOperation operation;
    switch (key) {
    case Qt::Key_Left:
        operation = control ? QTextCursor::PreviousWord : QTextCursor::Left;
        break;
    case Qt::Key_Right:
        operation = control ? QTextCursor::NextWord : QTextCursor::Right;
        break;
    case Qt::Key_Up:
        operation = QTextCursor::Up;
        break;
    case Qt::Key_Down:
        operation = QTextCursor::Down;
        break;
    case Qt::Key_Home:
        operation = control ? QTextCursor::Start : QTextCursor::StartOfLine;
        break;
    case Qt::Key_End:
        operation = control ? QTextCursor::End : QTextCursor::EndOfLine;
        break;
    default:
        return false;
    }
    // Has to come before the move: clearPreedit() works on the caret's current block, and the move
    // may take the caret to another one.
    clearPreedit();
    if (!extend && _cursor.hasSelection()
        && (operation == QTextCursor::Left || operation == QTextCursor::Right)) {
        // An arrow without Shift drops the selection at the side it points to.
        const int edge
            = operation == QTextCursor::Left ? _cursor.selectionStart() : _cursor.selectionEnd();
        // With 3 to 7 selected, Left puts the caret at 3 and Right at 7, whichever end the caret
        // was on.
        _cursor.setPosition(edge);
    } else {
        // Word, line and Home/End moves start from the caret's own position even when text is
        // selected. KeepAnchor leaves the other end in place, so Shift grows or shrinks the
        // selection.
        _cursor.movePosition(operation, extend ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
    }
    selectionMoved();
    return true;
}

QString TextBox::fitLineBreaks(const QString& text) const
{
    QString fitted = text;
    // The pair must be replaced first. In a single-line box "a\r\nb" becomes "a\nb" and then "a
    // b"; replacing the lone '\r' first would leave two spaces.
    fitted.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QChar('\r'), QChar('\n'));
    if (!_multiline)
        fitted.replace(QChar('\n'), QChar(' '));
    return fitted;
}

void TextBox::insertText(const QString& text)
{
    if (!_editable)
        return;
    clearPreedit();
    // QTextCursor::insertText() first removes what is selected, so typing and pasting replace the
    // selection, and cut() deletes by inserting an empty string.
    _cursor.insertText(fitLineBreaks(text), charFormat(_defaultFormat));
    textEdited();
    selectionMoved();
}

void TextBox::removeSelectionOrChar(QTextCursor::MoveOperation direction, bool word)
{
    if (!_editable)
        return;
    clearPreedit();
    // With a selection, both the direction and the word flag are ignored and just the selection
    // goes. Without one, the character or word beside the caret is selected first, so both cases
    // end in the same removal.
    if (!_cursor.hasSelection()) {
        const bool back = direction == QTextCursor::PreviousCharacter;
        const auto step
            = word ? (back ? QTextCursor::PreviousWord : QTextCursor::NextWord) : direction;
        _cursor.movePosition(step, QTextCursor::KeepAnchor);
        if (!_cursor.hasSelection())
            return; // at the start (Backspace) or the end (Delete): nothing to remove
    }
    _cursor.removeSelectedText();
    textEdited();
    selectionMoved();
}

void TextBox::copy() const
{
    if (_cursor.hasSelection())
        QGuiApplication::clipboard()->setText(selectedText());
}

void TextBox::cut()
{
    if (!_editable || !_cursor.hasSelection())
        return;
    // The copy must come first, as the insert removes the selection it reads.
    copy();
    insertText({});
}

void TextBox::paste()
{
    const QString text = QGuiApplication::clipboard()->text();
    // An empty text is passed on only when there is a selection, which the insert then removes;
    // with neither, no edit is reported.
    if (_editable && (!text.isEmpty() || _cursor.hasSelection()))
        insertText(text);
}

void TextBox::selectWordAt(int index)
{
    // A separate cursor does the search, so the box keeps its present selection when there is no
    // word at the index.
    QTextCursor word(_doc.get());
    // An index outside the text is pulled to the nearest end, as setPosition() does not accept
    // positions out of range.
    word.setPosition(std::clamp(index, 0, length()));
    word.select(QTextCursor::WordUnderCursor);
    if (word.hasSelection())
        setSelection(word.anchor(), word.position());
}

} // namespace stage
