// The category carousel: reading the category list, building the items and loading their
// pictures, placing them on the ring, turning it and opening a category.
#include "shell/Dispose.h"
#include "shell/Main.h"
#include "shell/ShellLayout.h"
#include "stage/display/Bitmap.h"

namespace shell {

void Main::startCarousel()
{
    // A list still loading may belong to the language chosen before; cancelling it keeps it from
    // replacing the new one.
    loader().cancel(listLoad_);
    const QString link = menuLangLink_;
    const auto failed = [this] { showErrorBox(Topic::Carousel, [this] { startCarousel(); }); };
    listLoad_ = loader().loadText(
        link, this,
        [this, failed](const QString& text) {
            // The id is cleared first because Parseimage goes through removeCarouselItems, which
            // cancels whatever listLoad_ still holds.
            listLoad_ = 0;
            categories_ = readCategoryList(text.toUtf8());
            if (!categories_)
                return failed();
            layout::setTagline(*home_, readTagline(text.toUtf8()));
            homeLoading_->setVisible(false);
            Parseimage();
        },
        [this, failed](const stage::LoadError&) {
            listLoad_ = 0;
            failed();
        });
}

// Builds from the categories already held, so coming back from the picker needs no new list. With
// an empty list no picture is requested, initializeCarousel is not reached and the ring stays
// empty.
void Main::Parseimage()
{
    removeCarouselItems();
    if (!categories_)
        return;
    images_num_ = static_cast<int>(categories_->size());
    for (int k = 0; k < images_num_; ++k) {
        // Items wait unseen above the background until every picture is there.
        stage::Node* item
            = home_->addChildAt(layout::makeCategoryItem((*categories_)[k].title), 1 + k);
        item->setVisible(false);
        itemNodes_.push_back(item);
    }
    // The slots must exist before the first request, since the callbacks write to slot k.
    pictureLoads_.assign(images_num_, 0);
    for (int k = 0; k < images_num_; ++k)
        requestPicture(k);
}

void Main::requestPicture(int k)
{
    pictureLoads_[k] = loader().loadImage((*categories_)[k].iurl, this,
        [this, k](stage::Image image) {
            pictureLoads_[k] = 0;
            imageLoaded(k, std::move(image));
        },
        [this, k](const stage::LoadError&) {
            pictureLoads_[k] = 0;
            // The arrival count stays short until the retry succeeds: with 6 categories and one
            // failure it stops at 5, and the items remain unseen.
            showErrorBox(Topic::Carousel, [this, k] { requestPicture(k); });
        });
}

void Main::imageLoaded(int k, stage::Image image)
{
    // Pictures may arrive in any order; the count, not the index, tells when the last one is in.
    ++loadImages_;
    stage::Node* holder = layout::findNamed(*itemNodes_[k], QStringLiteral("picture"));
    auto* picture = holder->addChild(std::make_unique<stage::Bitmap>(std::move(image), true));
    picture->setScale(layout::CATEGORY_PICTURE_SCALE);
    if (loadImages_ == images_num_) {
        homeLoading_->setVisible(false);
        initializeCarousel();
    }
}

void Main::initializeCarousel()
{
    ring_.reset(images_num_);
    for (int k = 0; k < images_num_; ++k) {
        stage::Node* item = itemNodes_[k];
        const RingPlace place = ring_.place(k);
        item->setPos(place.x, place.y);
        item->setScale(place.scale);
        item->setAlpha(1);
        item->setVisible(true);
        connect(item, &stage::Node::clicked, this,
            [this, k](const stage::PointerEvent&) { imageClicked(k); });
    }
    // A turn still running from before the placing would leave the ring between its rests.
    swipes_.stopAll();
    // This first tick also calls sortZ, which gives the items their initial drawing order.
    turn(+1);
}

void Main::turn(int direction)
{
    if (ring_.size() == 0)
        return;
    ring_.tick(direction);
    // The ring and itemNodes_ have the same length here: the ring is reset to images_num_ once the
    // items exist and to 0 when they go.
    for (int k = 0; k < ring_.size(); ++k) {
        const RingPlace place = ring_.place(k);
        itemNodes_[k]->setPos(place.x, place.y);
        itemNodes_[k]->setScale(place.scale);
    }
    sortZ();
}

void Main::sortZ()
{
    const std::vector<int> order = ring_.depthOrder();
    // Positions are filled from the back upwards, starting at 1 so that child 0 stays beneath the
    // items. An order of 2, 0, 1 puts item 2 at index 1, item 0 at 2 and item 1 at 3.
    for (int position = 0; position < static_cast<int>(order.size()); ++position)
        home_->setChildIndex(itemNodes_[order[position]], position + 1);
}

void Main::imageClicked(int k)
{
    // A tap while the ring is turning does not open a category.
    if (swipes_.swipeOn() || !categories_ || k >= static_cast<int>(categories_->size()))
        return;
    const Category& category = (*categories_)[k];
    xmlName_ = category.link;
    blurbText_ = category.blurb;
    titleText_ = category.title;
    removeCarouselItems();
    openCategory();
}

void Main::removeCarouselItems()
{
    // A list or pictures still on their way belong to the items that go now, never to the
    // next ones.
    loader().cancel(listLoad_);
    listLoad_ = 0;
    for (stage::LoadId id : pictureLoads_)
        loader().cancel(id);
    pictureLoads_.clear();
    // A picture's retry holds an item index, which would point into an emptied list once the items
    // are gone.
    dropErrorBoxes(Topic::Carousel);
    for (stage::Node* item : itemNodes_)
        dispose(item);
    itemNodes_.clear();
    // An empty ring makes turn return at once, so a swipe cannot reach the removed items.
    ring_.reset(0);
    images_num_ = 0;
    loadImages_ = 0;
}

} // namespace shell
