#include "ShellFixture.h"
#include "stage/display/Bitmap.h"

#include <QPainter>

namespace shell::test {
namespace {

// Thumbnails as large as the shipped artwork: red on the left, blue on the right.
QImage artwork()
{
    QImage art(1080, 1260, QImage::Format_ARGB32);
    art.fill(0xFFCC2222);
    QPainter(&art).fillRect(540, 0, 540, 1260, QColor(0x2244CC));
    return art;
}

stage::Bitmap* thumbnailOf(const stage::Node* tile)
{
    const stage::Node* holder = layout::findNamed(*tile, "thumb");
    return holder ? qobject_cast<stage::Bitmap*>(holder->childAt(0)) : nullptr;
}

using PickerThumbnailTest = ShellTest;

TEST_F(PickerThumbnailTest, ATileShowsTheWholeArtworkAtTheTileScaleFromFewPixels)
{
    for (int i = 0; i < 3; ++i)
        loader.addImage(QStringLiteral("t%1.png").arg(i), artwork());
    startOnCarousel();
    openFrontCategory();
    clock.advance(2600); // the tiles have slid in
    ASSERT_EQ(main->tiles().size(), 3u);
    const QImage screen = stage.grab();
    for (const stage::Node* tile : main->tiles()) {
        const stage::Bitmap* thumb = thumbnailOf(tile);
        ASSERT_TRUE(thumb);
        // Shown at 0.18 of the artwork, as ever...
        const QRectF shown = thumb->bounds(tile);
        EXPECT_NEAR(shown.width(), 1080 * 0.18, 1);
        EXPECT_NEAR(shown.height(), 1260 * 0.18, 1);
        // ...but held at no more than two pixels per unit shown, not at the artwork's size.
        EXPECT_LE(thumb->image().width(), 2 * 1080 * 0.18 + 1);
        EXPECT_LE(thumb->image().height(), 2 * 1260 * 0.18 + 1);
        EXPECT_TRUE(thumb->smoothing());
        if (tile->bounds(&stage).right() > layout::DESIGN_WIDTH)
            continue; // outside the row's window
        const QRectF onStage = thumb->bounds(&stage);
        const auto shownAt = [&](qreal fx) {
            return screen.pixel(QPointF(onStage.left() + onStage.width() * fx, onStage.center().y())
                                    .toPoint())
                & 0xFFFFFF;
        };
        EXPECT_EQ(shownAt(0.25), 0xCC2222u);
        EXPECT_EQ(shownAt(0.75), 0x2244CCu);
    }
}

} // namespace
} // namespace shell::test
