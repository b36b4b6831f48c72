#include "stage/text/LabelFit.h"

#include "stage/text/TextBox.h"

#include <algorithm>
#include <vector>

namespace stage {

namespace {

// A piece of text between two break opportunities, and what stands before it.
struct Piece {
    QString text;
    bool afterSoftHyphen;
};

// The pieces between spaces, and also between the syllables at soft hyphens when
// `atSoftHyphens`; otherwise the soft hyphens are dropped.
std::vector<Piece> piecesOf(const QString& paragraph, bool atSoftHyphens)
{
    std::vector<Piece> pieces;
    QString current;
    bool afterSoftHyphen = false;
    for (const QChar c : paragraph) {
        if (c == SOFT_HYPHEN && !atSoftHyphens)
            continue;
        if (c == QLatin1Char(' ') || c == SOFT_HYPHEN) {
            pieces.push_back({current, afterSoftHyphen});
            current.clear();
            afterSoftHyphen = c == SOFT_HYPHEN;
        } else {
            current += c;
        }
    }
    pieces.push_back({current, afterSoftHyphen});
    return pieces;
}

QStringList fillLines(const std::vector<Piece>& pieces, qreal width,
    const std::function<qreal(const QString&)>& widthOf)
{
    QStringList lines;
    QString line = pieces.front().text;
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        const QString joined
            = line + (piece.afterSoftHyphen ? QString() : QStringLiteral(" ")) + piece.text;
        // Where the line may end at the next soft hyphen, it must have room for the hyphen.
        const bool hyphenNext = i + 1 < pieces.size() && pieces[i + 1].afterSoftHyphen;
        if (widthOf(hyphenNext ? joined + QLatin1Char('-') : joined) <= width) {
            line = joined;
            continue;
        }
        lines.push_back(piece.afterSoftHyphen ? line + QLatin1Char('-') : line);
        line = piece.text;
    }
    lines.push_back(line);
    return lines;
}

// Breaking between words reads best; a long word is broken at its soft hyphens only where the
// lines would not fit otherwise.
QString breakParagraph(
    const QString& paragraph, qreal width, const std::function<qreal(const QString&)>& widthOf)
{
    QStringList lines = fillLines(piecesOf(paragraph, false), width, widthOf);
    const bool fits = std::all_of(
        lines.begin(), lines.end(), [&](const QString& line) { return widthOf(line) <= width; });
    if (!fits && paragraph.contains(SOFT_HYPHEN))
        lines = fillLines(piecesOf(paragraph, true), width, widthOf);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

QString breakLines(
    const QString& text, qreal width, const std::function<qreal(const QString&)>& widthOf)
{
    QStringList paragraphs = text.split(QLatin1Char('\n'));
    for (QString& paragraph : paragraphs)
        paragraph = breakParagraph(paragraph, width, widthOf);
    return paragraphs.join(QLatin1Char('\n'));
}

bool fitLabel(TextBox& label, const QString& text, QSizeF box, qreal largest, qreal smallest)
{
    // Measured as the text lays out, so that a fixed-size box measures like an auto-sized one.
    const auto extent = [](qreal textExtent) { return textExtent + 2 * TextBox::TEXT_MARGIN; };
    TextFormat format = label.defaultTextFormat();
    for (qreal size = std::max(largest, smallest);; size = std::max(smallest, size - 1)) {
        format.size = size;
        // Candidate lines are measured with the font alone; laying each out in the label
        // would cost a layout per line and size.
        const QFontMetricsF metrics = label.fontMetrics(format);
        const auto widthOf
            = [&](const QString& line) { return extent(metrics.horizontalAdvance(line)); };
        const QString lines = breakLines(text, box.width(), widthOf);
        const QStringList broken = lines.split(QLatin1Char('\n'));
        const bool last = size <= smallest;
        const bool narrowEnough = std::all_of(broken.begin(), broken.end(),
            [&](const QString& line) { return widthOf(line) <= box.width(); });
        if (!narrowEnough && !last)
            continue;
        label.setDefaultTextFormat(format);
        label.setText(lines);
        if (extent(label.textWidth()) <= box.width() && extent(label.textHeight()) <= box.height())
            return true;
        if (last)
            return false;
    }
}

} // namespace stage
