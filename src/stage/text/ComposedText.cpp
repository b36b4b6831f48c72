/*
 * Places composed text in a block's layout as a preedit area, leaving the document's own text
 * unchanged.
 */
#include "stage/text/ComposedText.h"

#include <QTextBlock>
#include <QTextDocument>

namespace stage {

void ComposedText::show(QTextDocument& doc, const QTextBlock& block, int inBlock,
    const QString& text, int caret, const QList<QTextLayout::FormatRange>& formats)
{
    _text = text;
    // This leaves the layout untouched, so text shown earlier must be taken out with clear()
    // first.
    if (_text.isEmpty()) {
        _caret = 0; // a caret hidden for composing shows again once nothing is composed
        return;
    }
    _caret = caret;
    block.layout()->setPreeditArea(inBlock, _text);
    block.layout()->setFormats(formats);
    doc.markContentsDirty(block.position(), block.length());
}

bool ComposedText::clear(QTextDocument& doc, const QTextBlock& block)
{
    if (_text.isEmpty())
        return false;
    _text.clear();
    _caret = 0;
    // Position -1 with an empty text removes the preedit area.
    block.layout()->setPreeditArea(-1, {});
    block.layout()->clearFormats();
    doc.markContentsDirty(block.position(), block.length());
    return true;
}

} // namespace stage
