/*
 * Drives a `MemoryPictureStore` through writes, replaces and removals, then through refusals and
 * an unreadable entry, following entries by id while `keptPicture` seeds tell their contents apart
 * and `at` times fix their place in the list.
 */
#include "stage/services/MemoryPictureStore.h"

#include "PictureStoreFixture.h"

namespace stage::test {
namespace {

TEST(MemoryPictureStore, KeepsListsReplacesAndRemovesAsTheDeviceStoreDoes)
{
    MemoryPictureStore store;
    const auto first = store.write(keptPicture(1, at(5)));
    const auto second = store.write(keptPicture(2, at(6)));
    ASSERT_TRUE(first && second);
    ASSERT_EQ(store.list().size(), 2u);
    EXPECT_EQ(store.list()[0].id, *second);
    EXPECT_TRUE(samePicture(keptPicture(1, at(5)), store.read(*first)));

    ASSERT_TRUE(store.replace(*first, keptPicture(3, at(7))));
    // The id survives the replace; the new picture's time, 9:07 against the second's 9:06, brings
    // the entry to the front.
    EXPECT_EQ(store.list()[0].id, *first);
    EXPECT_TRUE(samePicture(keptPicture(3, at(7)), store.read(*first)));
    EXPECT_TRUE(store.remove(*first));
    EXPECT_FALSE(store.read(*first));
    EXPECT_EQ(store.list().size(), 1u);
}

TEST(MemoryPictureStore, AFullStoreChangesNothingAndADamagedEntryReadsAsNothing)
{
    MemoryPictureStore store;
    const auto kept = store.write(keptPicture(1, at(5)));
    ASSERT_TRUE(kept);
    // At 9:09 this entry is newer than the kept one at 9:05, so it must come first in the list
    // below.
    const QString damaged = store.addDamaged(at(9));
    store.setFull(true);
    EXPECT_FALSE(store.write(keptPicture(2, at(6))));
    EXPECT_FALSE(store.replace(*kept, keptPicture(2, at(6))));
    store.setFull(false);

    const auto entries = store.list();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].id, damaged);
    EXPECT_TRUE(entries[0].damaged);
    EXPECT_FALSE(entries[1].damaged);
    EXPECT_FALSE(store.read(damaged));
    EXPECT_FALSE(store.thumbnail(damaged));
    EXPECT_TRUE(samePicture(keptPicture(1, at(5)), store.read(*kept)));
    EXPECT_TRUE(store.remove(damaged));
    EXPECT_EQ(store.list().size(), 1u);
}

} // namespace
} // namespace stage::test
