// The looks of My pictures, the child's kept pictures as a grid of tiles under a back button
// and the grown-up's bin, and of the picture button that opens it from the home screen and the
// page picker. The gallery screen builds its elements through these functions, keeps the handles
// and puts them where the layout value for the design area says.
#pragma once

#include "stage/display/Node.h"
#include "stage/pixels/Image.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <memory>

namespace stage {
class PushButton;
class TouchScrollArea;
} // namespace stage

namespace shell::layout {

struct GalleryLayout {
    QSizeF area;
    QPointF back; // galleryBack_btn
    QPointF bin; // galleryBin_btn
    QRectF window; // the scroll area's window
    int columns = 1;
    QPointF firstTile; // in the window, unscrolled
    qreal stepX = 0, stepY = 0;
    QRectF emptyFrame; // galleryEmpty, when nothing is kept
};
GalleryLayout galleryLayout(QSizeF designSize);
// Where tile `index` stands in the scrolled content.
QPointF galleryTilePos(const GalleryLayout& layout, int index);
// The content's height for `count` tiles.
qreal galleryContentHeight(const GalleryLayout& layout, int count);

struct GalleryParts {
    stage::Node* background;
    stage::TouchScrollArea* scrolling; // galleryScroll, around galleryHolder
    stage::PushButton* back; // galleryBack_btn
    stage::PushButton* bin; // galleryBin_btn
    stage::Node* emptyFrame; // galleryEmpty
};
// The gallery `gallery`: its background, the scroll area, the back button, the bin and the
// empty frame.
GalleryParts buildGalleryScreen(stage::Node& gallery);
void layOutGallery(const GalleryParts& parts, const GalleryLayout& layout);

// A tile `galleryTile`: a card, and nothing on it until it comes into view, so that hundreds of
// tiles are quick to make and to pass over when painting.
std::unique_ptr<stage::Node> makeGalleryTile();
// What a tile shows once in view: room for the child's picture, and its cross
// `galleryCross_btn` in the corner, which is returned.
stage::PushButton* addGalleryTileParts(stage::Node& tile);
// Takes those parts off again, picture and all.
void clearGalleryTile(stage::Node& tile);
// The tile's cross; null before the tile has come into view.
stage::PushButton* galleryTileCross(const stage::Node& tile);
// Puts the child's picture on the tile, fitted to it.
void showTilePicture(stage::Node& tile, const stage::Image& picture);
// Shows the broken-picture sign `galleryBroken` in place of the picture.
void showTileBroken(stage::Node& tile);

// The wordless picture button `gallery_btn` that opens My pictures, and where it stands on the
// home screen and on the page picker.
std::unique_ptr<stage::PushButton> makeGalleryButton();
QPointF homeGalleryButtonPos(QSizeF designSize);
QPointF pickerGalleryButtonPos(QSizeF designSize);

// The child's latest picture of a page `keptCorner`, in the top-right corner of its page tile.
void showKeptCorner(stage::Node& pageTile, const stage::Image& picture);

} // namespace shell::layout
