// A text box and the platform's input method (a phone's on-screen keyboard, composed input of
// Chinese or Japanese, dead keys): the composed text is shown at the caret until the input
// method commits it, and the input method asks the box about its text around the caret.
#include "stage/text/TextBox.h"

#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace stage {

void TextBox::clearPreedit()
{
    // The layout is redone only when clear() reports that there was something to take away. The
    // caret's block is the one searched, so call this before moving the cursor.
    if (_composed.clear(*_doc, _cursor.block()))
        relayout();
}

void TextBox::inputMethodEvent(const QInputMethodEvent& event)
{
    if (!_editable)
        return;
    // The order matters: the old composed text goes first, then the commit changes the document,
    // then the attributes are read, and the new composed text is shown last, at the place where
    // the caret ended up.
    clearPreedit();
    // A replacement length with an empty commit string is a plain deletion, and counts as an edit
    // too.
    const bool replaces = !event.commitString().isEmpty() || event.replacementLength() > 0;
    if (replaces) {
        // The range to replace is given relative to the caret and becomes the selection: with the
        // caret at 10, a start of -3 and a length of 3, positions 7 to 10 are selected. Without a
        // range the user's own selection stays and is what the commit replaces.
        if (event.replacementStart() != 0 || event.replacementLength() > 0) {
            const int start
                = std::clamp(_cursor.position() + event.replacementStart(), 0, length());
            _cursor.setPosition(start);
            _cursor.setPosition(
                std::min(start + event.replacementLength(), length()), QTextCursor::KeepAnchor);
        }
        // Inserted directly and not through insertText(), so that the edit is reported once, after
        // the new composed text is in place.
        _cursor.insertText(fitLineBreaks(event.commitString()), charFormat(_defaultFormat));
    }

    // Read after the commit, because a committed line break puts the caret in a new block.
    QTextBlock block = _cursor.block();
    QList<QTextLayout::FormatRange> formats;
    // Unless an attribute says otherwise, the caret stands behind the composed text.
    int caret = static_cast<int>(event.preeditString().length());
    for (const QInputMethodEvent::Attribute& attribute : event.attributes()) {
        switch (attribute.type) {
        case QInputMethodEvent::Cursor:
            // A length of 0 asks for a hidden caret; paintContent() draws none for -1.
            caret = attribute.length > 0 ? attribute.start : -1;
            break;
        case QInputMethodEvent::TextFormat: {
            QTextCharFormat format = qvariant_cast<QTextFormat>(attribute.value).toCharFormat();
            if (format.isValid()) {
                // Attributes count from the start of the composed text, the formats from the start
                // of the block: with the caret at 5 in its block, a start of 2 becomes 7.
                const int at = _cursor.position() - block.position();
                formats.append({at + attribute.start, attribute.length, format});
            }
            break;
        }
        case QInputMethodEvent::Selection: {
            // Relative to the caret's block, as the answers to the input method's queries.
            const int anchor = block.position() + attribute.start;
            setSelection(anchor, anchor + attribute.length);
            // The new selection may end in another paragraph, and the composed text must be shown
            // in the block that holds the caret.
            block = _cursor.block();
            break;
        }
        default:
            break;
        }
    }
    _composed.show(*_doc, block, _cursor.position() - block.position(),
        fitLineBreaks(event.preeditString()), caret, formats);
    // Composed text that is not committed is no edit of the document, so it only needs a new
    // layout.
    if (replaces)
        textEdited();
    else
        relayout();
    selectionMoved();
}

QVariant TextBox::inputMethodQuery(Qt::InputMethodQuery query) const
{
    const QTextBlock block = _cursor.block();
    const QString blockText = block.text();
    const int caret = _cursor.position() - block.position();
    // The input method is told about the caret's paragraph alone, so an anchor in another
    // paragraph is pinned to this one's nearer end. In a block at position 10, a caret at 12 is
    // reported as 2 and an anchor at 4, which would be -6, as 0.
    const int anchor
        = std::clamp(_cursor.anchor() - block.position(), 0, static_cast<int>(blockText.length()));
    switch (query) {
    case Qt::ImEnabled:
        return _editable;
    case Qt::ImReadOnly:
        return !_editable;
    case Qt::ImHints:
        return static_cast<int>(_multiline ? Qt::ImhMultiLine : Qt::ImhNone);
    case Qt::ImFont:
        return _doc->defaultFont();
    case Qt::ImCursorRectangle:
        // caretRect() answers in the box's own coordinates, so the node's transform is applied for
        // the input method.
        return globalTransform().mapRect(caretRect(_cursor.position()));
    case Qt::ImAnchorRectangle:
        return globalTransform().mapRect(caretRect(_cursor.anchor()));
    case Qt::ImCursorPosition:
        return caret;
    case Qt::ImAnchorPosition:
        return anchor;
    case Qt::ImAbsolutePosition:
        return _cursor.position();
    case Qt::ImSurroundingText:
        return blockText;
    case Qt::ImTextBeforeCursor:
        return blockText.left(caret);
    case Qt::ImTextAfterCursor:
        return blockText.mid(caret);
    case Qt::ImCurrentSelection:
        return selectedText();
    case Qt::ImEnterKeyType:
        return static_cast<int>(_multiline ? Qt::EnterKeyReturn : Qt::EnterKeyDone);
    default:
        return {};
    }
}

bool TextBox::event(QEvent* event)
{
    if (event->type() == QEvent::InputMethod) {
        inputMethodEvent(*static_cast<QInputMethodEvent*>(event));
        event->accept();
        return true;
    }
    if (event->type() == QEvent::InputMethodQuery) {
        auto* query = static_cast<QInputMethodQueryEvent*>(event);
        for (int bit = 0; bit < 32; ++bit) {
            // One event can ask several things at once, one per bit, and each needs its own
            // answer. The shifted 1 is unsigned so that it can reach bit 31.
            const auto one = static_cast<Qt::InputMethodQuery>(1u << bit);
            if (query->queries() & one)
                query->setValue(one, inputMethodQuery(one));
        }
        event->accept();
        return true;
    }
    return Node::event(event);
}

} // namespace stage
