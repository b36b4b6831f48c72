/*
 * Shows the chosen entry as a single row on the box and, while open, all entries in a scrolling
 * list on the stage. open() builds that list anew each time, and a tap on a row passes the drag
 * guard before it reaches choose(), which closes the list, stores the index and runs the handler.
 * Setting entries or an index from code runs no handler. While there are no entries the chosen
 * index is -1 and the list does not open.
 */
#include "stage/controls/DropDown.h"

#include "stage/controls/Theme.h"
#include "stage/controls/TouchScrollArea.h"
#include "stage/display/Stage.h"
#include "stage/platform/SoundService.h"

#include <algorithm>

namespace stage {

namespace {
constexpr qreal EDGE = 3;
constexpr qreal SCREEN_MARGIN = 8;
constexpr qreal LIST_PAD = 8;
constexpr qreal LIST_GAP = 6;
constexpr qreal MIN_LIST_WIDTH = 240;
} // namespace

DropDown::DropDown(QSizeF size)
    : _size(size)
{
    connect(this, &Node::removedFromStage, this, &DropDown::close);
    redraw();
}

DropDown::~DropDown() = default;

void DropDown::setEntries(std::vector<DropDownEntry> entries)
{
    // An open list still shows the old entries, and its row numbers would be taken as indexes into
    // the new ones.
    close();
    _entries = std::move(entries);
    _chosen = _entries.empty() ? -1 : 0;
    // A negative width makes listWidth() measure the new entries at the next opening.
    _widestEntry = -1;
    showChosen();
}

void DropDown::setChosenIndex(int index)
{
    // An index out of range leaves the choice as it was, so the methods that read _entries at
    // _chosen need to test only for -1.
    if (index < 0 || index >= static_cast<int>(_entries.size()))
        return;
    _chosen = index;
    showChosen();
}

void DropDown::showChosen()
{
    if (_face)
        _face->takeFromParent();
    _face = nullptr;
    if (_chosen < 0)
        return;
    const qreal knob = _size.height() - 4 * EDGE;
    // The room left of the arrow button: a box of 200 by 64 has a knob of 64 - 12 = 52 and so a
    // row 200 - 52 - 9 = 139 wide. A very narrow box gives 0, not a negative width.
    const QSizeF row(std::max(0.0, _size.width() - knob - 3 * EDGE), _size.height());
    _face = skin()->addChild(std::make_unique<ListRows>(
        std::vector<DropDownEntry> {_entries[static_cast<std::size_t>(_chosen)]}, -1, row,
        ListRows::FACE_TEXT, WordRoom::OrPictureAlone));
}

const DropDownEntry* DropDown::chosenEntry() const
{
    // The pointer leads into _entries, so it must not be kept across setEntries().
    return _chosen >= 0 ? &_entries[static_cast<std::size_t>(_chosen)] : nullptr;
}

QVariant DropDown::chosenValue() const
{
    return _chosen >= 0 ? chosenEntry()->value : QVariant();
}

void DropDown::setSize(QSizeF size)
{
    if (size == _size || !size.isValid())
        return;
    _size = size;
    redraw();
}

void DropDown::redraw()
{
    const qreal w = _size.width(), h = _size.height();
    const qreal radius = std::min(theme::CORNER, h / 2);
    Graphics& g = skin()->graphics();
    g.clear();
    g.beginFill(theme::PANEL_EDGE);
    g.drawRoundRect(0, 0, w, h, radius);
    g.endFill();
    g.beginFill(theme::PANEL);
    g.drawRoundRect(EDGE, EDGE, w - 2 * EDGE, h - 2 * EDGE, radius - EDGE);
    g.endFill();
    // A round arrow button at the right end says "tap to see more".
    const qreal knob = h - 4 * EDGE;
    const qreal cx = w - EDGE * 2 - knob / 2, cy = h / 2;
    g.beginFill(theme::PLATE);
    g.drawCircle(cx, cy, knob / 2);
    g.endFill();
    g.lineStyle(5, 0xFFFFFF, 1, false, CapsStyle::Round, JointStyle::Round);
    g.moveTo(cx - knob * 0.2, cy - knob * 0.08);
    g.lineTo(cx, cy + knob * 0.12);
    g.lineTo(cx + knob * 0.2, cy - knob * 0.08);
    g.lineStyle();
    // The row on the box is sized from the box, so it is built again with it.
    showChosen();
    setFaceRect(QRectF(0, 0, w, h));
}

void DropDown::tapped()
{
    if (isOpen())
        close();
    else
        open();
}

void DropDown::enabledChanged()
{
    if (!enabled())
        close();
}

QRectF DropDown::placeList(qreal width, qreal height) const
{
    const QSizeF stageSize = stage()->designSize();
    const QRectF face = globalTransform().mapRect(QRectF(QPointF(), _size));
    // On a stage 800 high, with the box from 500 to 560, a list of 300 does not fit below at 566
    // and goes above, to 500 - 6 - 300 = 194.
    qreal y = face.bottom() + LIST_GAP;
    if (y + height > stageSize.height())
        y = face.top() - LIST_GAP - height;
    // Too high for either side: a list of 520 would start at -26 above that box, so it ends at the
    // bottom of the stage instead, from 280, and covers the box.
    if (y < 0)
        y = std::max(0.0, stageSize.height() - height);
    const qreal x = std::clamp(face.left(), 0.0, std::max(0.0, stageSize.width() - width));
    return {x, y, width, height};
}

// As wide as the box, and wider where a word needs it, up to the stage's width.
qreal DropDown::listWidth() const
{
    // Measured at the first opening and kept, since it depends on the entries and not on the size
    // of the box.
    if (_widestEntry < 0) {
        qreal widest = 0;
        for (const DropDownEntry& entry : _entries)
            widest = std::max(widest, entryWidth(entry, ROW_HEIGHT, ListRows::ROW_TEXT));
        _widestEntry = widest;
    }
    const qreal room = stage()->designSize().width() - 2 * SCREEN_MARGIN;
    // The room on the stage is applied last and wins over the minimum. A box of 200 with a widest
    // entry of 300 asks for 316, but a stage 320 wide allows only 304.
    return std::min(std::max({_size.width(), MIN_LIST_WIDTH, _widestEntry + 2 * LIST_PAD}), room);
}

void DropDown::open()
{
    Stage* onStage = stage();
    if (isOpen() || !onStage || _entries.empty() || !enabled())
        return;
    const qreal width = listWidth();
    const qreal shownRows = std::min<qreal>(static_cast<qreal>(_entries.size()), MAX_VISIBLE_ROWS);
    const qreal windowHeight = shownRows * ROW_HEIGHT;
    // The panel is higher than the rows by the padding above and below them, which the list's
    // window leaves free.
    const QRectF box = placeList(width, windowHeight + 2 * LIST_PAD);

    auto panel = std::make_unique<Node>();
    panel->setPos(box.x(), box.y());
    Graphics& g = panel->graphics();
    g.beginFill(theme::PANEL_EDGE);
    g.drawRoundRect(0, 0, box.width(), box.height(), theme::CORNER);
    g.endFill();
    g.beginFill(theme::PANEL);
    g.drawRoundRect(
        EDGE, EDGE, box.width() - 2 * EDGE, box.height() - 2 * EDGE, theme::CORNER - EDGE);
    g.endFill();

    auto* list = panel->make<TouchScrollArea>();
    list->setWindow(QRectF(LIST_PAD, LIST_PAD, width - 2 * LIST_PAD, windowHeight));
    auto* rows = static_cast<ListRows*>(list->setContent(std::make_unique<ListRows>(
        _entries, _chosen, QSizeF(width - 2 * LIST_PAD, ROW_HEIGHT), ListRows::ROW_TEXT)));
    // The chosen entry is shown in the middle of the window when the list is long.
    list->setScrollOffset((_chosen + 0.5) * ROW_HEIGHT - windowHeight / 2);
    _guard = std::make_unique<DragGuard>(list);
    // A finger that scrolled the list may still end in a click on a row; the guard keeps that from
    // choosing it.
    connect(rows, &Node::clicked, this, [this, rows](const PointerEvent& event) {
        if (_guard && !_guard->isDragging())
            choose(rows->rowAt(event.localPos(rows)));
    });
    _list = list;
    _popup = Popup::open(*onStage, std::move(panel), [this] { close(); });
}

void DropDown::close()
{
    // Without a guard the row handler chooses nothing, so a click that arrives during the closing
    // has no effect.
    _guard.reset();
    if (_popup)
        _popup->close();
}

TouchScrollArea* DropDown::openList() const
{
    return _list;
}

void DropDown::choose(int index)
{
    // A tap that met no row makes no sound and leaves the list open.
    if (index < 0)
        return;
    // Choosing a row is a tap like any other, even on the row already chosen.
    SoundService::instance().play(Sound::Tap);
    close();
    // Choosing the same row again only closes the list; the handler hears of changes alone.
    if (index == _chosen)
        return;
    // Stored before the handler runs, so that chosenValue() gives it the new entry.
    setChosenIndex(index);
    _onChange(index);
}

} // namespace stage
