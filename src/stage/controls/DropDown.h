// A drop-down list: a closed box showing the chosen entry (its picture, and its word where the
// word fits whole beside it), and on a tap a list of every entry over everything else on the
// stage, as wide as its longest word needs. The list scrolls by touch and wheel when it is long
// (the font list can hold hundreds), and closes on a choice, a press outside it or Escape. The
// change handler runs only when the user picks a different entry; entries and the chosen index
// set from code run nothing. Owned by its parent node; the open list belongs to the stage.
#pragma once

#include "stage/controls/Button.h"
#include "stage/controls/DragGuard.h"
#include "stage/controls/Handler.h"
#include "stage/controls/ListRows.h"
#include "stage/controls/Popup.h"

#include <QPointer>
#include <QVariant>
#include <memory>
#include <vector>

namespace stage {

class TouchScrollArea;

class DropDown : public Button {
    Q_OBJECT
public:
    static constexpr qreal ROW_HEIGHT = 64;
    // The open list shows at most this many rows; the half row says that there is more.
    static constexpr qreal MAX_VISIBLE_ROWS = 6.5;

    explicit DropDown(QSizeF size = {300, 64});
    ~DropDown() override;

    // Runs with the new index when the user picks an entry other than the chosen one.
    Handler<int>& onChange() { return _onChange; }

    const std::vector<DropDownEntry>& entries() const { return _entries; }
    // Replaces the entries and chooses the first (none for an empty list); closes the list.
    void setEntries(std::vector<DropDownEntry> entries);
    // -1 while there are no entries.
    int chosenIndex() const { return _chosen; }
    // An index outside the entries is ignored.
    void setChosenIndex(int index);
    const DropDownEntry* chosenEntry() const;
    QVariant chosenValue() const;

    QSizeF size() const { return _size; }
    void setSize(QSizeF size);

    bool isOpen() const { return _popup != nullptr; }
    // Opens the list (on a stage, with entries, while enabled); runs no handler.
    void open();
    void close();
    // The open list's scroll area, for tests and screenshots; null while closed.
    TouchScrollArea* openList() const;
    // The closed box's showing of the chosen entry, for tests; null with no entries.
    ListRows* face() const { return _face; }

protected:
    void tapped() override;
    void enabledChanged() override;

private:
    void redraw();
    void showChosen();
    qreal listWidth() const;
    void choose(int index);
    QRectF placeList(qreal width, qreal height) const;

    std::vector<DropDownEntry> _entries;
    int _chosen = -1;
    QSizeF _size;
    ListRows* _face = nullptr;
    mutable qreal _widestEntry = -1; // measured at the first opening: fonts are slow to measure
    Handler<int> _onChange;
    QPointer<Popup> _popup;
    QPointer<TouchScrollArea> _list;
    std::unique_ptr<DragGuard> _guard;
};

} // namespace stage
