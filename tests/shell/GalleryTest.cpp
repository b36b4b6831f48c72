// My pictures: the kept pictures newest first, the empty frame, the tap-versus-drag rule, the
// thumbnails read as their tiles come into view, colouring on a kept picture and coming back,
// the grown-up's check before removing, damaged entries, and the picker's corner pictures.
#include "shell/Gallery.h"

#include "ShellFixture.h"
#include "shell/ColouringHolder.h"
#include "shell/LeaveDialog.h"
#include "stage/controls/TouchScrollArea.h"
#include "stage/display/Bitmap.h"
#include "stage/services/MemoryPictureStore.h"

#include <QCoreApplication>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace shell::test {
namespace {

// Counts the thumbnails the screens ask for.
class CountingStore : public stage::MemoryPictureStore {
public:
    std::optional<stage::Image> thumbnail(const QString& id) const override
    {
        ++thumbnailsRead;
        return stage::MemoryPictureStore::thumbnail(id);
    }
    // Mutable because thumbnail() is const, yet each call has to raise the count.
    mutable int thumbnailsRead = 0;
};

// A fixed moment in UTC, so the order of the pictures depends only on the minutes given to keep().
const QDateTime START(QDate(2026, 12, 1), QTime(10, 0), QTimeZone::utc());

// Puts the counting store in place as the picture store for the length of one test. The tests fill
// it before they open the screen that shows its pictures.
class GalleryTest : public ShellTest {
protected:
    GalleryTest() { stage::PictureStore::setInstance(&store); }
    // The instance is a plain pointer to a member of this class. It is taken back here because the
    // destructor body runs before the members go, and the base class is torn down after them.
    ~GalleryTest() override { stage::PictureStore::setInstance(nullptr); }

    // Keeps a picture of `page` in `pageList`, saved `minutes` after the start, its thumbnail
    // all `colour`.
    QString keep(int minutes, stage::Argb colour = 0xFF00AA00, const QString& page = "p0.png",
        const QString& pageList = "sub0.xml")
    {
        stage::KeptPicture picture;
        // The minutes give both the file name and the time: 30 makes saved30.png, saved at 10:30.
        picture.info = {pageList, page, QStringLiteral("saved%1.png").arg(minutes),
            START.addSecs(minutes * 60)};
        // The paint is fully transparent; the colour a test looks for is in the thumbnail alone.
        picture.paint = stage::Image(8, 8, 0x00000000);
        picture.thumbnail = stage::Image(40, 48, colour);
        return *store.write(picture);
    }

    // Reaches the gallery by its button on the carousel, as a child would. The check inside is an
    // EXPECT because GoogleTest allows ASSERT only in functions that return void.
    Gallery& openGallery()
    {
        startOnCarousel();
        tap(named(QStringLiteral("gallery_btn")));
        releaseAll();
        Gallery* gallery = main->gallery();
        EXPECT_TRUE(gallery);
        return *gallery;
    }

    // The colour of the child's picture a tile shows, or nothing.
    static std::optional<stage::Argb> tileColour(const stage::Node& tile)
    {
        const stage::Node* picture = layout::findNamed(tile, QStringLiteral("picture"));
        if (!picture)
            return std::nullopt; // not yet in view
        const auto* bitmap = qobject_cast<const stage::Bitmap*>(picture->childAt(0));
        if (!bitmap)
            return std::nullopt;
        // One pixel stands for the whole picture, since keep() fills the thumbnail with a single
        // colour.
        return bitmap->image().pixel(0, 0);
    }
    static bool isBroken(const stage::Node& tile)
    {
        return layout::findNamed(tile, QStringLiteral("galleryBroken")) != nullptr;
    }

    CountingStore store;
};

TEST_F(GalleryTest, ShowsTheKeptPicturesNewestFirst)
{
    // Kept at minutes 1, 30 and 10, so that neither the order of keeping nor its reverse could
    // pass for newest first.
    const QString older = keep(1, 0xFF110000);
    const QString newest = keep(30, 0xFF330000);
    const QString middle = keep(10, 0xFF220000);
    Gallery& gallery = openGallery();
    ASSERT_EQ(gallery.tiles().size(), 3u);
    const std::vector<QString> ids {
        gallery.entries()[0].id, gallery.entries()[1].id, gallery.entries()[2].id};
    EXPECT_EQ(ids, (std::vector<QString> {newest, middle, older}));
    EXPECT_EQ(tileColour(*gallery.tiles()[0]), 0xFF330000u);
    EXPECT_EQ(tileColour(*gallery.tiles()[2]), 0xFF110000u);
    // The first tile stands first in reading order.
    EXPECT_LT(gallery.tiles()[0]->x(), gallery.tiles()[1]->x());
    EXPECT_FALSE(shown(QStringLiteral("galleryEmpty")));
    EXPECT_TRUE(shown(QStringLiteral("galleryBin_btn")));
}

TEST_F(GalleryTest, WithNothingKeptShowsAnEmptyFrameAndTheWayBack)
{
    Gallery& gallery = openGallery();
    EXPECT_TRUE(gallery.tiles().empty());
    EXPECT_TRUE(shown(QStringLiteral("galleryEmpty")));
    EXPECT_TRUE(shown(QStringLiteral("galleryBack_btn")));
    // There is nothing to remove, so the bin is not offered, while the way back still is.
    EXPECT_FALSE(shown(QStringLiteral("galleryBin_btn")));
    tap(named(QStringLiteral("galleryBack_btn")));
    releaseAll();
    EXPECT_TRUE(main->homeScreen());
}

TEST_F(GalleryTest, OpensFromThePickerAndGoesBackThere)
{
    keep(1);
    openPickerAtRest();
    tap(named(QStringLiteral("gallery_btn")));
    releaseAll();
    ASSERT_TRUE(main->gallery());
    tap(named(QStringLiteral("galleryBack_btn")));
    releaseAll();
    EXPECT_TRUE(main->pagePicker());
}

TEST_F(GalleryTest, ATileTapColoursOnThatPictureAndBackReturnsToTheGallery)
{
    keep(1, 0xFF110000, "p0.png");
    const QString wanted = keep(5, 0xFF220000, "p2.png");
    Gallery& gallery = openGallery();
    // The picture of minute 5 is the newer one and so stands first, although it was kept second.
    // Its page is p2.png, which tells it apart from the other picture's p0.png.
    tap(gallery.tiles()[0]);
    releaseAll();
    ASSERT_TRUE(main->colouringHolder());
    EXPECT_EQ(main->keptPictureId(), wanted);
    ASSERT_EQ(modules.size(), 1u);
    EXPECT_EQ(modules.back()->linkId, "p2.png");
    EXPECT_EQ(modules.back()->linkInfo, "info 2");

    tap(named(QStringLiteral("backSubBtn")));
    releaseAll();
    ASSERT_TRUE(main->gallery());
    // An id left over from here would mark the next page chosen from the picker as a kept picture,
    // which the second half of the test looks for.
    EXPECT_TRUE(main->keptPictureId().isEmpty());

    // A page chosen from the picker is a new picture, and goes back to the picker.
    tap(named(QStringLiteral("galleryBack_btn")));
    releaseAll();
    openFrontCategory();
    clock.advance(3000);
    tap(main->tiles().front());
    releaseAll();
    ASSERT_TRUE(main->colouringHolder());
    EXPECT_TRUE(main->keptPictureId().isEmpty());
    tap(named(QStringLiteral("backSubBtn")));
    releaseAll();
    EXPECT_TRUE(main->pagePicker());
}

TEST_F(GalleryTest, LeavingAChangedContinuedPictureAsksFirst)
{
    // A continued picture that has changed since it was kept.
    int saves = 0;
    // Registered before the tile is tapped, because that tap is what brings the module in.
    loader.modules().add(Main::MODULE_NAME(), [&saves] {
        auto module = std::make_unique<WorkingModule>();
        module->saves = &saves;
        return module;
    });
    keep(1);
    Gallery& gallery = openGallery();
    tap(gallery.tiles()[0]);
    releaseAll();
    ASSERT_TRUE(main->colouringHolder());
    tap(named(QStringLiteral("backSubBtn")));
    // The dialog is there right after the tap, without releaseAll(), and the colouring screen
    // stays beneath it until a choice is made.
    ASSERT_TRUE(main->leaveDialog());
    EXPECT_TRUE(main->colouringHolder());
    tap(layout::findNamed(*main->leaveDialog(), LeaveDialog::DISCARD_BUTTON));
    // Queued Qt events have to run before the gallery is looked for.
    QCoreApplication::processEvents();
    EXPECT_TRUE(main->gallery());
}

TEST_F(GalleryTest, ATapCountsOnlyWithoutVerticalTravel)
{
    keep(1);
    // The case that opens comes last: every turn taps a tile of the same gallery, and that screen
    // is left as soon as a tap counts. A travel of 10 still counts as a tap, 11 in either
    // direction does not.
    const struct {
        qreal dy;
        bool opens;
    } cases[] = {{11, false}, {-11, false}, {10, true}};
    Gallery& gallery = openGallery();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dy);
        dragTap(gallery.tiles()[0], c.dy);
        releaseAll();
        EXPECT_EQ(main->colouringHolder() != nullptr, c.opens);
    }
}

TEST_F(GalleryTest, ReadsThumbnailsOnlyAsTheirTilesComeIntoView)
{
    // The last one kept, at minute 89, gets the first tile and the one at minute 0 the last tile,
    // far below the view.
    for (int i = 0; i < 90; ++i)
        keep(i);
    Gallery& gallery = openGallery();
    // Taken before any drag, as the measure for the later limits: opening may read some of the 90
    // thumbnails, but fewer than 30.
    const int atOpen = store.thumbnailsRead;
    EXPECT_GT(atOpen, 0);
    EXPECT_LT(atOpen, 30);
    EXPECT_FALSE(tileColour(*gallery.tiles().back()));

    // Dragging the grid up brings the later tiles in.
    auto* scrolling
        = layout::find<stage::TouchScrollArea>(gallery, QStringLiteral("galleryScroll"));
    ASSERT_TRUE(scrolling);
    const auto drag = [&](qreal dy) {
        // The drag starts at the middle of the scroll area and moves in ten steps of 16 ms. With
        // dy at -600 these are -60, -120 and so on to -600. The three seconds after the release
        // let the scrolling run out.
        const QPointF at = scrolling->bounds(&stage).center();
        stage.pointerDown(at);
        for (int k = 1; k <= 10; ++k) {
            stage.pointerMove(at + QPointF(0, dy * k / 10));
            clock.advance(16);
        }
        stage.pointerUp(at + QPointF(0, dy));
        clock.advance(3000);
    };
    // A negative drag raises the offset until it reaches maxScroll(). The limit of 40 drags ends
    // the loop even if the grid does not move, and the checks below then fail instead of the test
    // hanging.
    for (int step = 0; step < 40 && scrolling->scrollOffset() < scrolling->maxScroll(); ++step)
        drag(-600);
    EXPECT_GT(store.thumbnailsRead, atOpen);
    EXPECT_TRUE(tileColour(*gallery.tiles().back()));
    // Only 90 pictures are kept, so more reads than that would mean some were read twice on the
    // way down.
    EXPECT_LE(store.thumbnailsRead, 90);
    // Only the tiles near the view hold their pictures; the first ones have let theirs go.
    const auto holding = std::count_if(gallery.tiles().begin(), gallery.tiles().end(),
        [](const stage::Node* tile) { return tileColour(*tile).has_value(); });
    // The limit grows with the number of tiles read on opening, and so with the size of the view,
    // not with the number of pictures kept.
    EXPECT_LE(holding, 3 * atOpen);
    EXPECT_FALSE(tileColour(*gallery.tiles().front()));

    // Back at the top, the first tiles read their pictures again.
    const int atEnd = store.thumbnailsRead;
    for (int step = 0; step < 40 && scrolling->scrollOffset() > 0; ++step)
        drag(600);
    EXPECT_TRUE(tileColour(*gallery.tiles().front()));
    EXPECT_GT(store.thumbnailsRead, atEnd);
}

TEST_F(GalleryTest, OnlyAGrownUpCanRemoveAndThePictureGoesFromTheStore)
{
    const QString older = keep(1);
    const QString newest = keep(2);
    Gallery& gallery = openGallery();
    // Looks the tile up afresh on each call, because the tiles change when a picture is removed.
    // Index 0 is the newest picture at first and the older one after the removal.
    const auto crossShown
        = [&](int i) { return layout::galleryTileCross(*gallery.tiles()[i])->visible(); };
    EXPECT_FALSE(crossShown(0));
    tap(named(QStringLiteral("galleryBin_btn")));
    ASSERT_TRUE(main->gate().isOpen());
    answerGate(false);
    EXPECT_FALSE(crossShown(0));
    // The pad takes nothing for three seconds after a wrong answer, and closing the gate does not
    // end that wait. It is run out here so that the right answer can be given further down.
    clock.advance(3000);
    tap(named(QStringLiteral("closeGate")));
    EXPECT_FALSE(main->gate().isOpen());
    EXPECT_FALSE(gallery.removing());
    EXPECT_EQ(store.list().size(), 2u);

    tap(named(QStringLiteral("galleryBin_btn")));
    passGate();
    ASSERT_TRUE(gallery.removing());
    EXPECT_TRUE(crossShown(0));
    EXPECT_TRUE(crossShown(1));
    // While removing, a tap on a tile opens nothing.
    tap(QPointF(centre(gallery.tiles()[1]).x(), centre(gallery.tiles()[1]).y() + 60));
    releaseAll();
    EXPECT_TRUE(main->gallery());

    // Tile 0 is the newest picture. One tap on its cross is enough: the store and the tiles have
    // both changed when the next lines look.
    tap(layout::galleryTileCross(*gallery.tiles()[0]));
    const std::vector<stage::KeptPictureEntry> left = store.list();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].id, older);
    ASSERT_EQ(gallery.tiles().size(), 1u);
    EXPECT_EQ(gallery.entries()[0].id, older);
    EXPECT_NE(left[0].id, newest);
    // Removing stays on after a picture has gone, so several can be removed after one check.
    EXPECT_TRUE(crossShown(0));
}

TEST_F(GalleryTest, ADamagedEntryShowsTheBrokenSignAndCanBeRemoved)
{
    keep(1, 0xFF110000);
    // 600 seconds put this entry at 10:10, ahead of the pictures of minutes 5, 3 and 1. Tiles 0 to
    // 2 are therefore the broken ones and tile 3 is the sound one.
    store.addDamaged(START.addSecs(600));
    keep(5, 0xFF220000, "p9.png"); // a page no longer in its list
    keep(3, 0xFF330000, "p0.png", "gone.xml"); // a page list no longer shipped
    Gallery& gallery = openGallery();
    ASSERT_EQ(gallery.tiles().size(), 4u);
    EXPECT_TRUE(gallery.entries()[0].damaged);
    EXPECT_TRUE(isBroken(*gallery.tiles()[0]));
    EXPECT_TRUE(isBroken(*gallery.tiles()[1]));
    EXPECT_TRUE(isBroken(*gallery.tiles()[2]));
    EXPECT_FALSE(isBroken(*gallery.tiles()[3]));
    EXPECT_EQ(tileColour(*gallery.tiles()[3]), 0xFF110000u);

    // A broken tile opens nothing.
    for (int i = 0; i < 3; ++i)
        tap(gallery.tiles()[i]);
    releaseAll();
    EXPECT_TRUE(main->gallery());

    tap(named(QStringLiteral("galleryBin_btn")));
    passGate();
    tap(layout::galleryTileCross(*gallery.tiles()[0]));
    EXPECT_EQ(store.list().size(), 3u);
    // The two pictures whose page or list is gone are still kept and are not damaged in the store.
    // The sign on their tiles comes from the missing page, not from the entry itself.
    for (const stage::KeptPictureEntry& entry : store.list())
        EXPECT_FALSE(entry.damaged);
}

TEST_F(GalleryTest, ThePickerShowsTheLatestPictureOfAPageInItsTileCorner)
{
    // Every list gets the same pictures, so the result does not rest on which category the picker
    // opens. The latest, of minute 9, is kept between the other two, so taking the first or the
    // last one written would show the wrong colour.
    for (int k = 0; k < 3; ++k) {
        const QString list = QStringLiteral("sub%1.xml").arg(k);
        keep(1, 0xFF110000, "p1.png", list);
        keep(9, 0xFF990000, "p1.png", list);
        keep(5, 0xFF550000, "p1.png", list);
    }
    // 3600 seconds make this entry later than every picture, at 11:00 against 10:09, yet it must
    // not take the place of the latest picture in the corner.
    store.addDamaged(START.addSecs(3600));
    openPickerAtRest();
    const std::vector<stage::Node*>& tiles = main->tiles();
    ASSERT_EQ(tiles.size(), 3u);
    // The kept pictures are all of p1.png, the page of the middle tile, so its neighbours get no
    // corner.
    EXPECT_FALSE(layout::findNamed(*tiles[0], QStringLiteral("keptCorner")));
    EXPECT_FALSE(layout::findNamed(*tiles[2], QStringLiteral("keptCorner")));
    stage::Node* corner = layout::findNamed(*tiles[1], QStringLiteral("keptCorner"));
    ASSERT_TRUE(corner);
    const auto* bitmap = qobject_cast<const stage::Bitmap*>(corner->childAt(0));
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->image().pixel(0, 0), 0xFF990000u);

    // Its tile still opens a new picture.
    tap(tiles[1]);
    releaseAll();
    ASSERT_TRUE(main->colouringHolder());
    EXPECT_EQ(modules.back()->linkId, "p1.png");
    EXPECT_TRUE(main->keptPictureId().isEmpty());
}

} // namespace
} // namespace shell::test
