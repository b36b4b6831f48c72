// The page picker and the colouring module: reading the page list, loading the thumbnails one
// after another, sliding the tiles in, handing a page to a fresh module instance and coming
// back.
#include "shell/Dispose.h"
#include "shell/Main.h"
#include "shell/ShellLayout.h"
#include "stage/controls/DragGuard.h"
#include "stage/controls/LookButton.h"
#include "stage/controls/PushButton.h"
#include "stage/controls/TouchScrollArea.h"
#include "stage/display/Bitmap.h"
#include "stage/text/TextBox.h"
#include "stage/time/Tween.h"

#include <cmath>

namespace shell {

namespace {

constexpr int TITLE_FADE_MS = 3000;
constexpr int TILE_SLIDE_MS = 2500;
constexpr int COVER_FADE_MS = 300;
// A tile shows its thumbnail at THUMBNAIL_SCALE of the artwork's size, and the shipped artwork
// is drawn large for that (1080 x 1260: 5 MB held, and as much again in each tile's copy for
// drawing). The picker keeps each thumbnail at this many pixels per unit shown, sharp on a
// phone's screen, instead of the whole artwork; a category of 20 pages would otherwise hold
// over 200 MB while its picker shows. The loader draws the artwork at that size at once.
constexpr qreal THUMBNAIL_DETAIL = 2;

stage::PushButton* button(stage::Node& pages, const char* name)
{
    return layout::find<stage::PushButton>(pages, QString::fromLatin1(name));
}

} // namespace

void Main::openCategory()
{
    if (_heading) {
        dispose(_heading);
        _heading = nullptr;
    }
    _settings->setVisible(false);
    _home->setVisible(false);
    _pages->setVisible(true);
    _pagesLoading->setVisible(true);
    for (const char* name : {"infoBox", "backSubBtn", "infoBtn", "share_mc", "whiteBG"})
        layout::findNamed(*_pages, QString::fromLatin1(name))->setVisible(false);
    button(*_pages, "backBtn")->onTap().connect([this] { clickPlayAgain(); });
    layout::setUpScrolling(*_pages);
    _rowOffset = 0; // a new category starts at its first page
    stage::Node* holder = layout::findNamed(*_pages, QStringLiteral("menuHolder"));
    _tileGuard = std::make_unique<stage::DragGuard>(holder);
    _tileRowGuard = std::make_unique<stage::DragGuard>(
        holder, stage::DragGuard::DRAG_THRESHOLD, stage::ScrollDirection::Horizontal);
    loadContent();
}

void Main::loadContent()
{
    loader().cancel(_pageListLoad);
    const auto failed = [this] { showErrorBox(Topic::Pages, [this] { loadContent(); }); };
    _pageListLoad = loader().loadText(
        _xmlName, this,
        [this, failed](const QString& text) {
            _pageListLoad = 0;
            std::optional<std::vector<Page>> pages = readPageList(text.toUtf8());
            if (!pages)
                return failed();
            _pageList = std::move(*pages);
            _exNum = static_cast<int>(_pageList.size());
            // Thumbnails held from an earlier visit of this category are not loaded again.
            if (static_cast<int>(_loadedThumbPics.size()) >= _exNum) {
                _pagesLoading->setVisible(false);
                buildPicker();
                return;
            }
            _n = static_cast<int>(_loadedThumbPics.size());
            requestThumbnail();
        },
        [this, failed](const stage::LoadError&) {
            _pageListLoad = 0;
            failed();
        });
}

void Main::requestThumbnail()
{
    // A thumbnail that cannot be read leaves its tile empty; the page can still be chosen.
    _thumbLoad = loader().loadImage(
        _pageList[_n].ico, this,
        [this](stage::Image image) {
            _thumbLoad = 0;
            thumbnailArrived(std::move(image));
        },
        [this](const stage::LoadError&) {
            _thumbLoad = 0;
            thumbnailArrived({});
        },
        layout::THUMBNAIL_SCALE * THUMBNAIL_DETAIL);
}

void Main::thumbnailArrived(stage::Image image)
{
    _pagesLoading->setVisible(false);
    _loadedThumbPics.push_back(std::move(image));
    if (_n >= _exNum - 1) {
        buildPicker();
        return;
    }
    ++_n;
    requestThumbnail();
}

void Main::buildPicker()
{
    auto* title = layout::find<stage::TextBox>(*_pages, QStringLiteral("titleTF"));
    auto* blurb = layout::find<stage::TextBox>(*_pages, QStringLiteral("blurbTF"));
    layout::setFittedLabel(*title, _titleText);
    layout::setFittedLabel(*blurb, _blurbText);
    removeTiles();
    for (stage::TextBox* field : {title, blurb}) {
        field->setAlpha(0);
        _tweens.push_back(std::make_unique<stage::Tween>(field, "alpha", 0, 1, TITLE_FADE_MS));
    }

    stage::Node* holder = layout::findNamed(*_pages, QStringLiteral("menuHolder"));
    // The row stands where the child left it, and the tiles come in from just right of its
    // window.
    const qreal startX = layout::TILE_START_X + _rowOffset;
    for (int i = 0; i < _exNum; ++i) {
        stage::Node* tile = holder->addChild(layout::makeTile());
        tile->setY(layout::TILE_Y);
        auto* thumb = layout::findNamed(*tile, QStringLiteral("thumb"))
                          ->addChild(std::make_unique<stage::Bitmap>(_loadedThumbPics[i], true));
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
            tile, "x", startX, layout::TILE_STEP * i, TILE_SLIDE_MS, QEasingCurve::InOutBack));
    }
    for (auto& tween : _tweens)
        tween->start();
    tileRow()->setScrollOffset(_rowOffset);
}

stage::TouchScrollArea* Main::tileRow() const
{
    return layout::find<stage::TouchScrollArea>(*_pages, QStringLiteral("scrolling"));
}

void Main::removeTiles()
{
    _tweens.clear();
    for (stage::Node* tile : _tiles)
        dispose(tile);
    _tiles.clear();
}

void Main::onClickSub(int index)
{
    if ((_tileGuard && _tileGuard->dragged()) || (_tileRowGuard && _tileRowGuard->dragged()))
        return;
    if (index < 0 || index >= _exNum)
        return;
    _xmlName2 = MODULE_NAME();
    _linkId = _pageList[index].idn;
    _linkInfo = _pageList[index].inf;
    _linkLanguage = _record.clickedLid;
    _infoParentsTXT = _pageList[index].parents;
    _rowOffset = tileRow()->scrollOffset();
    removeTiles();

    stage::Node* cover = layout::findNamed(*_pages, QStringLiteral("whiteBG"));
    cover->setVisible(true);
    _tweens.push_back(std::make_unique<stage::Tween>(cover, "alpha", 0.5, 1, COVER_FADE_MS));
    _tweens.back()->start();
    button(*_pages, "backBtn")->onTap().disconnect();
    _pagesLoading->setVisible(true);

    loader().cancel(_moduleLoad);
    _moduleLoad = loader().loadModule(
        _xmlName2, this,
        [this](std::unique_ptr<stage::Module> module) {
            _moduleLoad = 0;
            startModule(std::move(module));
        },
        // A module that cannot be loaded brings the child back to the pages.
        [this](const stage::LoadError&) {
            _moduleLoad = 0;
            backToPicker();
        });
}

void Main::startModule(std::unique_ptr<stage::Module> module)
{
    _pagesLoading->setVisible(false);
    if (!module)
        return backToPicker();
    stage::Node* holder = layout::findNamed(*_pages, QStringLiteral("moduleHolder"));
    _target = holder->addChild(std::move(module));
    _target->init(*this);
    for (const char* name : {"backSubBtn", "infoBtn", "share_mc"})
        layout::findNamed(*_pages, QString::fromLatin1(name))->setVisible(true);
    button(*_pages, "infoBtn")->onTap().connect([this] { infoClicked(); });
    button(*_pages, "share_mc")->onTap().connect([this] {
        _gate.ask([this] { shareBtnClicked(); });
    });
    button(*_pages, "backSubBtn")->onTap().connect([this] { BackToSubCat(); });
}

void Main::BackToSubCat()
{
    askBeforeLeaving([this] {
        if (_target) {
            // The next page gets a fresh instance.
            _target->takeFromParent();
            _target = nullptr;
        }
        backToPicker();
    });
}

void Main::backToPicker()
{
    for (const char* name : {"backSubBtn", "infoBtn", "share_mc"})
        layout::findNamed(*_pages, QString::fromLatin1(name))->setVisible(false);
    closeBox();
    for (const char* name : {"backSubBtn", "infoBtn", "share_mc"})
        button(*_pages, name)->onTap().disconnect();
    _pagesLoading->setVisible(true);
    button(*_pages, "backBtn")->onTap().connect([this] { clickPlayAgain(); });
    layout::findNamed(*_pages, QStringLiteral("whiteBG"))->setVisible(false);
    loadContent();
}

void Main::clickPlayAgain()
{
    // Loads still under way belong to this category and never land in the next picker.
    loader().cancel(_pageListLoad);
    loader().cancel(_thumbLoad);
    _pageListLoad = _thumbLoad = 0;
    dropErrorBoxes(Topic::Pages);
    _loadedThumbPics.clear();
    _loadImages = 0;
    _n = 0;
    removeTiles();
    button(*_pages, "backBtn")->onTap().disconnect();
    _pages->setVisible(false);
    _home->setVisible(true);
    showSettingsButton(true);
    createHeading(_record.clickedCategoryName);
    Parseimage();
}

void Main::shareBtnClicked()
{
    stage::DrawingSource* canvas = _target ? _target->canvas() : nullptr;
    if (!canvas)
        return;
    share({canvas->drawing(), QString::fromLatin1(PRODUCT_NAME), _record.clickedRateAndLink});
}

} // namespace shell
