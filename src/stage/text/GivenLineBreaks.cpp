/*
 * Splits a text into a form with uniform breaks plus a list of the breaks it had, and joins the
 * two again. The list runs parallel to the U+2029 characters of _raw: the n-th entry belongs to
 * the n-th separator, and follow() keeps that pairing through each edit.
 */
#include "stage/text/GivenLineBreaks.h"

#include <algorithm>

namespace stage {

namespace {

bool isBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator;
}

} // namespace

GivenLineBreaks::Split GivenLineBreaks::split(const QString& text)
{
    Split result;
    result.plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isBreak(text[i])) {
            result.plain += text[i];
            continue;
        }
        // "\r\n" counts as one break, so "a\r\nb\rc" gives plain "a\nb\nc" and the breaks "\r\n"
        // and "\r".
        const bool crlf = text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n';
        result.breaks.push_back(crlf ? QStringLiteral("\r\n") : QString(text[i]));
        if (crlf)
            ++i;
        result.plain += u'\n';
    }
    return result;
}

QString GivenLineBreaks::text() const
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

void GivenLineBreaks::follow(const QString& raw, int position, int removed, int added)
{
    const QStringView before = QStringView(_raw).mid(position, removed);
    const QStringView after = QStringView(raw).mid(position, added);
    // A change of formats alone reports its range as removed and added again.
    if (before != after) {
        // The separators before the change give the index of the first affected entry. With breaks
        // "\r\n" and "\r", deleting the second separator gives first = 1 and gone = 1, so "\r\n"
        // stays.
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

void GivenLineBreaks::restore(std::vector<QString> breaks)
{
    // Runs after follow() has entered "\n" for each inserted break; on a count mismatch those
    // entries stay.
    if (static_cast<std::size_t>(_raw.count(QChar::ParagraphSeparator)) == breaks.size())
        _breaks = std::move(breaks);
}

} // namespace stage
