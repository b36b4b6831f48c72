// The entries of a drop-down list and the rows that show them, drawn by one node however many
// there are (the font list holds hundreds): only the rows inside the visible window are
// painted, and a point maps to its row by arithmetic. An entry shows a picture of what it
// does beside its word, and its word in its own font where it names one; a word is never cut
// short, it takes a smaller size (never below the readable size) or a second line. The open
// list's rows highlight the chosen one; the closed box of a drop-down is a single row. Owned
// by the drop-down's face or by the open list's scroll area.
#pragma once

#include "stage/display/Graphics.h"
#include "stage/display/Node.h"

#include <QFont>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace stage {

struct DropDownEntry {
    QString label;
    QVariant value;
    // What the entry draws, in the square from (0, 0) to (PICTURE_SIDE, PICTURE_SIDE); empty
    // for an entry that is only a word.
    Graphics picture = {};
    // The family its word is drawn in (a font list shows each font in itself); empty for the
    // controls' lettering.
    QString font = {};
    static constexpr qreal PICTURE_SIDE = 48;
};

// Where the parts of one entry stand in a row, and at which size its word is drawn.
struct EntryLayout {
    QRectF picture; // empty for an entry without one
    QRectF text;
    QStringList lines; // empty when the row shows the picture alone
    QFont font;
    // The word did not fit even on two lines at the readable size and is shortened; only a
    // name far longer than any list has can come to that.
    bool cut = false;
};

enum class WordRoom {
    Always, // the word is shown, shortened as a last resort
    OrPictureAlone, // a word that does not fit whole gives way to the picture
};

// Lays `entry` out in `row`, its word at the largest size from `largest` down to the readable
// size at which it fits on one line, else on two lines at the readable size.
EntryLayout layOutEntry(
    const DropDownEntry& entry, const QRectF& row, qreal largest, WordRoom room);
// The width a row `rowHeight` high needs to show `entry` on one line at `size`.
qreal entryWidth(const DropDownEntry& entry, qreal rowHeight, qreal size);

class ListRows : public Node {
    Q_OBJECT
public:
    // Text sizes: the open list's rows and the closed box.
    static constexpr qreal ROW_TEXT = 24;
    static constexpr qreal FACE_TEXT = 26;

    ListRows(std::vector<DropDownEntry> entries, int chosen, QSizeF row, qreal textSize,
        WordRoom room = WordRoom::Always);

    int rowCount() const { return static_cast<int>(_entries.size()); }
    qreal rowHeight() const { return _row.height(); }
    // The row under `localPoint`, or -1.
    int rowAt(const QPointF& localPoint) const;
    // How row `row` is shown, in this node's coordinates.
    EntryLayout rowLayout(int row) const;

protected:
    void paintContent(QPainter& painter) const override;
    QRectF contentBounds() const override;
    bool hitContent(const QPointF& localPoint) const override;

private:
    std::vector<DropDownEntry> _entries;
    int _chosen;
    QSizeF _row;
    qreal _textSize;
    WordRoom _room;
};

} // namespace stage
