// The text an input method is composing in a text box and has not committed yet (a phone's
// keyboard suggestion, Chinese or Japanese composition, a dead key): shown at the caret inside
// the layout of the caret's paragraph, with the input method's own formats and caret, and never
// part of the box's text. TextBox holds one while it takes an input method's events.
#pragma once

#include <QList>
#include <QString>
#include <QTextLayout>

class QTextBlock;
class QTextDocument;

namespace stage {

class ComposedText {
public:
    bool empty() const { return _text.isEmpty(); }
    // Where the caret stands inside the composed text; -1 where the input method hides it.
    int caret() const { return _caret; }
    // Shows `text` at `inBlock` of `block`, with its caret at `caret` and `formats` over it. An
    // empty text shows nothing, and the caret again.
    void show(QTextDocument& doc, const QTextBlock& block, int inBlock, const QString& text,
        int caret, const QList<QTextLayout::FormatRange>& formats);
    // Takes the composed text out of `block`; false when nothing was composed.
    bool clear(QTextDocument& doc, const QTextBlock& block);

private:
    QString _text;
    int _caret = 0;
};

} // namespace stage
