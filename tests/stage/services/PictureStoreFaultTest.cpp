// A full disk and a kill, at every file of a write: whatever stops the store, each entry is
// either as it was or as it became, whole, and nothing of a failed write is left.
#include "FullDisk.h"
#include "PictureStoreFixture.h"

namespace stage::test {
namespace {

// The files of one write: paint, objects, thumbnail, description, pointer.
constexpr int FILES_PER_WRITE = 5;

class PictureStoreFault : public PictureStoreTest {
protected:
    void SetUp() override
    {
        PictureStoreTest::SetUp();
        kept = DesktopPictureStore(folder()).write(earlier);
        ASSERT_TRUE(kept);
        before = everythingBelow(folder());
    }
    // The store holds exactly what it held before the test's write.
    void expectAsBefore(const PictureStore& store)
    {
        EXPECT_EQ(everythingBelow(folder()), before);
        const auto entries = store.list();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_FALSE(entries[0].damaged);
        EXPECT_TRUE(samePicture(earlier, store.read(*kept)));
    }

    const KeptPicture earlier = keptPicture(1, at(5));
    const KeptPicture later = keptPicture(2, at(6));
    std::optional<QString> kept;
    QStringList before;
};

TEST_F(PictureStoreFault, AFailedFileFailsTheWriteAndLeavesNothing)
{
    for (int file = 1; file <= FILES_PER_WRITE; ++file) {
        SCOPED_TRACE(file);
        WatchedStore store(folder());
        store.failAt = file;
        EXPECT_FALSE(store.write(later));
        EXPECT_GE(store.writes, file);
        expectAsBefore(store);
    }
}

TEST_F(PictureStoreFault, AFailedFileFailsTheReplaceAndLeavesTheEarlierPicture)
{
    for (int file = 1; file <= FILES_PER_WRITE; ++file) {
        SCOPED_TRACE(file);
        WatchedStore store(folder());
        store.failAt = file;
        EXPECT_FALSE(store.replace(*kept, later));
        EXPECT_GE(store.writes, file);
        expectAsBefore(store);
    }
}

TEST_F(PictureStoreFault, AFullDiskLeavesTheEarlierPictureWhole)
{
    // A paint of noise, far larger than the room left.
    KeptPicture large = later;
    large.paint = Image(300, 300);
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 300; ++x) {
            large.paint.setPixel(x, y, Argb(x * 2654435761u ^ y * 40503u) | 0xFF000000);
        }
    }
    DesktopPictureStore store(folder());
    {
        const FullDisk full(16 * 1024);
        EXPECT_FALSE(store.write(large));
        EXPECT_FALSE(store.replace(*kept, large));
    }
    expectAsBefore(store);
    // With room again, both go through.
    EXPECT_TRUE(store.write(large));
    EXPECT_TRUE(store.replace(*kept, large));
    EXPECT_TRUE(samePicture(large, store.read(*kept)));
}

TEST_F(PictureStoreFault, AFolderThatCannotBeMadeRefusesWrites)
{
    putFile(scratch.filePath("blocker"), "a file where the folder would be");
    DesktopPictureStore store(scratch.filePath("blocker/pictures"));
    EXPECT_FALSE(store.write(later));
    EXPECT_TRUE(store.list().empty());
}

// Copies the store's folder at every moment between two file operations of `act`, as a kill
// at that moment would leave it, then opens a store on each copy.
class KilledStore : public PictureStoreFault {
protected:
    std::vector<QString> stopsDuring(const std::function<void(WatchedStore&)>& act)
    {
        std::vector<QString> stops;
        WatchedStore store(folder());
        store.watch = [&] {
            stops.push_back(scratch.filePath(QStringLiteral("stop%1").arg(stops.size())));
            copyTree(folder(), stops.back());
        };
        act(store);
        return stops;
    }
    // An opened copy holds the earlier picture or the later one as `id`, whole, and no
    // leftover of the write.
    void expectWhole(const QString& stop, const QString& id, bool laterAllowedBesideEarlier)
    {
        SCOPED_TRACE(stop.toStdString());
        const DesktopPictureStore opened(stop);
        const auto entries = opened.list();
        for (const auto& entry : entries) {
            EXPECT_FALSE(entry.damaged) << entry.id.toStdString();
            const auto picture = opened.read(entry.id);
            const bool isEarlier = samePicture(earlier, picture);
            const bool isLater = samePicture(later, picture);
            EXPECT_TRUE(isEarlier || isLater) << entry.id.toStdString();
            EXPECT_TRUE(entry.id == *kept || (laterAllowedBesideEarlier && isLater));
            EXPECT_EQ(everythingBelow(QDir(stop).filePath(entry.id)).size(), 6)
                << everythingBelow(QDir(stop).filePath(entry.id)).join(' ').toStdString();
        }
        EXPECT_TRUE(std::any_of(
            entries.begin(), entries.end(), [&](const auto& entry) { return entry.id == id; }));
        for (const QString& path : everythingBelow(stop)) {
            EXPECT_FALSE(path.startsWith('.')) << path.toStdString();
        }
    }
};

TEST_F(KilledStore, AKillDuringAWriteLeavesTheNewEntryWholeOrAbsent)
{
    const auto stops = stopsDuring([&](WatchedStore& store) { ASSERT_TRUE(store.write(later)); });
    ASSERT_EQ(stops.size(), 2u * FILES_PER_WRITE);
    for (const QString& stop : stops) {
        expectWhole(stop, *kept, true);
    }
}

TEST_F(KilledStore, AKillDuringAReplaceLeavesTheEarlierOrTheLaterPicture)
{
    const auto stops
        = stopsDuring([&](WatchedStore& store) { ASSERT_TRUE(store.replace(*kept, later)); });
    ASSERT_EQ(stops.size(), 2u * FILES_PER_WRITE);
    for (const QString& stop : stops) {
        expectWhole(stop, *kept, false);
    }
    // Up to the pointer's switch the copy holds the earlier picture, from then the later.
    EXPECT_TRUE(
        samePicture(earlier, DesktopPictureStore(stops[2 * FILES_PER_WRITE - 2]).read(*kept)));
    EXPECT_TRUE(samePicture(later, DesktopPictureStore(stops.back()).read(*kept)));
}

} // namespace
} // namespace stage::test
