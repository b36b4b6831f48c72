/*
 * Damages one of two stored pictures on disk and checks that the harm stays with that entry. A
 * `DamageCase` pairs a change to the files with whether a listing alone can notice it. The
 * parameterized test writes both pictures, applies the change, then opens a new store that must
 * list both, read only the healthy one and remove the victim. A folder beside the store is
 * compared before and after the removal, because some damages plant links leading there. A last
 * test repairs an entry by replacing it.
 */
#include "PictureStoreFixture.h"

#include <QBuffer>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>

namespace stage::test {
namespace {

// What a damage does to the entry's files: `generation` and `entry` are its folders,
// `outside` a folder beside the store's.
using Damage
    = std::function<void(const QString& generation, const QString& entry, const QString& outside)>;

struct DamageCase {
    const char* name;
    Damage damage;
    // Whether the listing sees it, without decoding a picture.
    bool listedDamaged = true;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure;
// without it the parameter would show as raw bytes.
void PrintTo(const DamageCase& c, std::ostream* out)
{
    *out << c.name;
}

void cut(const QString& path)
{
    const QByteArray bytes = fileBytes(path);
    putFile(path, bytes.left(bytes.size() / 2));
}

QByteArray jpegBytes()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImage(40, 30, QImage::Format_RGB32).save(&buffer, "JPG");
    return bytes;
}

void editDescription(const QString& generation, const std::function<void(QJsonObject&)>& edit)
{
    QJsonObject object = QJsonDocument::fromJson(fileBytes(generation + "/info.json")).object();
    edit(object);
    putFile(generation + "/info.json", QJsonDocument(object).toJson());
}

const DamageCase DAMAGES[] = {
    {"a cut paint", [](auto& g, auto&, auto&) { cut(g + "/paint.png"); }},
    {"a cut thumbnail", [](auto& g, auto&, auto&) { cut(g + "/thumbnail.jpg"); }},
    {"a paint of another app",
        [](auto& g, auto&, auto&) { putFile(g + "/paint.png", jpegBytes()); }},
    {"a paint of the right size but no PNG",
        [](auto& g, auto&, auto&) {
            // Filler of the same length keeps the file's size unchanged, so the harm shows only
            // once the picture is decoded.
            putFile(g + "/paint.png", QByteArray(fileBytes(g + "/paint.png").size(), 'x'));
        },
        false},
    {"a thumbnail of the right size but no JPEG",
        [](auto& g, auto&, auto&) {
            putFile(g + "/thumbnail.jpg", QByteArray(fileBytes(g + "/thumbnail.jpg").size(), 'x'));
        },
        false},
    {"a PNG damaged inside",
        [](auto& g, auto&, auto&) {
            QByteArray bytes = fileBytes(g + "/paint.png");
            // Flips bits in every seventh byte from offset 60, past the PNG signature and header
            // chunk (8 + 25 bytes), and stops before the last 20, which hold the 12-byte end
            // chunk. The file keeps its length and still looks like a PNG from both ends.
            for (qsizetype i = 60; i < bytes.size() - 20; i += 7) {
                bytes[i] = char(bytes[i] ^ 0x5A);
            }
            putFile(g + "/paint.png", bytes);
        },
        false},
    {"objects missing", [](auto& g, auto&, auto&) { QFile::remove(g + "/objects.xml"); }},
    {"a damaged description",
        [](auto& g, auto&, auto&) { putFile(g + "/info.json", "{\"kind\":"); }},
    {"no description", [](auto& g, auto&, auto&) { QFile::remove(g + "/info.json"); }},
    {"a description of another kind",
        [](auto& g, auto&, auto&) {
            editDescription(g, [](QJsonObject& o) { o["kind"] = "holiday-photos"; });
        }},
    {"a description of a later version",
        [](auto& g, auto&, auto&) {
            editDescription(g, [](QJsonObject& o) { o["version"] = 2; });
        }},
    {"a time that is no number",
        [](auto& g, auto&, auto&) {
            editDescription(g, [](QJsonObject& o) { o["time"] = "yesterday"; });
        }},
    {"a size for a file outside",
        [](auto& g, auto&, auto&) {
            editDescription(g, [](QJsonObject& o) {
                // `toObject` gives a copy, so the changed map has to be stored back into `o`.
                QJsonObject files = o["files"].toObject();
                files["../../passwd"] = 10;
                o["files"] = files;
            });
        }},
    {"a pointer out of the folder",
        [](auto&, auto& e, auto&) { putFile(e + "/current", "../../outside\n"); }},
    {"a pointer to no generation", [](auto&, auto& e, auto&) { putFile(e + "/current", "g9\n"); }},
    {"no pointer", [](auto&, auto& e, auto&) { QFile::remove(e + "/current"); }},
    {"a paint that links outside",
        [](auto& g, auto&, auto& outside) {
            // The copy comes first, while the original is there; the link then leads to identical
            // bytes, which leaves the link itself as the only damage.
            QFile::copy(g + "/paint.png", outside + "/paint.png");
            QFile::remove(g + "/paint.png");
            QFile::link(outside + "/paint.png", g + "/paint.png");
        }},
    {"an entry that links to one outside",
        [](auto&, auto& e, auto& outside) {
            copyTree(e, outside + "/entry");
            QDir(e).removeRecursively();
            QFile::link(outside + "/entry", e);
        }},
    {"an entry that is a file",
        [](auto&, auto& e, auto&) {
            QDir(e).removeRecursively();
            putFile(e, "not a folder");
        }},
};

class DamagedEntry : public PictureStoreTest, public ::testing::WithParamInterface<DamageCase> { };

TEST_P(DamagedEntry, IsListedAndRemovableAndTheOthersStayWhole)
{
    const KeptPicture healthy = keptPicture(1, at(5));
    std::optional<QString> healthyId, victim;
    {
        // This store is closed before the damage, so the one opened later has to judge the files
        // from disk.
        DesktopPictureStore store(folder());
        healthyId = store.write(healthy);
        victim = store.write(keptPicture(2, at(6)));
        ASSERT_TRUE(healthyId && victim);
    }
    const QString outside = scratch.filePath("outside");
    ASSERT_TRUE(QDir().mkpath(outside));
    // `generationOf` follows the pointer file, so it is worked out before the damage can change or
    // delete that file.
    GetParam().damage(generationOf(*victim), QDir(folder()).filePath(*victim), outside);
    // Taken after the damage, since some cases put files here themselves.
    const QStringList outsideBefore = everythingBelow(outside);

    DesktopPictureStore store(folder());
    const auto entries = store.list();
    ASSERT_EQ(entries.size(), 2u);
    // The position is not fixed, since a damaged description may give no usable time; the entry is
    // found by id.
    const auto& damaged = entries[0].id == *victim ? entries[0] : entries[1];
    const auto& whole = entries[0].id == *victim ? entries[1] : entries[0];
    EXPECT_EQ(damaged.id, *victim);
    EXPECT_EQ(damaged.damaged, GetParam().listedDamaged);
    EXPECT_FALSE(whole.damaged);
    // Holds for the cases with `listedDamaged` false too: reading has to find what the listing
    // passed over.
    EXPECT_FALSE(store.read(*victim));
    EXPECT_TRUE(samePicture(healthy, store.read(*healthyId)));

    EXPECT_TRUE(store.remove(*victim));
    ASSERT_EQ(store.list().size(), 1u);
    EXPECT_EQ(store.list()[0].id, *healthyId);
    EXPECT_TRUE(samePicture(healthy, store.read(*healthyId)));
    // Removing an entry that is or holds a link must take the link and leave what it points to.
    EXPECT_EQ(everythingBelow(outside), outsideBefore);
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedEntry, ::testing::ValuesIn(DAMAGES));

TEST_F(PictureStoreTest, AReplaceMakesADamagedEntryWholeAgain)
{
    const auto id = DesktopPictureStore(folder()).write(keptPicture(1, at(5)));
    ASSERT_TRUE(id);
    putFile(QDir(folder()).filePath(*id + "/current"), "../../outside\n");
    DesktopPictureStore store(folder());
    ASSERT_TRUE(store.list()[0].damaged);
    const KeptPicture continued = keptPicture(2, at(6));
    ASSERT_TRUE(store.replace(*id, continued));
    EXPECT_FALSE(store.list()[0].damaged);
    EXPECT_TRUE(samePicture(continued, store.read(*id)));
}

} // namespace
} // namespace stage::test
