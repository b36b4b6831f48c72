// The text of a TextBox as it was given: the document behind the box makes a paragraph of every
// line break and shows no-break spaces as spaces in its plain text, so the box keeps beside it
// which break each paragraph end stands for and builds the text from the document's raw text.
#include "stage/text/TextBox.h"

#include <QTextDocument>
#include <algorithm>
#include <vector>

namespace stage {

namespace {

bool isBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator;
}

} // namespace

QString TextBox::text() const
{
    QString text;
    text.reserve(_raw.size() + 8);
    std::size_t next = 0;
    for (const QChar c : _raw) {
        if (c != QChar::ParagraphSeparator) {
            text += c;
        } else {
            text += next < _breaks.size() ? _breaks[next] : QStringLiteral("\n");
            ++next;
        }
    }
    return text;
}

void TextBox::followContents(int position, int removed, int added)
{
    const QString raw = _doc->toRawText();
    const QStringView before = QStringView(_raw).mid(position, removed);
    const QStringView after = QStringView(raw).mid(position, added);
    // A change of formats alone reports its range as removed and added again.
    if (before != after) {
        const auto first = std::min(static_cast<std::size_t>(QStringView(_raw).left(position).count(
                                        QChar::ParagraphSeparator)),
            _breaks.size());
        const auto gone
            = std::min(static_cast<std::size_t>(before.count(QChar::ParagraphSeparator)),
                _breaks.size() - first);
        const auto begin = _breaks.begin() + static_cast<std::ptrdiff_t>(first);
        _breaks.erase(begin, begin + static_cast<std::ptrdiff_t>(gone));
        _breaks.insert(_breaks.begin() + static_cast<std::ptrdiff_t>(first),
            static_cast<std::size_t>(after.count(QChar::ParagraphSeparator)), QStringLiteral("\n"));
    }
    _raw = raw;
}

void TextBox::setText(const QString& text)
{
    clearPreedit();
    // The document makes one paragraph of every break; which break it was is kept beside it.
    QString plain;
    plain.reserve(text.size());
    std::vector<QString> breaks;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isBreak(text[i])) {
            plain += text[i];
            continue;
        }
        const bool crlf = text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n';
        breaks.push_back(crlf ? QStringLiteral("\r\n") : QString(text[i]));
        if (crlf)
            ++i;
        plain += u'\n';
    }
    _cursor.select(QTextCursor::Document);
    _cursor.insertText(plain, charFormat(_defaultFormat));
    if (static_cast<std::size_t>(_raw.count(QChar::ParagraphSeparator)) == breaks.size())
        _breaks = std::move(breaks);
    textEdited();
    selectionMoved();
}

} // namespace stage
