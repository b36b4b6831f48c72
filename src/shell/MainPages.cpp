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
    if (heading_) {
        dispose(heading_);
        heading_ = nullptr;
    }
    settings_->setVisible(false);
    home_->setVisible(false);
    pages_->setVisible(true);
    pagesLoading_->setVisible(true);
    for (const char* name : {"infoBox", "backSubBtn", "infoBtn", "share_mc", "whiteBG"})
        layout::findNamed(*pages_, QString::fromLatin1(name))->setVisible(false);
    button(*pages_, "backBtn")->onTap().connect([this] { clickPlayAgain(); });
    layout::setUpScrolling(*pages_);
    rowOffset_ = 0; // a new category starts at its first page
    stage::Node* holder = layout::findNamed(*pages_, QStringLiteral("menuHolder"));
    tileGuard_ = std::make_unique<stage::DragGuard>(holder);
    tileRowGuard_ = std::make_unique<stage::DragGuard>(
        holder, stage::DragGuard::DRAG_THRESHOLD, stage::ScrollDirection::Horizontal);
    loadContent();
}

void Main::loadContent()
{
    loader().cancel(pageListLoad_);
    const auto failed = [this] { showErrorBox(Topic::Pages, [this] { loadContent(); }); };
    pageListLoad_ = loader().loadText(
        xmlName_, this,
        [this, failed](const QString& text) {
            pageListLoad_ = 0;
            std::optional<std::vector<Page>> pages = readPageList(text.toUtf8());
            if (!pages)
                return failed();
            pageList_ = std::move(*pages);
            exNum_ = static_cast<int>(pageList_.size());
            // Thumbnails held from an earlier visit of this category are not loaded again.
            if (static_cast<int>(loadedThumbPics_.size()) >= exNum_) {
                pagesLoading_->setVisible(false);
                buildPicker();
                return;
            }
            n_ = static_cast<int>(loadedThumbPics_.size());
            requestThumbnail();
        },
        [this, failed](const stage::LoadError&) {
            pageListLoad_ = 0;
            failed();
        });
}

void Main::requestThumbnail()
{
    // A thumbnail that cannot be read leaves its tile empty; the page can still be chosen.
    thumbLoad_ = loader().loadImage(
        pageList_[n_].ico, this,
        [this](stage::Image image) {
            thumbLoad_ = 0;
            thumbnailArrived(std::move(image));
        },
        [this](const stage::LoadError&) {
            thumbLoad_ = 0;
            thumbnailArrived({});
        },
        layout::THUMBNAIL_SCALE * THUMBNAIL_DETAIL);
}

void Main::thumbnailArrived(stage::Image image)
{
    pagesLoading_->setVisible(false);
    loadedThumbPics_.push_back(std::move(image));
    if (n_ >= exNum_ - 1) {
        buildPicker();
        return;
    }
    ++n_;
    requestThumbnail();
}

void Main::buildPicker()
{
    auto* title = layout::find<stage::TextBox>(*pages_, QStringLiteral("titleTF"));
    auto* blurb = layout::find<stage::TextBox>(*pages_, QStringLiteral("blurbTF"));
    layout::setFittedLabel(*title, titleText_);
    layout::setFittedLabel(*blurb, blurbText_);
    removeTiles();
    for (stage::TextBox* field : {title, blurb}) {
        field->setAlpha(0);
        tweens_.push_back(std::make_unique<stage::Tween>(field, "alpha", 0, 1, TITLE_FADE_MS));
    }

    stage::Node* holder = layout::findNamed(*pages_, QStringLiteral("menuHolder"));
    // The row stands where the child left it, and the tiles come in from just right of its
    // window.
    const qreal startX = layout::TILE_START_X + rowOffset_;
    for (int i = 0; i < exNum_; ++i) {
        stage::Node* tile = holder->addChild(layout::makeTile());
        tile->setY(layout::TILE_Y);
        auto* thumb = layout::findNamed(*tile, QStringLiteral("thumb"))
                          ->addChild(std::make_unique<stage::Bitmap>(loadedThumbPics_[i], true));
        thumb->setScale(1 / THUMBNAIL_DETAIL);
        // The release goes to the tile pressed, however far it has slid from under the finger
        // since: a tap opens the tile that was under the finger at the press.
        connect(tile, &stage::Node::pressed, this,
            [this](const stage::PointerEvent& event) { tilePress_ = event.stagePos; });
        connect(tile, &stage::Node::released, this, [this, i](const stage::PointerEvent& event) {
            const QPointF travel = event.stagePos - tilePress_;
            if (std::max(std::abs(travel.x()), std::abs(travel.y()))
                <= stage::DragGuard::DRAG_THRESHOLD)
                onClickSub(i);
        });
        tiles_.push_back(tile);
        tweens_.push_back(std::make_unique<stage::Tween>(
            tile, "x", startX, layout::TILE_STEP * i, TILE_SLIDE_MS, QEasingCurve::InOutBack));
    }
    for (auto& tween : tweens_)
        tween->start();
    tileRow()->setScrollOffset(rowOffset_);
}

stage::TouchScrollArea* Main::tileRow() const
{
    return layout::find<stage::TouchScrollArea>(*pages_, QStringLiteral("scrolling"));
}

void Main::removeTiles()
{
    tweens_.clear();
    for (stage::Node* tile : tiles_)
        dispose(tile);
    tiles_.clear();
}

void Main::onClickSub(int index)
{
    if ((tileGuard_ && tileGuard_->dragged()) || (tileRowGuard_ && tileRowGuard_->dragged()))
        return;
    if (index < 0 || index >= exNum_)
        return;
    xmlName2_ = MODULE_NAME();
    linkId_ = pageList_[index].idn;
    linkInfo_ = pageList_[index].inf;
    linkLanguage_ = record_.clickedLid;
    infoParentsTXT_ = pageList_[index].parents;
    rowOffset_ = tileRow()->scrollOffset();
    removeTiles();

    stage::Node* cover = layout::findNamed(*pages_, QStringLiteral("whiteBG"));
    cover->setVisible(true);
    tweens_.push_back(std::make_unique<stage::Tween>(cover, "alpha", 0.5, 1, COVER_FADE_MS));
    tweens_.back()->start();
    button(*pages_, "backBtn")->onTap().disconnect();
    pagesLoading_->setVisible(true);

    loader().cancel(moduleLoad_);
    moduleLoad_ = loader().loadModule(
        xmlName2_, this,
        [this](std::unique_ptr<stage::Module> module) {
            moduleLoad_ = 0;
            startModule(std::move(module));
        },
        // A module that cannot be loaded brings the child back to the pages.
        [this](const stage::LoadError&) {
            moduleLoad_ = 0;
            backToPicker();
        });
}

void Main::startModule(std::unique_ptr<stage::Module> module)
{
    pagesLoading_->setVisible(false);
    if (!module)
        return backToPicker();
    stage::Node* holder = layout::findNamed(*pages_, QStringLiteral("moduleHolder"));
    target_ = holder->addChild(std::move(module));
    target_->init(*this);
    for (const char* name : {"backSubBtn", "infoBtn", "share_mc"})
        layout::findNamed(*pages_, QString::fromLatin1(name))->setVisible(true);
    button(*pages_, "infoBtn")->onTap().connect([this] { infoClicked(); });
    button(*pages_, "share_mc")->onTap().connect([this] {
        gate_.ask([this] { shareBtnClicked(); });
    });
    button(*pages_, "backSubBtn")->onTap().connect([this] { BackToSubCat(); });
}

void Main::BackToSubCat()
{
    askBeforeLeaving([this] {
        if (target_) {
            // The next page gets a fresh instance.
            target_->takeFromParent();
            target_ = nullptr;
        }
        backToPicker();
    });
}

void Main::backToPicker()
{
    for (const char* name : {"backSubBtn", "infoBtn", "share_mc"})
        layout::findNamed(*pages_, QString::fromLatin1(name))->setVisible(false);
    closeBox();
    for (const char* name : {"backSubBtn", "infoBtn", "share_mc"})
        button(*pages_, name)->onTap().disconnect();
    pagesLoading_->setVisible(true);
    button(*pages_, "backBtn")->onTap().connect([this] { clickPlayAgain(); });
    layout::findNamed(*pages_, QStringLiteral("whiteBG"))->setVisible(false);
    loadContent();
}

void Main::clickPlayAgain()
{
    // Loads still under way belong to this category and never land in the next picker.
    loader().cancel(pageListLoad_);
    loader().cancel(thumbLoad_);
    pageListLoad_ = thumbLoad_ = 0;
    dropErrorBoxes(Topic::Pages);
    loadedThumbPics_.clear();
    loadImages_ = 0;
    n_ = 0;
    removeTiles();
    button(*pages_, "backBtn")->onTap().disconnect();
    pages_->setVisible(false);
    home_->setVisible(true);
    showSettingsButton(true);
    createHeading(record_.clickedCategoryName);
    Parseimage();
}

void Main::shareBtnClicked()
{
    stage::DrawingSource* canvas = target_ ? target_->canvas() : nullptr;
    if (!canvas)
        return;
    share({canvas->drawing(), QString::fromLatin1(PRODUCT_NAME), record_.clickedRateAndLink});
}

} // namespace shell
