/*
 * Exercises the folder-backed picture store through its public calls and compares what it returns
 * with what lies on disk. A write yields an id, which names the entry's folder; inside, a
 * `current` file points at a generation folder holding the picture's files, and a replace writes
 * the next generation and switches to it. Some tests open a second store on the same folder to
 * stand for a restart or another running copy, and several list whole trees to catch stray
 * changes.
 */
#include "PictureStoreFixture.h"

#include <QRegularExpression>

namespace stage::test {
namespace {

TEST_F(PictureStoreTest, KeptPicturesListNewestFirstAndReadBackAsWritten)
{
    DesktopPictureStore store(folder());
    EXPECT_TRUE(store.list().empty());
    const KeptPicture older = keptPicture(1, at(5));
    const KeptPicture newer = keptPicture(2, at(6), {720, 1180});
    const auto olderId = store.write(older);
    const auto newerId = store.write(newer);
    ASSERT_TRUE(olderId && newerId);
    EXPECT_NE(*olderId, *newerId);
    // `AnIdFromOutsideReachesNothingOutsideTheFolder` counts on this shape: the ids it tries all
    // fall outside it.
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{32}$").match(*olderId).hasMatch());

    // A second store on the folder, as after a restart of the app.
    const DesktopPictureStore reopened(folder());
    const auto entries = reopened.list();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].id, *newerId);
    EXPECT_EQ(entries[1].id, *olderId);
    EXPECT_FALSE(entries[0].damaged || entries[1].damaged);
    EXPECT_EQ(entries[0].info, newer.info);
    EXPECT_EQ(entries[1].info, older.info);
    EXPECT_TRUE(samePicture(older, reopened.read(*olderId)));
    EXPECT_TRUE(samePicture(newer, reopened.read(*newerId)));
    const auto thumbnail = reopened.thumbnail(*olderId);
    ASSERT_TRUE(thumbnail);
    EXPECT_TRUE(testsupport::closeImages(
        older.thumbnail.qimage(), thumbnail->qimage(), THUMBNAIL_TOLERANCE, "thumbnail"));
    // Drawn as it is, with nothing to blend.
    EXPECT_TRUE(thumbnail->opaque());
}

TEST_F(PictureStoreTest, AThumbnailIsKeptOnWhite)
{
    DesktopPictureStore store(folder());
    KeptPicture picture = keptPicture(1, at(5));
    // JPEG holds no transparency, so the clear lower six rows need a background; their stored
    // colour is black, and a copy that merely dropped the alpha would show black there.
    picture.thumbnail = Image(16, 12, 0x00000000);
    picture.thumbnail.fillRect(QRect(0, 0, 16, 6), 0xFF3A5F17);
    const auto id = store.write(picture);
    ASSERT_TRUE(id);
    const auto thumbnail = store.thumbnail(*id);
    ASSERT_TRUE(thumbnail);
    Image onWhite(16, 12, 0xFFFFFFFF, Image::Alpha::Opaque);
    onWhite.fillRect(QRect(0, 0, 16, 6), 0xFF3A5F17);
    // Away from the line between the two, where the kept copy blurs a little.
    EXPECT_TRUE(testsupport::closeImages(onWhite.copy({0, 0, 16, 3}).qimage(),
        thumbnail->copy({0, 0, 16, 3}).qimage(), THUMBNAIL_TOLERANCE, "top"));
    EXPECT_TRUE(testsupport::closeImages(onWhite.copy({0, 9, 16, 3}).qimage(),
        thumbnail->copy({0, 9, 16, 3}).qimage(), THUMBNAIL_TOLERANCE, "bottom"));
}

TEST_F(PictureStoreTest, ReplacingMovesTheEntryToTheFrontAndTouchesNoOtherPicture)
{
    DesktopPictureStore store(folder());
    const auto first = store.write(keptPicture(1, at(5)));
    const auto second = store.write(keptPicture(2, at(6)));
    ASSERT_TRUE(first && second);
    const QStringList secondFiles = everythingBelow(QDir(folder()).filePath(*second));
    // `everythingBelow` lists names only, so the bytes of one file are kept as well to notice a
    // rewrite in place.
    const QByteArray secondPaint = fileBytes(generationOf(*second) + "/paint.png");

    const KeptPicture continued = keptPicture(3, at(7));
    ASSERT_TRUE(store.replace(*first, continued));
    const auto entries = store.list();
    ASSERT_EQ(entries.size(), 2u);
    // The list goes by the picture's time: the replaced entry moves from 9:05 to 9:07 and passes
    // the second at 9:06.
    EXPECT_EQ(entries[0].id, *first);
    EXPECT_TRUE(samePicture(continued, store.read(*first)));
    EXPECT_TRUE(samePicture(keptPicture(2, at(6)), store.read(*second)));
    EXPECT_EQ(everythingBelow(QDir(folder()).filePath(*second)), secondFiles);
    EXPECT_EQ(fileBytes(generationOf(*second) + "/paint.png"), secondPaint);
    // The earlier version is gone: one generation and its pointer.
    EXPECT_EQ(everythingBelow(QDir(folder()).filePath(*first)),
        (QStringList {"current", "g2", "g2/info.json", "g2/objects.xml", "g2/paint.png",
            "g2/thumbnail.jpg"}));

    // A well-formed id with no entry behind it: a replace must refuse and not create one.
    EXPECT_FALSE(store.replace("0123456789abcdef0123456789abcdef", continued));
    EXPECT_EQ(store.list().size(), 2u);
}

TEST_F(PictureStoreTest, RemovingTakesOnlyThatEntry)
{
    DesktopPictureStore store(folder());
    const auto first = store.write(keptPicture(1, at(5)));
    const auto second = store.write(keptPicture(2, at(6)));
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(store.remove(*first));
    // The pattern keeps paths without a slash, the top level. Hidden names are listed too, so a
    // `.removed-` folder left behind would fail this.
    EXPECT_EQ(
        everythingBelow(folder()).filter(QRegularExpression("^[^/]+$")), QStringList {*second});
    ASSERT_EQ(store.list().size(), 1u);
    EXPECT_TRUE(samePicture(keptPicture(2, at(6)), store.read(*second)));
    EXPECT_FALSE(store.read(*first));
    EXPECT_FALSE(store.thumbnail(*first));
    EXPECT_TRUE(store.remove(*first)); // already gone
}

TEST_F(PictureStoreTest, AnIdFromOutsideReachesNothingOutsideTheFolder)
{
    DesktopPictureStore store(folder());
    ASSERT_TRUE(store.write(keptPicture(1, at(5))));
    const QString outside = scratch.filePath("outside");
    // Shaped like an entry, with a pointer to `g1`, so that a store following `../outside` would
    // have something to find, replace or delete.
    ASSERT_TRUE(QDir().mkpath(outside + "/g1"));
    putFile(outside + "/current", "g1\n");
    const QStringList before = everythingBelow(scratch.path());
    // Climbing paths, an empty id, an absolute path, 32 hex digits in the wrong case, and names
    // the store uses inside its own folder.
    for (const QString id : {"../outside", "..", "", "/tmp", "0123456789ABCDEF0123456789ABCDEF",
             "g1", "current", ".incoming-x"}) {
        SCOPED_TRACE(id.toStdString());
        EXPECT_FALSE(store.read(id));
        EXPECT_FALSE(store.thumbnail(id));
        EXPECT_FALSE(store.replace(id, keptPicture(2, at(6))));
        // Unlike a well-formed id whose entry is already gone, which `remove` answers with true, a
        // malformed one gets false.
        EXPECT_FALSE(store.remove(id));
    }
    EXPECT_EQ(everythingBelow(scratch.path()), before);
}

TEST_F(PictureStoreTest, APictureThatCannotBeWrittenWholeIsRefused)
{
    DesktopPictureStore store(folder());
    KeptPicture noPaint = keptPicture(1, at(5));
    noPaint.paint = Image();
    KeptPicture noThumbnail = keptPicture(1, at(5));
    noThumbnail.thumbnail = Image();
    EXPECT_FALSE(store.write(noPaint));
    EXPECT_FALSE(store.write(noThumbnail));
    EXPECT_TRUE(store.list().empty());
    // Hidden names would show here, so this also rules out a half-made `.incoming-` folder.
    EXPECT_EQ(everythingBelow(folder()), QStringList {});
}

TEST_F(PictureStoreTest, LeftoversOfAStopAreClearedOnOpeningAndOthersFilesStay)
{
    const KeptPicture kept = keptPicture(1, at(5));
    const auto id = DesktopPictureStore(folder()).write(kept);
    ASSERT_TRUE(id);
    const QDir dir(folder());
    ASSERT_TRUE(dir.mkpath(".incoming-Ab12Cd/g1"));
    putFile(dir.filePath(".incoming-Ab12Cd/g1/paint.png"), "half");
    ASSERT_TRUE(dir.mkpath(".removed-" + *id + "/g1"));
    // `current` still names `g1`, so this generation was never in force, whatever its number; the
    // pointer decides and not the highest folder.
    ASSERT_TRUE(dir.mkpath(*id + "/g7"));
    putFile(dir.filePath(*id + "/g7/paint.png"), "a newer generation never switched to");
    putFile(dir.filePath(*id + "/current.Xy12Za"), "g7");
    // Not the store's names: kept as they are.
    ASSERT_TRUE(dir.mkpath("holiday"));
    putFile(dir.filePath("notes.txt"), "mine");
    // Even inside an entry, an unknown name is left alone and does not spoil reading it.
    putFile(dir.filePath(*id + "/notes.txt"), "mine too");

    const DesktopPictureStore reopened(folder());
    // Checked before any call on `reopened`, so the clearing has to happen in the constructor. The
    // expected order is fixed: an id of hex digits sorts before `holiday`.
    EXPECT_EQ(everythingBelow(folder()),
        (QStringList {*id, *id + "/current", *id + "/g1", *id + "/g1/info.json",
            *id + "/g1/objects.xml", *id + "/g1/paint.png", *id + "/g1/thumbnail.jpg",
            *id + "/notes.txt", "holiday", "notes.txt"}));
    ASSERT_EQ(reopened.list().size(), 1u);
    EXPECT_TRUE(samePicture(kept, reopened.read(*id)));
}

TEST_F(PictureStoreTest, TheListingFollowsWhatAnotherCopyOfTheAppKeepsAndRemoves)
{
    DesktopPictureStore mine(folder());
    const auto first = mine.write(keptPicture(1, at(5)));
    const auto second = mine.write(keptPicture(2, at(6)));
    ASSERT_TRUE(first && second);
    // Listing once before the other store acts means a result remembered from here would be caught
    // as stale below.
    ASSERT_EQ(mine.list().size(), 2u);

    DesktopPictureStore other(folder());
    const KeptPicture theirs = keptPicture(3, at(7));
    const auto added = other.write(theirs);
    ASSERT_TRUE(added);
    ASSERT_TRUE(other.remove(*first));

    const auto entries = mine.list();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].id, *added);
    EXPECT_EQ(entries[0].info, theirs.info);
    EXPECT_FALSE(entries[0].damaged);
    EXPECT_EQ(entries[1].id, *second);
    EXPECT_TRUE(samePicture(theirs, mine.read(*added)));
}

TEST_F(PictureStoreTest, AnEntryDamagedWhileTheStoreIsOpenReadsAsNothing)
{
    DesktopPictureStore store(folder());
    const auto id = store.write(keptPicture(1, at(5)));
    ASSERT_TRUE(id);
    ASSERT_EQ(store.list().size(), 1u);
    const QString thumbnail = generationOf(*id) + "/thumbnail.jpg";
    putFile(thumbnail, fileBytes(thumbnail).left(20));
    EXPECT_FALSE(store.thumbnail(*id));
    // The paint is untouched, yet the whole read fails: a picture comes back complete or not at
    // all.
    EXPECT_FALSE(store.read(*id));
    EXPECT_TRUE(store.remove(*id));
    EXPECT_TRUE(store.list().empty());
}

} // namespace
} // namespace stage::test
