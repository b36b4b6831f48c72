/*
 * Works out where an entry's picture and word go in a row, and paints, measures and hit-tests a
 * column of such rows. layOutEntry makes every fitting decision; paintContent asks for it through
 * rowLayout for each row it paints and draws just what the layout says, so a change to fitting
 * belongs there. Layouts are computed afresh on each call, not stored. Rows share one height,
 * which is what lets painting and rowAt turn a y coordinate into a row by division.
 */
#include "stage/controls/ListRows.h"

#include "stage/controls/Theme.h"
#include "stage/text/Fonts.h"
#include "stage/text/LabelFit.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace stage {

namespace {

constexpr qreal TEXT_INSET = 18;
constexpr qreal PICTURE_MARGIN = 8;
constexpr qreal PICTURE_GAP = 12;
constexpr int MAX_LINES = 2;

// The controls' own lettering is bold, while an entry that names its family is shown in that
// family's regular weight. The floor of 1 is there because QFont rejects pixel sizes of zero or
// less.
QFont fontFor(const DropDownEntry& entry, qreal size)
{
    QFont font(entry.font.isEmpty() ? embeddedFamilyFor(theme::labelFont()) : entry.font);
    font.setPixelSize(std::max(1, qRound(size)));
    font.setBold(entry.font.isEmpty());
    return font;
}

// The picture fills the row less its margins, up to 48 * 7 / 6 = 56: a row 64 high gives 48, a row
// 80 high gives 56 rather than 64.
qreal pictureSide(qreal rowHeight)
{
    return std::min(rowHeight - 2 * PICTURE_MARGIN, DropDownEntry::PICTURE_SIDE * 7 / 6);
}

} // namespace

EntryLayout layOutEntry(const DropDownEntry& entry, const QRectF& row, qreal largest, WordRoom room)
{
    EntryLayout layout;
    QRectF rest = row.adjusted(TEXT_INSET, 0, -TEXT_INSET, 0);
    const bool hasPicture = !entry.picture.isEmpty();
    if (hasPicture) {
        const qreal side = pictureSide(row.height());
        layout.picture = QRectF(rest.left(), row.center().y() - side / 2, side, side);
        rest.setLeft(layout.picture.right() + PICTURE_GAP);
    }
    layout.text = rest;
    // On one line the soft hyphens are taken out before measuring; breakLines below gets the label
    // with them still in.
    const QString word = QString(entry.label).remove(SOFT_HYPHEN);
    // Starting no lower than the readable size guarantees one pass even when `largest` is smaller
    // than that.
    for (qreal size = std::max(largest, MIN_READABLE_SIZE); size >= MIN_READABLE_SIZE; --size) {
        const QFont font = fontFor(entry, size);
        if (QFontMetricsF(font).horizontalAdvance(word) <= rest.width()) {
            layout.font = font;
            layout.lines = QStringList {word};
            return layout;
        }
    }
    layout.font = fontFor(entry, MIN_READABLE_SIZE);
    const QFontMetricsF metrics(layout.font);
    const QStringList lines = breakLines(entry.label, rest.width(), [&metrics](const QString& s) {
        return metrics.horizontalAdvance(s);
    }).split(u'\n');
    const bool linesFit = std::all_of(lines.begin(), lines.end(),
        [&](const QString& line) { return metrics.horizontalAdvance(line) <= rest.width(); });
    // Two lines are accepted only if each fits the width and both together fit the row's height;
    // otherwise the word counts as not fitting.
    if (lines.size() <= MAX_LINES && linesFit && lines.size() * metrics.height() <= row.height()) {
        layout.lines = lines;
        return layout;
    }
    // Leaving `lines` empty is the signal to paintContent to draw no word; the picture moves to
    // the middle of the row.
    if (room == WordRoom::OrPictureAlone && hasPicture) {
        layout.picture.moveCenter(QPointF(row.center().x(), layout.picture.center().y()));
        layout.text = QRectF();
        return layout;
    }
    layout.lines = QStringList {metrics.elidedText(word, Qt::ElideRight, rest.width())};
    layout.cut = true;
    return layout;
}

// Adds up the same insets, picture and gap that layOutEntry takes away, so the two must change
// together. With a picture, a 64 high row and a word 100.3 wide: 36 + 60 + 101 = 197. Rounding up
// keeps the word from missing its line by a fraction.
qreal entryWidth(const DropDownEntry& entry, qreal rowHeight, qreal size)
{
    const qreal picture = entry.picture.isEmpty() ? 0 : pictureSide(rowHeight) + PICTURE_GAP;
    const QString word = QString(entry.label).remove(SOFT_HYPHEN);
    return 2 * TEXT_INSET + picture
        + std::ceil(QFontMetricsF(fontFor(entry, size)).horizontalAdvance(word));
}

ListRows::ListRows(
    std::vector<DropDownEntry> entries, int chosen, QSizeF row, qreal textSize, WordRoom room)
    : _entries(std::move(entries))
    , _chosen(chosen)
    , _row(row)
    , _textSize(textSize)
    , _room(room)
{
}

// QRectF::contains accepts the bottom edge, hence the second range check: with three rows of 64, y
// = 130 is row 2, but y = 192 divides to 3 and gives -1.
int ListRows::rowAt(const QPointF& localPoint) const
{
    if (!contentBounds().contains(localPoint))
        return -1;
    const int row = static_cast<int>(std::floor(localPoint.y() / _row.height()));
    return row >= 0 && row < rowCount() ? row : -1;
}

// `row` must lie between 0 and rowCount() - 1; it is not checked here.
EntryLayout ListRows::rowLayout(int row) const
{
    return layOutEntry(_entries[static_cast<std::size_t>(row)],
        QRectF(QPointF(0, row * _row.height()), _row), _textSize, _room);
}

void ListRows::paintContent(QPainter& painter) const
{
    QRectF visible = contentBounds();
    if (painter.hasClipping())
        visible &= painter.clipBoundingRect();
    const qreal height = _row.height();
    const int first = std::max(0, static_cast<int>(std::floor(visible.top() / height)));
    // With rows of 64 and a clip from y = 100 to 300, rows 1 to 4 are painted. An empty list makes
    // `last` -1, so the loop does not run.
    const int last = std::min(rowCount() - 1, static_cast<int>(visible.bottom() / height));
    painter.setRenderHint(QPainter::Antialiasing);
    for (int row = first; row <= last; ++row) {
        const QRectF box(0, row * height, _row.width(), height);
        if (row == _chosen) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(opaqueColor(theme::HIGHLIGHT));
            painter.drawRoundedRect(box.adjusted(2, 2, -2, -2), 12, 12);
        } else if (row > 0 && row - 1 != _chosen) {
            // The divider sits on a row's top edge. It is left out for the first row and for the
            // row after the chosen one, so no line touches the highlight.
            painter.setPen(QPen(opaqueColor(theme::TRACK), 2));
            painter.drawLine(
                QPointF(TEXT_INSET, box.top()), QPointF(_row.width() - TEXT_INSET, box.top()));
        }
        const DropDownEntry& entry = _entries[static_cast<std::size_t>(row)];
        const EntryLayout layout = rowLayout(row);
        if (!layout.picture.isEmpty()) {
            painter.save();
            painter.translate(layout.picture.topLeft());
            painter.scale(layout.picture.width() / DropDownEntry::PICTURE_SIDE,
                layout.picture.height() / DropDownEntry::PICTURE_SIDE);
            entry.picture.paint(painter);
            painter.restore();
        }
        if (layout.lines.isEmpty())
            continue;
        painter.save();
        painter.setFont(layout.font);
        painter.setPen(opaqueColor(theme::INK));
        const qreal lineHeight = QFontMetricsF(layout.font).height();
        // Centres the block of lines: with the centre at 32 and two lines of 30, they start at y =
        // 2 and y = 32.
        qreal y = layout.text.center().y() - lineHeight * layout.lines.size() / 2;
        for (const QString& line : layout.lines) {
            painter.drawText(QRectF(layout.text.left(), y, layout.text.width(), lineHeight),
                Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, line);
            y += lineHeight;
        }
        painter.restore();
    }
}

QRectF ListRows::contentBounds() const
{
    return {0, 0, _row.width(), _row.height() * rowCount()};
}

bool ListRows::hitContent(const QPointF& localPoint) const
{
    return contentBounds().contains(localPoint);
}

} // namespace stage
