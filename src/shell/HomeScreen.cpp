/*
 * Runs the home screen of the record's language. A fresh screen goes from startCarousel() through
 * LoadXML(), Parseimage(), requestPicture() and imageLoaded() to initializeCarousel(), which shows
 * the items once the last picture has arrived; a list already in `_held` enters at Parseimage().
 * From then on swipes reach turn() through `_swipes`, and each tick moves the items and sorts
 * their depth. `_itemNodes`, `_pictureLoads`, `_ring` and the two counters describe one set of
 * items, so they are filled and emptied together, the latter in removeCarouselItems().
 */
#include "shell/HomeScreen.h"

#include "shell/Dispose.h"
#include "shell/GalleryLayout.h"
#include "shell/Navigator.h"
#include "shell/ParentalGate.h"
#include "shell/ParentsLayout.h"
#include "shell/SettingsList.h"
#include "shell/StoreLinks.h"
#include "shell/TextPanel.h"
#include "stage/controls/LookButton.h"
#include "stage/controls/PushButton.h"
#include "stage/display/Bitmap.h"
#include "stage/display/Stage.h"
#include "stage/platform/LinkOpener.h"
#include "stage/platform/SoundService.h"
#include "stage/text/TextBox.h"

namespace shell {

// `_held` is a reference to the caller's storage, so a list read by this screen outlasts it.
// `_parts` is declared before the heading and the buttons, so those are added as children after
// the parts.
HomeScreen::HomeScreen(Navigator& navigator, std::optional<CategoryList>& held)
    : _navigator(navigator)
    , _held(held)
    , _parts(layout::buildHomeScreen(*this))
    , _heading(addChild(layout::makeHeading()))
    , _galleryButton(addChild(layout::makeGalleryButton()))
    , _swipes([this](int direction) { turn(direction); })
    , _parentsButton(addChild(layout::makeParentsButton()))
{
    setObjectName(QStringLiteral("home"));
    _galleryButton->onTap().connect([this] { _navigator.galleryChosen(); });
    applyRecord();
    showSettingsButton(true);
    _parentsButton->onTap().connect([this] { _navigator.parentsClicked(); });
    if (_held) {
        _parts.loading->setVisible(false);
        layout::setTagline(_parts, layout::homeLayout(designSize()), _held->tagline);
        Parseimage();
    } else {
        startCarousel();
    }
}

HomeScreen::~HomeScreen()
{
    // The load callbacks capture `this`, so loads still under way are cancelled before the members
    // go.
    removeCarouselItems();
}

void HomeScreen::stageChanged(stage::Stage* stage)
{
    Screen::stageChanged(stage);
    // Without a stage there is nothing to connect to.
    if (!stage)
        return;
    // A swipe anywhere turns the ring; on a desktop the arrow keys do too.
    connect(stage, &stage::Node::swiped, this,
        [this](const stage::SwipeEvent& event) { onSwipe(event.direction); });
    connect(stage, &stage::Node::keyPressed, this, [this](const stage::KeyEvent& event) {
        if (event.key == Qt::Key_Left)
            onSwipe(-1);
        else if (event.key == Qt::Key_Right)
            onSwipe(+1);
    });
}

void HomeScreen::layOut(QSizeF designSize)
{
    const layout::HomeLayout home = layout::homeLayout(designSize);
    // Places only what buildHomeScreen() made; the heading and the two buttons added in the
    // constructor are placed below.
    layout::layOutHome(_parts, home);
    _heading->setPos(home.heading.x(), home.heading.y());
    const QPointF parents = layout::parentsButtonPos(designSize);
    _parentsButton->setPos(parents.x(), parents.y());
    const QPointF galleryAt = layout::homeGalleryButtonPos(designSize);
    _galleryButton->setPos(galleryAt.x(), galleryAt.y());
}

// The label and button indexes follow the table in buildHomeScreen(): 0 terms, 1 about, 2 rate, 3
// rate the app. The names mislead: button 1 shares the app, and button 2 (`rate_BTN`) carries the
// privacy title and opens the privacy text through openRate().
void HomeScreen::applyRecord()
{
    const LanguageRecord& record = _navigator.record();
    setHeading(record.clickedCategoryName);
    layout::setFittedLabel(*_parts.menuLabels[1], record.clickedAboutName);
    layout::setFittedLabel(*_parts.menuLabels[0], record.clickedTosName);
    layout::setFittedLabel(*_parts.menuLabels[2], record.clickedPrivacyName);
    // A language without a rate label leaves this one as it was built.
    if (const std::optional<QString> rate = rateLabel(record.clickedLid))
        layout::setFittedLabel(*_parts.menuLabels[3], *rate);
    _parts.menuButtons[0]->onTap().connect([this] { openTOS(); });
    // Sharing and the store lead out of the app: a grown-up's check comes first.
    _parts.menuButtons[1]->onTap().connect(
        [this] { _navigator.gate().ask([this] { shareMainClicked(); }); });
    _parts.menuButtons[2]->onTap().connect([this] { openRate(); });
    _parts.menuButtons[3]->onTap().connect(
        [this] { _navigator.gate().ask([this] { onRateApp(); }); });
}

void HomeScreen::setHeading(const QString& text)
{
    layout::headingField(*_heading)->setText(text);
}

void HomeScreen::showSettingsButton(bool opensSettings)
{
    _parts.settings->setVisible(true);
    // The looks count from 1 in the order buildHomeScreen() adds them: 1 is the globe, 2 the
    // cross.
    _parts.settings->setLook(opensSettings ? 1 : 2);
    if (opensSettings)
        _parts.settings->onTap().connect([this] { settingsClicked(); });
    else
        _parts.settings->onTap().connect([this] { settingsXClicked(); });
}

// --- The carousel -----------------------------------------------------------------------------

void HomeScreen::startCarousel()
{
    stage::Loader& loader = stage::Loader::instance();
    // A repeated start, such as a retry, drops the earlier request, so that one list at most is
    // awaited.
    loader.cancel(_listLoad);
    const QString link = menuLangLink(_navigator.record().clickedLid);
    _listLoad = loader.loadText(
        link, this,
        [this](const QString& text) {
            // Zero means no list is awaited. It is set before LoadXML(), which leads to
            // removeCarouselItems() and its cancel of `_listLoad`.
            _listLoad = 0;
            LoadXML(text);
        },
        [this](const stage::LoadError&) {
            _listLoad = 0;
            _navigator.showErrorBox(*this, [this] { startCarousel(); });
        });
}

void HomeScreen::LoadXML(const QString& text)
{
    std::optional<std::vector<Category>> categories = readCategoryList(text.toUtf8());
    // An unreadable list leaves `_held` untouched and offers the whole load again. A readable but
    // empty one goes on: no picture is requested and the ring stays at size 0.
    if (!categories)
        return _navigator.showErrorBox(*this, [this] { startCarousel(); });
    _held = CategoryList {std::move(*categories), readTagline(text.toUtf8())};
    layout::setTagline(_parts, layout::homeLayout(designSize()), _held->tagline);
    _parts.loading->setVisible(false);
    Parseimage();
}

void HomeScreen::Parseimage()
{
    removeCarouselItems();
    if (!_held)
        return;
    _images_num = static_cast<int>(_held->categories.size());
    for (int k = 0; k < _images_num; ++k) {
        // Items wait unseen until every picture is there.
        stage::Node* item
            = _parts.carousel->addChild(layout::makeCategoryItem(_held->categories[k].title));
        item->setVisible(false);
        _itemNodes.push_back(item);
    }
    // All items and load slots exist before the first request, because the answers index both by
    // `k`, in whatever order they arrive.
    _pictureLoads.assign(_images_num, 0);
    for (int k = 0; k < _images_num; ++k)
        requestPicture(k);
}

void HomeScreen::requestPicture(int k)
{
    _pictureLoads[k] = stage::Loader::instance().loadImage(
        _held->categories[k].iurl, this,
        [this, k](stage::Image image) {
            _pictureLoads[k] = 0;
            imageLoaded(k, std::move(image));
        },
        [this, k](const stage::LoadError&) {
            _pictureLoads[k] = 0;
            _navigator.showErrorBox(*this, [this, k] {
                // The retry can be chosen after removeCarouselItems() has emptied the slots; `k`
                // is then out of range and nothing is requested.
                if (k < static_cast<int>(_pictureLoads.size()))
                    requestPicture(k);
            });
        });
}

void HomeScreen::imageLoaded(int k, stage::Image image)
{
    ++_loadImages;
    auto* picture = layout::categoryPictureHolder(*_itemNodes[k])
                        ->addChild(std::make_unique<stage::Bitmap>(std::move(image), true));
    picture->setScale(layout::CATEGORY_PICTURE_SCALE);
    // With 6 categories the sixth arrival, whichever item it is for, starts the ring. A failed
    // picture isn't counted, so the items stay hidden until its retry succeeds.
    if (_loadImages == _images_num) {
        _parts.loading->setVisible(false);
        initializeCarousel();
    }
}

void HomeScreen::initializeCarousel()
{
    _ring.reset(_images_num);
    for (int k = 0; k < _images_num; ++k) {
        stage::Node* item = _itemNodes[k];
        const RingPlace place = _ring.place(k);
        item->setPos(place.x, place.y);
        item->setScale(place.scale);
        item->setAlpha(1);
        item->setVisible(true);
        // Connected on every call, so this must run once for each set of items; a second run would
        // make one click count twice.
        connect(item, &stage::Node::clicked, this,
            [this, k](const stage::PointerEvent&) { imageClicked(k); });
    }
    // A turn still running from before the placing would leave the ring between its rests.
    _swipes.stopAll();
    // The loop above sets no depth order; this first tick does, through sortZ().
    rotateCarousel();
}

void HomeScreen::onSwipe(int direction)
{
    // Under a panel, the gate or anything else over the screen, the ring waits.
    if (_panel || isCovered() || _navigator.gate().isOpen())
        return;
    stage::SoundService::instance().play(stage::Sound::CarouselTurn);
    // `_swipes` carries out the turn by calling turn() through the function given in the
    // constructor.
    _swipes.swipe(direction);
}

void HomeScreen::rotateCarousel()
{
    turn(+1);
}

void HomeScreen::rotateCarousel2()
{
    turn(-1);
}

void HomeScreen::turn(int direction)
{
    // The size is 0 until initializeCarousel() and again after removeCarouselItems(), so
    // `_itemNodes` is indexed only while it matches the ring.
    if (_ring.size() == 0)
        return;
    _ring.tick(direction);
    for (int k = 0; k < _ring.size(); ++k) {
        const RingPlace place = _ring.place(k);
        _itemNodes[k]->setPos(place.x, place.y);
        _itemNodes[k]->setScale(place.scale);
    }
    sortZ();
}

void HomeScreen::sortZ()
{
    // `order` lists item indexes by child position: {2, 0, 1} puts item 2 at position 0, item 0 at
    // 1 and item 1 at 2. Filling positions upwards leaves those already set undisturbed.
    const std::vector<int> order = _ring.depthOrder();
    for (int position = 0; position < static_cast<int>(order.size()); ++position)
        _parts.carousel->setChildIndex(_itemNodes[order[position]], position);
}

void HomeScreen::imageClicked(int k)
{
    if (_swipes.swipeOn() || !_held || k >= static_cast<int>(_held->categories.size()))
        return;
    // Stays the last statement, since Main drops this screen when a category is chosen.
    _navigator.categoryChosen(_held->categories[k]);
}

void HomeScreen::removeCarouselItems()
{
    // A list or pictures still on their way belong to the items that go now, never to the
    // next ones.
    stage::Loader& loader = stage::Loader::instance();
    loader.cancel(_listLoad);
    _listLoad = 0;
    for (stage::LoadId id : _pictureLoads)
        loader.cancel(id);
    _pictureLoads.clear();
    for (stage::Node* item : _itemNodes)
        dispose(item);
    _itemNodes.clear();
    _swipes.stopAll();
    // An empty ring makes turn() return before it touches the cleared `_itemNodes`.
    _ring.reset(0);
    _images_num = 0;
    // Left at 5, the next five pictures would count from 6 to 10 and never equal `_images_num`.
    _loadImages = 0;
}

// --- The settings list and the bottom menu ---------------------------------------------------

void HomeScreen::settingsClicked()
{
    setHeading(_navigator.record().clickedsettingsLanguage);
    // Also cancels a list still loading, so the carousel can't appear behind the settings list.
    removeCarouselItems();
    showSettingsButton(false);
    _settingsList = addChild(std::make_unique<SettingsList>(_navigator));
    _navigator.settingsShown(true);
}

void HomeScreen::settingsXClicked()
{
    setHeading(_navigator.record().clickedCategoryName);
    dispose(_settingsList);
    _settingsList = nullptr;
    showSettingsButton(true);
    _navigator.settingsShown(false);
    // Reads the list again even when `_held` has one, since the items were removed on opening.
    startCarousel();
}

void HomeScreen::openTOS()
{
    openPanel(_navigator.record().clickedTosName, _navigator.record().clickedTosTXT);
}

void HomeScreen::openRate()
{
    openPanel(_navigator.record().clickedPrivacyName, _navigator.record().clickedPrivacyTXT);
}

void HomeScreen::openPanel(const QString& title, const QString& text)
{
    // One panel at a time: a second tap on either button changes nothing.
    if (_panel)
        return;
    _panel = addChild(std::make_unique<TextPanel>(title, text, [this] { closeAboutTOS(); }));
    // The stage's dismissal and the panel's own callback both end in closeAboutTOS(), which does
    // nothing once `_panel` is null.
    if (stage::Stage* onStage = stage())
        onStage->addDismissable(_panel, [this] { closeAboutTOS(); });
}

void HomeScreen::closeAboutTOS()
{
    if (!_panel)
        return;
    // Taken off the stage's list before disposal, so that the stage isn't left with an entry for a
    // panel that is gone.
    if (stage::Stage* onStage = stage())
        onStage->removeDismissable(_panel);
    dispose(_panel.data());
    // Cleared at once, so that onSwipe() and openPanel() see the panel as closed without depending
    // on when the node is destroyed.
    _panel = nullptr;
}

void HomeScreen::shareMainClicked()
{
    _navigator.share({QString::fromLatin1(PRODUCT_NAME), _navigator.record().clickedRateAndLink});
}

void HomeScreen::onRateApp()
{
    // Only the store's own links, built from the package id, are ever opened.
    const std::optional<QString> id = storePackageId(_navigator.record().clickedRateAndLink);
    if (!id)
        return;
    stage::LinkOpener& links = stage::LinkOpener::instance();
    // The web page is the fallback for when the market link can't be opened.
    if (!links.open(marketLink(*id)))
        links.open(storeWebPage(*id));
}

} // namespace shell
