// The category carousel: reading the category list, building the items and loading their
// pictures, placing them on the ring, turning it and opening a category.
#include "shell/Dispose.h"
#include "shell/Main.h"
#include "shell/ShellLayout.h"
#include "stage/display/Bitmap.h"

namespace shell {

// Loads the category list named by _menuLangLink and hands it to Parseimage, which builds the
// items and asks for their pictures. A failed load and an unreadable list end in the same error
// box, whose retry runs this method again from the start.
void Main::startCarousel()
{
    loader().cancel(_listLoad);
    const QString link = _menuLangLink;
    const auto failed = [this] { showErrorBox(Topic::Carousel, [this] { startCarousel(); }); };
    _listLoad = loader().loadText(
        link, this,
        [this, failed](const QString& text) {
            _listLoad = 0;
            _categories = readCategoryList(text.toUtf8());
            if (!_categories)
                return failed();
            layout::setTagline(*_home, readTagline(text.toUtf8()));
            _homeLoading->setVisible(false);
            Parseimage();
        },
        [this, failed](const stage::LoadError&) {
            _listLoad = 0;
            failed();
        });
}

// Also runs when the child returns from the page picker, where it rebuilds the items from the
// _categories already held, without loading the list again.
void Main::Parseimage()
{
    removeCarouselItems();
    if (!_categories)
        return;
    images_num_ = static_cast<int>(_categories->size());
    for (int k = 0; k < images_num_; ++k) {
        // Items wait unseen above the background until every picture is there.
        stage::Node* item
            = _home->addChildAt(layout::makeCategoryItem((*_categories)[k].title), 1 + k);
        item->setVisible(false);
        _itemNodes.push_back(item);
    }
    // All the slots must exist before the first request, as requestPicture writes to
    // _pictureLoads[k]; 0 stands for no load under way.
    _pictureLoads.assign(images_num_, 0);
    for (int k = 0; k < images_num_; ++k)
        requestPicture(k);
}

// The index k means the same category in _categories, _itemNodes and _pictureLoads. A retry asks
// for this one picture again and leaves those already placed alone.
void Main::requestPicture(int k)
{
    _pictureLoads[k] = loader().loadImage((*_categories)[k].iurl, this,
        [this, k](stage::Image image) {
            _pictureLoads[k] = 0;
            imageLoaded(k, std::move(image));
        },
        [this, k](const stage::LoadError&) {
            _pictureLoads[k] = 0;
            showErrorBox(Topic::Carousel, [this, k] { requestPicture(k); });
        });
}

// Pictures may land in any order, so arrivals are counted: with three categories the third arrival
// starts the carousel, whichever k it has. One failed picture therefore holds the whole carousel
// back until its retry succeeds.
void Main::imageLoaded(int k, stage::Image image)
{
    ++_loadImages;
    stage::Node* holder = layout::findNamed(*_itemNodes[k], QStringLiteral("picture"));
    auto* picture = holder->addChild(std::make_unique<stage::Bitmap>(std::move(image), true));
    picture->setScale(layout::CATEGORY_PICTURE_SCALE);
    if (_loadImages == images_num_) {
        _homeLoading->setVisible(false);
        initializeCarousel();
    }
}

void Main::initializeCarousel()
{
    _ring.reset(images_num_);
    for (int k = 0; k < images_num_; ++k) {
        stage::Node* item = _itemNodes[k];
        const RingPlace place = _ring.place(k);
        item->setPos(place.x, place.y);
        item->setScale(place.scale);
        item->setAlpha(1);
        item->setVisible(true);
        connect(item, &stage::Node::clicked, this,
            [this, k](const stage::PointerEvent&) { imageClicked(k); });
    }
    // A turn still running from before the placing would leave the ring between its rests.
    _swipes.stopAll();
    // This first turn ends in sortZ, which gives the items their first depth order.
    turn(+1);
}

void Main::turn(int direction)
{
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

void Main::sortZ()
{
    // Child 0 stays the background, hence the + 1: an order of 2, 0, 1 puts item 2 at child 1,
    // item 0 at child 2 and item 1 at child 3.
    const std::vector<int> order = _ring.depthOrder();
    for (int position = 0; position < static_cast<int>(order.size()); ++position)
        _home->setChildIndex(_itemNodes[order[position]], position + 1);
}

void Main::imageClicked(int k)
{
    if (_swipes.swipeOn() || !_categories || k >= static_cast<int>(_categories->size()))
        return;
    // The reference stays valid through removeCarouselItems, which leaves _categories alone.
    const Category& category = (*_categories)[k];
    _xmlName = category.link;
    _blurbText = category.blurb;
    _titleText = category.title;
    removeCarouselItems();
    openCategory();
}

void Main::removeCarouselItems()
{
    // A list or pictures still on their way belong to the items that go now, never to the
    // next ones.
    loader().cancel(_listLoad);
    _listLoad = 0;
    for (stage::LoadId id : _pictureLoads)
        loader().cancel(id);
    _pictureLoads.clear();
    dropErrorBoxes(Topic::Carousel);
    for (stage::Node* item : _itemNodes)
        dispose(item);
    _itemNodes.clear();
    _ring.reset(0);
    images_num_ = 0;
    // The count must restart with the items: a leftover 2 would let the next set of three start
    // after its first picture.
    _loadImages = 0;
}

} // namespace shell
