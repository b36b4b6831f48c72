// The looks of My pictures: a sky-blue strip with the back button and the bin over a grid of
// cards, each card the child's picture as it was saved.
#include "shell/GalleryLayout.h"

#include "shell/LayoutParts.h"
#include "shell/ShellLayout.h"
#include "stage/controls/SvgIcon.h"
#include "stage/controls/TouchScrollArea.h"
#include "stage/display/Bitmap.h"
#include "stage/display/DesignArea.h"
#include "stage/display/Stage.h"

#include <algorithm>
#include <cmath>

namespace shell::layout {

namespace {

constexpr QSizeF TILE {208, 240};
constexpr qreal TILE_GAP = 24;
// The buttons start 24 down and are 96 high, so they end at 120 and leave 30 units of strip below
// them.
constexpr qreal STRIP_HEIGHT = 150;
constexpr qreal BUTTON = 96;
constexpr qreal CROSS = 72;
// The picture's room on its card.
constexpr QRectF PICTURE {10, 10, 188, 220};
constexpr QSizeF CORNER {84, 84};
constexpr QSizeF PAGE_TILE {206, 244}; // the page picker's tile card
constexpr qreal EMPTY_FRAME_WIDTH = 420;

stage::Node* namedHolder(stage::Node& parent, const QString& name)
{
    stage::Node* holder = parent.make<stage::Node>();
    holder->setObjectName(name);
    holder->setMouseEnabled(false);
    return holder;
}

// Scales `image` to fit `room`, centred in it.
std::unique_ptr<stage::Bitmap> fittedBitmap(const stage::Image& image, const QRectF& room)
{
    auto bitmap = std::make_unique<stage::Bitmap>(image, true);
    bitmap->setMouseEnabled(false);
    if (image.width() <= 0 || image.height() <= 0)
        return bitmap;
    // The smaller ratio lets the whole image fit: 400 by 300 in PICTURE takes 0.47 rather than
    // 0.73 and is drawn 188 by 141 at (10, 49.5). Images smaller than the room are enlarged. An
    // empty image has already returned above, before these divisions.
    const qreal scale = std::min(room.width() / image.width(), room.height() / image.height());
    bitmap->setScale(scale);
    bitmap->setPos(room.x() + (room.width() - image.width() * scale) / 2,
        room.y() + (room.height() - image.height() * scale) / 2);
    return bitmap;
}

void replaceContent(stage::Node& holder, std::unique_ptr<stage::Node> content)
{
    // The holder itself stays, so that a later call still finds it by name, and the broken sign
    // replaces a picture instead of lying over it.
    while (holder.numChildren() > 0)
        holder.removeChildAt(0);
    holder.addChild(std::move(content));
}

} // namespace

GalleryLayout galleryLayout(QSizeF designSize)
{
    GalleryLayout l;
    // A tall area is laid out at the fixed portrait size whatever its own measures; a wide one
    // keeps its own.
    l.area = stage::isLandscape(designSize) ? designSize : stage::PORTRAIT_DESIGN_SIZE;
    const qreal width = l.area.width();
    l.back = {24, 24};
    l.bin = {width - BUTTON - 24, 24};
    l.window = QRectF(0, STRIP_HEIGHT, width, l.area.height() - STRIP_HEIGHT);
    l.stepX = TILE.width() + TILE_GAP;
    l.stepY = TILE.height() + TILE_GAP;
    // A width of 1200 gives (1200 - 24) / 232 = 5.07, so 5 columns; their row is 5 * 232 - 24 =
    // 1136 wide and starts at 32. The max keeps one column in a very narrow area, since
    // galleryTilePos divides by this number.
    l.columns = std::max(1, static_cast<int>((width - TILE_GAP) / l.stepX));
    const qreal rowWidth = l.columns * l.stepX - TILE_GAP;
    l.firstTile = {(width - rowWidth) / 2, TILE_GAP};
    const qreal frameHeight = EMPTY_FRAME_WIDTH * 0.8;
    l.emptyFrame = QRectF((width - EMPTY_FRAME_WIDTH) / 2,
        STRIP_HEIGHT + (l.window.height() - frameHeight) / 2, EMPTY_FRAME_WIDTH, frameHeight);
    return l;
}

// With 5 columns and the first tile at (32, 24), index 7 is row 1, column 2 and stands at (496,
// 288).
QPointF galleryTilePos(const GalleryLayout& layout, int index)
{
    const int row = index / layout.columns;
    const int column = index % layout.columns;
    return layout.firstTile + QPointF(column * layout.stepX, row * layout.stepY);
}

qreal galleryContentHeight(const GalleryLayout& layout, int count)
{
    // Rounds up to whole rows: 11 tiles in 5 columns need 3 rows, which makes 24 + 3 * 264 = 816.
    // The last step includes its gap, so 24 units stay free under the last row.
    const int rows = (count + layout.columns - 1) / layout.columns;
    return layout.firstTile.y() + rows * layout.stepY;
}

GalleryParts buildGalleryScreen(stage::Node& gallery)
{
    GalleryParts parts {};
    parts.background = gallery.make<stage::Node>();
    parts.background->setObjectName(QStringLiteral("background"));

    auto scrolling = std::make_unique<stage::TouchScrollArea>();
    scrolling->setObjectName(QStringLiteral("galleryScroll"));
    scrolling->content()->setObjectName(QStringLiteral("galleryHolder"));
    parts.scrolling = gallery.addChild(std::move(scrolling));

    parts.emptyFrame = namedHolder(gallery, QStringLiteral("galleryEmpty"));
    parts.back = gallery.addChild(
        makeIconButton(QStringLiteral("galleryBack_btn"), backIcon(), 0x3FA9F5, BUTTON));
    parts.bin = gallery.addChild(makeIconButton(
        QStringLiteral("galleryBin_btn"), shellIcon(QStringLiteral("bin")), BERRY, BUTTON));
    // Gives the parts a first place; the gallery's layOut places them again for the size it is
    // given. The background must already be in the gallery here, because layOutGallery asks for
    // its parent.
    layOutGallery(parts, galleryLayout(stage::PORTRAIT_DESIGN_SIZE));
    return parts;
}

void layOutGallery(const GalleryParts& parts, const GalleryLayout& layout)
{
    stage::Graphics& g = parts.background->graphics();
    g.clear();
    g.beginFill(CREAM);
    g.drawRect(0, 0, layout.area.width(), layout.area.height());
    g.endFill();
    g.beginFill(SKY);
    g.drawRect(0, 0, layout.area.width(), STRIP_HEIGHT);
    g.endFill();
    // The same two colours, with the same edge at STRIP_HEIGHT, as the rectangles above; change
    // them together.
    stage::Stage::setBackdrop(*parts.background->parentNode(), {{0, SKY}, {STRIP_HEIGHT, CREAM}});

    parts.scrolling->setWindow(layout.window);
    parts.back->setPos(layout.back.x(), layout.back.y());
    parts.bin->setPos(layout.bin.x(), layout.bin.y());

    // An empty frame on the wall: the place where the child's pictures will hang.
    const QRectF frame = layout.emptyFrame;
    // Drawn in the gallery's coordinates, since the holder is left at its origin. The border is 28
    // wide: a frame of 420 by 336 leaves 364 by 280 inside.
    stage::Graphics& f = parts.emptyFrame->graphics();
    f.clear();
    f.beginFill(SUN);
    f.drawRoundRect(frame.x(), frame.y(), frame.width(), frame.height(), 24);
    f.endFill();
    f.beginFill(0xFFFFFF);
    f.drawRoundRect(frame.x() + 28, frame.y() + 28, frame.width() - 56, frame.height() - 56, 10);
    f.endFill();
}

namespace {

// Every tile's card, shaped once: My pictures makes hundreds of them when it opens.
const stage::Graphics& tileCard()
{
    // Built at the first call, then copied into each tile by makeGalleryTile. The shadow reaches 6
    // units past the card at the right and 10 below, within the gap of 24.
    static const stage::Graphics card = [] {
        stage::Graphics g;
        g.beginFill(0x000000, 0.12);
        g.drawRoundRect(6, 10, TILE.width(), TILE.height(), 26);
        g.endFill();
        g.beginFill(0xFFFFFF);
        g.drawRoundRect(0, 0, TILE.width(), TILE.height(), 26);
        g.endFill();
        return g;
    }();
    return card;
}

} // namespace

std::unique_ptr<stage::Node> makeGalleryTile()
{
    auto tile = std::make_unique<stage::Node>();
    tile->setObjectName(QStringLiteral("galleryTile"));
    tile->setButtonMode(true);
    tile->graphics() = tileCard();
    return tile;
}

stage::PushButton* addGalleryTileParts(stage::Node& tile)
{
    namedHolder(tile, QStringLiteral("picture"));
    stage::PushButton* cross = tile.addChild(
        makeIconButton(QStringLiteral("galleryCross_btn"), closeIcon(), BERRY, CROSS));
    // 208 - 72 + 8 = 144, so the cross hangs over the card by 8 units at the right and at the top,
    // inside the gap to its neighbours.
    cross->setPos(TILE.width() - CROSS + 8, -8);
    return cross;
}

void clearGalleryTile(stage::Node& tile)
{
    // The card stays, being drawn on the tile itself. galleryTileCross returns null again until
    // addGalleryTileParts is called, which must happen before showTilePicture or showTileBroken,
    // as both use the picture holder unchecked.
    tile.removeChildren();
}

stage::PushButton* galleryTileCross(const stage::Node& tile)
{
    return find<stage::PushButton>(tile, QStringLiteral("galleryCross_btn"));
}

void showTilePicture(stage::Node& tile, const stage::Image& picture)
{
    replaceContent(*findNamed(tile, QStringLiteral("picture")), fittedBitmap(picture, PICTURE));
}

void showTileBroken(stage::Node& tile)
{
    auto sign = std::make_unique<stage::Node>();
    sign->setObjectName(QStringLiteral("galleryBroken"));
    sign->setMouseEnabled(false);
    stage::Graphics& g = sign->graphics();
    g.beginFill(0xB8B4C8);
    g.drawRoundRect(PICTURE.x(), PICTURE.y(), PICTURE.width(), PICTURE.height(), 18);
    g.endFill();
    auto icon = stage::SvgIcon::fromData(shellIcon(QStringLiteral("broken")), QSizeF(110, 110));
    icon->setPos(PICTURE.center().x() - 55, PICTURE.center().y() - 55);
    sign->addChild(std::move(icon));
    replaceContent(*findNamed(tile, QStringLiteral("picture")), std::move(sign));
}

std::unique_ptr<stage::PushButton> makeGalleryButton()
{
    return makeIconButton(
        QStringLiteral("gallery_btn"), shellIcon(QStringLiteral("gallery")), SUN, BUTTON);
}

QPointF homeGalleryButtonPos(QSizeF designSize)
{
    // Beside the settings button, at the top right.
    return stage::isLandscape(designSize) ? QPointF(designSize.width() - 234, 30)
                                          : QPointF(492, 30);
}

QPointF pickerGalleryButtonPos(QSizeF designSize)
{
    // In a wide area this is also the spot where galleryLayout puts the bin.
    const qreal width = stage::isLandscape(designSize) ? designSize.width() : DESIGN_WIDTH;
    return {width - BUTTON - 24, 24};
}

void showKeptCorner(stage::Node& pageTile, const stage::Image& picture)
{
    auto corner = std::make_unique<stage::Node>();
    corner->setObjectName(QStringLiteral("keptCorner"));
    corner->setMouseEnabled(false);
    // The room starts at 206 - 84 - 8 = 114, and the plate behind it is 4 units wider on each
    // side. An earlier corner is not looked for or taken away, so call this once for a page tile.
    const QRectF room(PAGE_TILE.width() - CORNER.width() - 8, 8, CORNER.width(), CORNER.height());
    stage::Graphics& g = corner->graphics();
    g.beginFill(SUN);
    g.drawRoundRect(room.x() - 4, room.y() - 4, room.width() + 8, room.height() + 8, 14);
    g.endFill();
    g.beginFill(0xFFFFFF);
    g.drawRect(room.x(), room.y(), room.width(), room.height());
    g.endFill();
    corner->addChild(fittedBitmap(picture, room));
    pageTile.addChild(std::move(corner));
}

} // namespace shell::layout
