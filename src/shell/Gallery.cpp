/*
 * Fills and empties a scrolling grid of picture tiles as rows enter and leave the window.
 * buildTiles makes one bare tile for each stored entry; showVisible, run again at each frame while
 * the grid moves, gives the rows in view their parts and thumbnails. _entries, _tiles, _filled and
 * _broken share one index, which the tap handlers also capture, so they are rebuilt together. Page
 * lists arrive later through the loader, and checkPages then marks the tiles whose page is
 * missing. A cross leads through removeTile to the store and back into buildTiles.
 */
#include "shell/Gallery.h"

#include "shell/Dispose.h"
#include "shell/Navigator.h"
#include "shell/ParentalGate.h"
#include "shell/ShellLayout.h"
#include "stage/controls/DragGuard.h"
#include "stage/controls/PushButton.h"
#include "stage/controls/TouchScrollArea.h"
#include "stage/time/Clock.h"

#include <QPointer>
#include <cmath>

namespace shell {

Gallery::Gallery(Navigator& navigator)
    : _navigator(navigator)
    , _parts(layout::buildGalleryScreen(*this))
    , _layout(layout::galleryLayout(designSize()))
{
    setObjectName(QStringLiteral("gallery"));
    _parts.back->onTap().connect([this] { _navigator.backFromGallery(); });
    _parts.bin->onTap().connect([this] { binClicked(); });
    _guard = std::make_unique<stage::DragGuard>(_parts.scrolling->content());
    // The tiles that scroll into view are filled at the next frame, for as long as the grid
    // moves under the finger, glides or follows the wheel.
    connect(_parts.scrolling, &stage::Node::pressed, this, [this] { followScrolling(); });
    connect(_parts.scrolling, &stage::Node::wheel, this, [this] { followScrolling(); });
    buildTiles();
}

Gallery::~Gallery() = default;

void Gallery::layOut(QSizeF designSize)
{
    _layout = layout::galleryLayout(designSize);
    const qreal offset = _parts.scrolling->scrollOffset();
    layout::layOutGallery(_parts, _layout);
    placeTiles();
    _parts.scrolling->setScrollOffset(offset);
    showVisible();
}

void Gallery::followScrolling()
{
    showVisible();
    if (_following)
        return;
    // Connected once, however many presses or wheel turns come. The first frame that finds the
    // grid neither dragged nor gliding disconnects it, and the cleared handle lets the next press
    // connect again.
    _following = connect(&stage::Clock::instance(), &stage::Clock::frame, this, [this] {
        showVisible();
        if (!_parts.scrolling->dragging() && !_parts.scrolling->gliding()) {
            disconnect(_following);
            _following = {};
        }
    });
}

// Remakes the whole grid from the store. After a removal the later entries move up one index, so
// the numbers captured by the old handlers would name the wrong picture. The old tiles go through
// dispose because this can run inside the tap of a cross on one of them.
void Gallery::buildTiles()
{
    stage::Node* holder = _parts.scrolling->content();
    for (stage::Node* tile : _tiles)
        dispose(tile);
    _tiles.clear();
    _entries = stage::PictureStore::instance().list();
    const int count = static_cast<int>(_entries.size());
    _filled.assign(count, false);
    _broken.assign(count, false);
    for (int i = 0; i < count; ++i) {
        stage::Node* tile = holder->addChild(layout::makeGalleryTile());
        connect(tile, &stage::Node::pressed, this,
            [this](const stage::PointerEvent& event) { _press = event.stagePos; });
        // The longer of the two distances decides: 3 across and 40 down counts as 40. A travel
        // equal to the threshold is still a tap.
        connect(tile, &stage::Node::released, this, [this, i](const stage::PointerEvent& event) {
            const QPointF travel = event.stagePos - _press;
            if (std::max(std::abs(travel.x()), std::abs(travel.y()))
                <= stage::DragGuard::DRAG_THRESHOLD)
                openTile(i);
        });
        _tiles.push_back(tile);
    }
    // With nothing kept there is nothing to remove: the empty frame and the way back only.
    _parts.emptyFrame->setVisible(count == 0);
    _parts.bin->setVisible(count > 0);
    if (count == 0)
        _removing = false;
    setRemoving(_removing);
    placeTiles();
    showVisible();
}

void Gallery::placeTiles()
{
    for (int i = 0; i < static_cast<int>(_tiles.size()); ++i) {
        const QPointF at = layout::galleryTilePos(_layout, i);
        _tiles[i]->setPos(at.x(), at.y());
    }
}

void Gallery::showVisible()
{
    if (_tiles.empty())
        return;
    const qreal top = _parts.scrolling->scrollOffset() - _layout.firstTile.y();
    const qreal bottom = top + _layout.window.height();
    // Rows are counted from the top of the first tile. With steps of 264, a first tile at 24 and a
    // window 650 high, offset 600 gives top 576 and bottom 1226, so rows 2 to 4. At offset 0 top
    // is -24 and floor gives row -1, which the max raises to 0 before it becomes an index.
    const int firstRow = std::max(0, static_cast<int>(std::floor(top / _layout.stepY)));
    const int lastRow = static_cast<int>(std::floor(bottom / _layout.stepY));
    const int count = static_cast<int>(_tiles.size());
    for (int row = firstRow; row <= lastRow; ++row)
        for (int column = 0; column < _layout.columns; ++column)
            if (const int i = row * _layout.columns + column; i < count && !_filled[i])
                fillTile(i);
    // Tiles more than a screen away let their pictures go: a child who scrolls through
    // hundreds of pictures would otherwise hold every one of them.
    const int rowsInView = lastRow - firstRow + 1;
    // With rows 6 to 8 in view, rows 0 to 2 and those from 12 on are emptied. The margin between
    // keeps a short scroll back from reading the same thumbnails again.
    for (int i = 0; i < count; ++i) {
        const int row = i / _layout.columns;
        if (_filled[i] && (row < firstRow - rowsInView || row > lastRow + rowsInView))
            emptyTile(i);
    }
}

void Gallery::emptyTile(int index)
{
    _filled[index] = false;
    _broken[index] = false;
    layout::clearGalleryTile(*_tiles[index]);
}

void Gallery::fillTile(int index)
{
    // Set before anything can fail: a damaged entry then counts as filled and is not tried again
    // at each frame, and checkPages, which requestPageList may call at once, passes over unfilled
    // tiles.
    _filled[index] = true;
    // Only the tiles that have come into view carry their parts: making 500 buttons would
    // slow the opening down.
    stage::PushButton* cross = layout::addGalleryTileParts(*_tiles[index]);
    cross->setVisible(_removing);
    cross->onTap().connect([this, index] { removeTile(index); });
    const stage::KeptPictureEntry& entry = _entries[index];
    if (entry.damaged)
        return markBroken(index);
    ++_thumbnailsRead;
    std::optional<stage::Image> thumbnail = stage::PictureStore::instance().thumbnail(entry.id);
    if (!thumbnail || thumbnail->isNull())
        return markBroken(index);
    layout::showTilePicture(*_tiles[index], *thumbnail);
    requestPageList(entry.info.pageList);
}

void Gallery::markBroken(int index)
{
    if (_broken[index])
        return;
    _broken[index] = true;
    layout::showTileBroken(*_tiles[index]);
}

const Page* Gallery::pageOf(int index) const
{
    const stage::KeptPictureEntry& entry = _entries[index];
    const auto list = _pageLists.find(entry.info.pageList);
    // Null covers both a list still loading and a page that is gone; checkPages tells them apart
    // by the arrived flag.
    if (list == _pageLists.end() || !list->second.pages)
        return nullptr;
    for (const Page& page : *list->second.pages)
        if (page.idn == entry.info.page)
            return &page;
    return nullptr;
}

void Gallery::requestPageList(const QString& pageList)
{
    // Tiles that share a list load it once, because its entry below is made before the answer
    // comes. A tile filled after the arrival is checked here, as no callback will follow for it.
    if (_pageLists.contains(pageList)) {
        if (_pageLists[pageList].arrived)
            checkPages();
        return;
    }
    PageListState& state = _pageLists[pageList];
    // The list's name came back from a file: the loader refuses one that leaves the data.
    state.load = stage::Loader::instance().loadText(
        pageList, this,
        [this, pageList](const QString& text) {
            PageListState& arrived = _pageLists[pageList];
            arrived.load = 0;
            arrived.arrived = true;
            arrived.pages = readPageList(text.toUtf8());
            checkPages();
        },
        [this, pageList](const stage::LoadError&) {
            // A list that could not be read counts as arrived without pages, so its tiles turn
            // broken and it is not asked for again while this gallery exists.
            PageListState& failed = _pageLists[pageList];
            failed.load = 0;
            failed.arrived = true;
            checkPages();
        });
}

// A filled tile whose page list has arrived shows the broken sign when its page is no longer
// shipped: it could not be coloured on.
void Gallery::checkPages()
{
    for (int i = 0; i < static_cast<int>(_tiles.size()); ++i) {
        if (!_filled[i] || _broken[i])
            continue;
        const auto list = _pageLists.find(_entries[i].info.pageList);
        if (list != _pageLists.end() && list->second.arrived && !pageOf(i))
            markBroken(i);
    }
}

void Gallery::openTile(int index)
{
    if (_guard->isDragging() || _removing || isCovered())
        return;
    if (index < 0 || index >= static_cast<int>(_tiles.size()) || _broken[index])
        return;
    if (const Page* page = pageOf(index))
        _navigator.keptPictureChosen(*page, _entries[index].id);
}

void Gallery::binClicked()
{
    if (_removing)
        return setRemoving(false);
    // The answer can come after the gallery has been dropped; the guarded pointer is null by then.
    // Leaving the removing mode needs no check.
    QPointer<Gallery> self(this);
    _navigator.gate().ask([self] {
        if (self)
            self->setRemoving(true);
    });
}

void Gallery::setRemoving(bool removing)
{
    _removing = removing;
    // Bare tiles have no cross yet; fillTile sets the visibility of theirs from _removing.
    for (stage::Node* tile : _tiles)
        if (stage::PushButton* cross = layout::galleryTileCross(*tile))
            cross->setVisible(removing);
}

void Gallery::removeTile(int index)
{
    if (!_removing || index < 0 || index >= static_cast<int>(_tiles.size()))
        return;
    // The saved PNG stays in the pictures folder; only the kept copy goes.
    if (!stage::PictureStore::instance().remove(_entries[index].id))
        return;
    const qreal offset = _parts.scrolling->scrollOffset();
    buildTiles();
    _parts.scrolling->setScrollOffset(offset);
    showVisible();
}

} // namespace shell
