#include "shell/PagePicker.h"

#include "shell/GalleryLayout.h"
#include "shell/Navigator.h"
#include "stage/controls/DragGuard.h"
#include "stage/controls/PushButton.h"
#include "stage/controls/TouchScrollArea.h"
#include "stage/display/Bitmap.h"
#include "stage/platform/PictureStore.h"
#include "stage/platform/SoundService.h"
#include "stage/text/TextBox.h"
#include "stage/time/Tween.h"

#include <cmath>

namespace shell {

namespace {

constexpr int TITLE_FADE_MS = 3000;
constexpr int TILE_SLIDE_MS = 2500;
// A tile shows its thumbnail at THUMBNAIL_SCALE of the artwork's size, and the shipped artwork
// is drawn large for that (1080 x 1260: 5 MB held, and as much again in each tile's copy for
// drawing). The picker keeps each thumbnail at this many pixels per unit shown, sharp on a
// phone's screen, instead of the whole artwork; a category of 20 pages would otherwise hold
// over 200 MB while its picker shows. The loader draws the artwork at that size at once.
constexpr qreal THUMBNAIL_DETAIL = 2;

} // namespace

PagePicker::PagePicker(Navigator& navigator, PickerKeep& keep)
    : _navigator(navigator)
    , _keep(keep)
    , _parts(layout::buildPickerScreen(*this))
    , _layout(layout::pagesLayout(designSize()))
    , _galleryButton(addChild(layout::makeGalleryButton()))
{
    setObjectName(QStringLiteral("pages"));
    _parts.back->onTap().connect([this] { clickPlayAgain(); });
    _galleryButton->onTap().connect([this] {
        _keep.rowOffset = _parts.scrolling->scrollOffset();
        _navigator.galleryChosen();
    });
    _parts.scrolling->setDirection(stage::ScrollDirection::Horizontal);
    stage::Node* holder = _parts.scrolling->content();
    _tileGuard = std::make_unique<stage::DragGuard>(holder);
    _tileRowGuard = std::make_unique<stage::DragGuard>(
        holder, stage::DragGuard::DRAG_THRESHOLD, stage::ScrollDirection::Horizontal);
    loadContent();
}

PagePicker::~PagePicker() = default;

void PagePicker::layOut(QSizeF designSize)
{
    _layout = layout::pagesLayout(designSize);
    const qreal offset = _parts.scrolling->scrollOffset();
    layout::layOutPicker(_parts, _layout);
    const QPointF galleryAt = layout::pickerGalleryButtonPos(designSize);
    _galleryButton->setPos(galleryAt.x(), galleryAt.y());
    for (int i = 0; i < static_cast<int>(_tiles.size()); ++i)
        _tiles[i]->setY(_layout.tileTop);
    _parts.scrolling->setScrollOffset(offset);
}

void PagePicker::loadContent()
{
    stage::Loader& loader = stage::Loader::instance();
    loader.cancel(_pageListLoad);
    _pageListLoad = loader.loadText(
        _keep.xmlName, this,
        [this](const QString& text) {
            _pageListLoad = 0;
            LoadEx(text);
        },
        [this](const stage::LoadError&) {
            _pageListLoad = 0;
            _navigator.showErrorBox(*this, [this] { loadContent(); });
        });
}

void PagePicker::LoadEx(const QString& text)
{
    std::optional<std::vector<Page>> pages = readPageList(text.toUtf8());
    if (!pages)
        return _navigator.showErrorBox(*this, [this] { loadContent(); });
    ParseData2(*pages);
    // Thumbnails held from an earlier visit of this category are not loaded again.
    if (static_cast<int>(_keep.loadedThumbPics.size()) >= _exNum) {
        _parts.loading->setVisible(false);
        buildPicker();
        return;
    }
    _n = static_cast<int>(_keep.loadedThumbPics.size());
    loadExIMG();
}

void PagePicker::ParseData2(const std::vector<Page>& list)
{
    _imageBig.clear();
    _imageIco.clear();
    _infoImg.clear();
    _infoParents.clear();
    for (const Page& page : list) {
        _imageBig.push_back(page.idn);
        _imageIco.push_back(page.ico);
        _infoImg.push_back(page.inf);
        _infoParents.push_back(page.parents);
    }
    _exNum = static_cast<int>(list.size());
}

void PagePicker::loadExIMG()
{
    // A thumbnail that cannot be read leaves its tile empty; the page can still be chosen.
    _thumbLoad = stage::Loader::instance().loadImage(
        _imageIco[_n], this,
        [this](stage::Image image) {
            _thumbLoad = 0;
            tileLoaded(std::move(image));
        },
        [this](const stage::LoadError&) {
            _thumbLoad = 0;
            tileLoaded({});
        },
        layout::THUMBNAIL_SCALE * THUMBNAIL_DETAIL);
}

void PagePicker::tileLoaded(stage::Image image)
{
    _parts.loading->setVisible(false);
    _keep.loadedThumbPics.push_back(std::move(image));
    if (_n >= _exNum - 1) {
        buildPicker();
        return;
    }
    ++_n;
    loadExIMG();
}

void PagePicker::buildPicker()
{
    layout::setFittedLabel(*_parts.title, _keep.titleText);
    layout::setFittedLabel(*_parts.blurb, _keep.blurbText);
    for (stage::TextBox* field : {_parts.title, _parts.blurb}) {
        field->setAlpha(0);
        _tweens.push_back(std::make_unique<stage::Tween>(field, "alpha", 0, 1, TITLE_FADE_MS));
    }

    stage::Node* holder = _parts.scrolling->content();
    // The row stands where the child left it, and the tiles come in from just right of its
    // window.
    const qreal startX = _layout.tileStartX + _keep.rowOffset;
    for (int i = 0; i < _exNum; ++i) {
        stage::Node* tile = holder->addChild(layout::makeTile());
        tile->setY(_layout.tileTop);
        auto* thumb = layout::tileThumbHolder(*tile)->addChild(
            std::make_unique<stage::Bitmap>(_keep.loadedThumbPics[i], true));
        thumb->setScale(1 / THUMBNAIL_DETAIL);
        // The release goes to the tile pressed, however far it has slid from under the finger
        // since: a tap opens the tile that was under the finger at the press.
        connect(tile, &stage::Node::pressed, this,
            [this](const stage::PointerEvent& event) { _tilePress = event.stagePos; });
        connect(tile, &stage::Node::released, this, [this, i](const stage::PointerEvent& event) {
            const QPointF travel = event.stagePos - _tilePress;
            if (std::max(std::abs(travel.x()), std::abs(travel.y()))
                <= stage::DragGuard::DRAG_THRESHOLD)
                onClickSub(i);
        });
        _tiles.push_back(tile);
        _tweens.push_back(std::make_unique<stage::Tween>(
            tile, "x", startX, _layout.tileStep * i, TILE_SLIDE_MS, QEasingCurve::InOutBack));
    }
    showKeptCorners();
    for (auto& tween : _tweens)
        tween->start();
    _parts.scrolling->setScrollOffset(_keep.rowOffset);
}

void PagePicker::showKeptCorners()
{
    const stage::PictureStore& store = stage::PictureStore::instance();
    std::vector<bool> shown(_tiles.size(), false);
    // The list is newest first: the first entry of a page is its latest picture.
    for (const stage::KeptPictureEntry& entry : store.list()) {
        // By the page alone: each language names its own copy of the same page list.
        if (entry.damaged)
            continue;
        const int index = static_cast<int>(_imageBig.indexOf(entry.info.page));
        if (index < 0 || index >= static_cast<int>(_tiles.size()) || shown[index])
            continue;
        shown[index] = true;
        if (std::optional<stage::Image> thumbnail = store.thumbnail(entry.id))
            layout::showKeptCorner(*_tiles[index], *thumbnail);
    }
}

void PagePicker::onClickSub(int index)
{
    if (_tileGuard->isDragging() || _tileRowGuard->isDragging())
        return;
    if (index < 0 || index >= _exNum)
        return;
    const Page page {_imageBig[index], _imageIco[index], _infoImg[index], _infoParents[index]};
    stage::SoundService::instance().play(stage::Sound::PageOpened);
    _navigator.pageChosen(page, _parts.scrolling->scrollOffset());
}

void PagePicker::clickPlayAgain()
{
    _navigator.backToCarousel();
}

} // namespace shell
