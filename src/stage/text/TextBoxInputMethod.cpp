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

// Takes the composed text out of the layout; the document never holds it, so no text is deleted.
// It works on the caret's block, so it has to run before the caret moves elsewhere, as
// inputMethodEvent() and setText() do.
void TextBox::clearPreedit()
{
    if (preedit_.isEmpty())
        return;
    preedit_.clear();
    preeditCaret_ = 0;
    QTextBlock block = cursor_.block();
    // An empty text at position -1 removes the area from the block's layout.
    block.layout()->setPreeditArea(-1, {});
    block.layout()->clearFormats();
    // The document's text has not changed, so the block has to be marked by hand to be laid out
    // again.
    doc_->markContentsDirty(block.position(), block.length());
    relayout();
}

// Works in a fixed order: the old composed text goes, the commit edits the document, the
// attributes are read, and the new composed text is put at the caret where all this has left it.
void TextBox::inputMethodEvent(const QInputMethodEvent& event)
{
    if (!editable_)
        return;
    clearPreedit();
    // A commit may carry no text and still delete, when only a replacement length is given.
    const bool replaces = !event.commitString().isEmpty() || event.replacementLength() > 0;
    if (replaces) {
        // The replaced range counts from the caret: at caret 10, start -3 and length 3 select 7 to
        // 10, which the insert overwrites. With both 0 the present selection stays, and the insert
        // replaces that.
        if (event.replacementStart() != 0 || event.replacementLength() > 0) {
            const int start
                = std::clamp(cursor_.position() + event.replacementStart(), 0, length());
            cursor_.setPosition(start);
            cursor_.setPosition(
                std::min(start + event.replacementLength(), length()), QTextCursor::KeepAnchor);
        }
        cursor_.insertText(fitLineBreaks(event.commitString()), charFormat(defaultFormat_));
    }

    // Read after the commit, because a replacement reaching back over a paragraph's start leaves
    // the caret in another block.
    QTextBlock block = cursor_.block();
    QList<QTextLayout::FormatRange> formats;
    // The caret stands behind the composed text unless a Cursor attribute places it; one of length
    // 0 hides it, kept as -1.
    preeditCaret_ = event.preeditString().length();
    for (const QInputMethodEvent::Attribute& attribute : event.attributes()) {
        switch (attribute.type) {
        case QInputMethodEvent::Cursor:
            preeditCaret_ = attribute.length > 0 ? attribute.start : -1;
            break;
        case QInputMethodEvent::TextFormat: {
            QTextCharFormat format = qvariant_cast<QTextFormat>(attribute.value).toCharFormat();
            if (format.isValid()) {
                // Attributes count from the start of the composed text, layout formats from the
                // start of the block: with the caret 5 into the block, an attribute at 2 begins at
                // 7.
                const int at = cursor_.position() - block.position();
                formats.append({at + attribute.start, attribute.length, format});
            }
            break;
        }
        case QInputMethodEvent::Selection: {
            // Relative to the caret's block, as the answers to the input method's queries.
            const int anchor = block.position() + attribute.start;
            setSelection(anchor, anchor + attribute.length);
            // The selection may have moved the caret to another block, and the composed text
            // belongs in the caret's block.
            block = cursor_.block();
            break;
        }
        default:
            break;
        }
    }
    preedit_ = fitLineBreaks(event.preeditString());
    if (preedit_.isEmpty()) {
        preeditCaret_ = 0; // a caret hidden for composing shows again once nothing is composed
    } else {
        block.layout()->setPreeditArea(cursor_.position() - block.position(), preedit_);
        block.layout()->setFormats(formats);
        doc_->markContentsDirty(block.position(), block.length());
    }
    // Only a commit or a replacement counts as an edit; composing alone just needs a new layout.
    if (replaces)
        textEdited();
    else
        relayout();
    selectionMoved();
}

// Answers in positions within the caret's paragraph, except for the absolute position: in a block
// starting at 20, a caret at 25 is reported as 5. An anchor in another paragraph is clamped to the
// nearer end of this one, so an anchor at 12 becomes 0.
QVariant TextBox::inputMethodQuery(Qt::InputMethodQuery query) const
{
    const QTextBlock block = cursor_.block();
    const QString blockText = block.text();
    const int caret = cursor_.position() - block.position();
    const int anchor
        = std::clamp(cursor_.anchor() - block.position(), 0, static_cast<int>(blockText.length()));
    switch (query) {
    case Qt::ImEnabled:
        return editable_;
    case Qt::ImReadOnly:
        return !editable_;
    case Qt::ImHints:
        return static_cast<int>(multiline_ ? Qt::ImhMultiLine : Qt::ImhNone);
    case Qt::ImFont:
        return doc_->defaultFont();
    case Qt::ImCursorRectangle:
        return globalTransform().mapRect(caretRect(cursor_.position()));
    case Qt::ImAnchorRectangle:
        return globalTransform().mapRect(caretRect(cursor_.anchor()));
    case Qt::ImCursorPosition:
        return caret;
    case Qt::ImAnchorPosition:
        return anchor;
    case Qt::ImAbsolutePosition:
        return cursor_.position();
    case Qt::ImSurroundingText:
        return blockText;
    case Qt::ImTextBeforeCursor:
        return blockText.left(caret);
    case Qt::ImTextAfterCursor:
        return blockText.mid(caret);
    case Qt::ImCurrentSelection:
        return selectedText();
    case Qt::ImEnterKeyType:
        return static_cast<int>(multiline_ ? Qt::EnterKeyReturn : Qt::EnterKeyDone);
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
        // One event can ask several things at once, one per bit, so each set bit is answered by a
        // query of its own.
        for (int bit = 0; bit < 32; ++bit) {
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
