/*
 * Runs the store against a real temporary folder, a new one for each test. Values are held in
 * memory until flush() writes them to an ini file, so the tests open a second Store on the same
 * folder to see what reached the disk. They cover exact round trips, damaged files, flushes that
 * fail or were cut short, and names that get no file. A failed flush must leave both the values in
 * memory and the file stored earlier as they were.
 */
#include "stage/store/Store.h"

#include "FullDisk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace stage {
namespace {

class StoreTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without its
    // folder.
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    // The bytes are handed to the system when the QFile closes on return. A failed open ends only
    // this helper: the calling test goes on, already marked as failed.
    void writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QTemporaryDir folder;
};

// The language record as the shell keeps it, with texts that need care in an ini file.
const std::vector<std::pair<QString, QString>> RECORD = {
    {"clickedLid", "3"},
    {"clickedCategoryName", "Wähle eine Kategorie"},
    {"clickedsettingsLanguage", "Sprache, bitte"}, // a comma, which ini reads as a list
    {"clickedTosName", "Nutzungsbedingungen"},
    {"clickedTosTXT", "Line one\nLine two\n\n\"Quoted\" = equals; semicolon # hash\\"},
    {"clickedAboutName", "  spaces around  "},
    {"clickedAboutTXT", ""},
    {"clickedPrivacyName", "Datenschutz"},
    {"clickedPrivacyTXT", "[not a section]"},
    {"clickedRateAndLink", "market://details?id=com.example.hueloo"},
    {"clickedRateiOSLink", "https://apps.example.com/app/id123?x=1&y=2"},
    {"clickedMoreParents", "Für Eltern 👪 Оцените"},
};

TEST_F(StoreTest, WhatIsFlushedIsReadBackExactlyByTheNextOpen)
{
    {
        // The scope ends this store before the next one opens, so what is read back can only come
        // from the file.
        Store store("mySO", folder.path());
        EXPECT_TRUE(store.keys().isEmpty());
        for (const auto& [key, value] : RECORD) {
            store.setValue(key, value);
        }
        ASSERT_TRUE(store.flush());
    }
    Store reopened("mySO", folder.path());
    EXPECT_EQ(reopened.keys().size(), static_cast<qsizetype>(RECORD.size()));
    for (const auto& [key, value] : RECORD) {
        EXPECT_TRUE(reopened.contains(key)) << key.toStdString();
        // No value in RECORD equals the fallback, so a lost key cannot pass for a stored one.
        EXPECT_EQ(reopened.value(key, "fallback"), value) << key.toStdString();
    }
    EXPECT_EQ(reopened.value("clickedNothing", "fallback"), "fallback");
    // Only the store's own file is left in the folder: no scratch copies.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList {"mySO.ini"});
}

TEST_F(StoreTest, ChangesReachTheDeviceOnlyOnFlush)
{
    Store store("mySO", folder.path());
    store.setValue("clickedLid", "1");
    // The temporary Store reads the file afresh and knows nothing of what the first one holds in
    // memory.
    EXPECT_FALSE(Store("mySO", folder.path()).contains("clickedLid"));
    ASSERT_TRUE(store.flush());
    store.setValue("clickedLid", "2");
    store.setValue("other", "x");
    EXPECT_EQ(Store("mySO", folder.path()).value("clickedLid"), "1");
    // Set and removed between two flushes, so the key is not in the store when either flush runs.
    store.remove("other");
    ASSERT_TRUE(store.flush());
    const Store reopened("mySO", folder.path());
    EXPECT_EQ(reopened.value("clickedLid"), "2");
    EXPECT_FALSE(reopened.contains("other"));
}

TEST_F(StoreTest, StoresOfDifferentNamesAreSeparate)
{
    Store first("first", folder.path());
    first.setValue("key", "one");
    ASSERT_TRUE(first.flush());
    EXPECT_FALSE(Store("second", folder.path()).contains("key"));
}

TEST_F(StoreTest, TheFileIsPrivateToTheUser)
{
    Store store("mySO", folder.path());
    store.setValue("clickedLid", "1");
    ASSERT_TRUE(store.flush());
    // Masks out everything but the read bits of group and others; the owner's bits play no part.
    EXPECT_EQ(QFile::permissions(store.filePath()) & (QFile::ReadOther | QFile::ReadGroup),
        QFile::Permissions());
}

struct DamageCase {
    const char* name;
    QByteArray bytes;
};

// GoogleTest finds this through argument-dependent lookup and shows the case by its name;
// otherwise a failure would print the raw bytes of the struct.
void PrintTo(const DamageCase& c, std::ostream* out)
{
    *out << c.name;
}

// Adds the parameter to StoreTest, so the damaged file goes into the same kind of folder, before
// the store opens it.
class DamagedStore : public StoreTest, public ::testing::WithParamInterface<DamageCase> { };

TEST_P(DamagedStore, OpensEmptyAndCanBeWrittenAgain)
{
    writeFile("mySO.ini", GetParam().bytes);
    Store store("mySO", folder.path());
    // The first case has a well-formed clickedLid=3 line, yet nothing is kept from a file that
    // counts as damaged.
    EXPECT_TRUE(store.keys().isEmpty());
    EXPECT_FALSE(store.contains("clickedLid"));
    store.setValue("clickedLid", "5");
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(Store("mySO", folder.path()).value("clickedLid"), "5");
}

// The binary case gives its length, 8, because it contains zero bytes, and a length taken from a C
// string would stop at the first.
INSTANTIATE_TEST_SUITE_P(Files, DamagedStore,
    ::testing::Values(DamageCase {"unclosed section", "[General\nclickedLid=3\n"},
        DamageCase {"binary", QByteArray("\x00\xff\xfe\x01=\x02\n\x00", 8)},
        DamageCase {"key without value", "clickedLid\n"}));

TEST_F(StoreTest, AnUnreadableStoreOpensEmpty)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir("mySO.ini")); // a folder where the file should be
    Store store("mySO", folder.path());
    EXPECT_TRUE(store.keys().isEmpty());
    store.setValue("clickedLid", "1");
    // The folder of that name cannot be replaced by a file, so the flush has to report failure.
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(store.value("clickedLid"), "1"); // still held in memory
}

TEST_F(StoreTest, AFolderThatCannotBeMadeFailsTheFlushAndLeavesNoFile)
{
    // A folder whose parent is a file cannot be made, even by root.
    writeFile("blocker", "a file");
    Store blocked("mySO", folder.filePath("blocker/inner"));
    blocked.setValue("clickedLid", "2");
    EXPECT_FALSE(blocked.flush());
    EXPECT_EQ(blocked.value("clickedLid"), "2");
    // The failed flush leaves the blocking file alone and nothing of its own beside it.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList {"blocker"});
}

TEST_F(StoreTest, AFullDiskFailsTheFlushAndKeepsTheStoredRecordWhole)
{
    Store store("mySO", folder.path());
    store.setValue("clickedLid", "1");
    ASSERT_TRUE(store.flush());
    store.setValue("clickedLid", "3");
    // These letters alone need 65536 bytes, four times the 16384 given to FullDisk below.
    store.setValue("clickedTosTXT", QString(64 * 1024, u'x'));
    {
        // In force only within this scope; the same store flushes again after it and must then
        // succeed.
        const test::FullDisk full(16 * 1024);
        EXPECT_FALSE(store.flush());
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList {"mySO.ini"});
    // The earlier record is still whole: the failed flush wrote neither the new value nor half a
    // file over it.
    EXPECT_EQ(Store("mySO", folder.path()).value("clickedLid"), "1");
    EXPECT_EQ(store.value("clickedLid"), "3"); // still held, for the next flush
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(Store("mySO", folder.path()).value("clickedLid"), "3");
}

TEST_F(StoreTest, TheNextOpenRemovesWhatAnInterruptedFlushLeftAndNothingElse)
{
    {
        Store store("mySO", folder.path());
        store.setValue("clickedLid", "4");
        ASSERT_TRUE(store.flush());
    }
    // What a flush killed half-way leaves: its scratch folder, with a copy inside, and the save
    // file's temporary copy.
    const QDir dir(folder.path());
    // Both leftovers end in six letters or digits after the store's own prefix, ".mySO-" or
    // "mySO.ini.". The scratch folder has to go although it is not empty.
    ASSERT_TRUE(dir.mkdir(".mySO-a1B2c3"));
    writeFile(".mySO-a1B2c3/written.ini", "clickedLid=9\n");
    writeFile("mySO.ini.Xy7zQw", "clickedLid=9\n");
    // Names that only look alike, and another store's scratch, stay.
    const QStringList others = {".mySO-abc", ".mySO-abcdefg", "mySO.ini.abc", "mySO.ini.abcdefg",
        "mySO.ini.ab-def", "xmySO.ini.abcdef", ".other-abcdef", "other.ini.abcdef", "mySO-abcdef",
        "mySOXini.abcdef"};
    // Each name misses the pattern: three or seven characters instead of six, a hyphen among the
    // six, another prefix, or, in mySOXini.abcdef, a letter where the dot belongs, which an
    // unescaped dot in a regular expression would accept.
    for (const QString& name : others) {
        writeFile(name, "keep");
    }
    // Six letters after the right prefix, but a folder, while the leftover of that form is a file;
    // so it stays.
    ASSERT_TRUE(dir.mkdir("mySO.ini.folder"));
    ASSERT_TRUE(dir.mkdir(".other-Ab12Cd"));

    // Opening alone does the clearing, as no flush follows. The value must be 4 from the real
    // file, not 9 from a leftover.
    const Store reopened("mySO", folder.path());
    EXPECT_EQ(reopened.value("clickedLid"), "4");
    QStringList expected = others;
    expected << "mySO.ini"
             << "mySO.ini.folder"
             << ".other-Ab12Cd";
    // entryList has its own order, so both lists are sorted the same way before they are compared.
    expected.sort();
    QStringList left = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    left.sort();
    EXPECT_EQ(left, expected);
}

TEST_F(StoreTest, NamesThatAreNotPlainFileNamesStayInMemory)
{
    for (const QString name : {"", "../mySO", "a/b", ".hidden", "..", "my SO", "a\\b"}) {
        Store store(name, folder.path());
        // An empty path marks a store without a file: it still holds values, but its flush fails.
        EXPECT_TRUE(store.filePath().isEmpty()) << name.toStdString();
        store.setValue("k", "v");
        EXPECT_FALSE(store.flush()) << name.toStdString();
        EXPECT_EQ(store.value("k"), "v");
    }
    EXPECT_TRUE(
        QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    // The name "../mySO" would end up here, one level above the test folder, where the check
    // before does not look.
    EXPECT_FALSE(QFile::exists(QFileInfo(folder.path()).absolutePath() + "/mySO.ini"));
}

TEST_F(StoreTest, HuelooHomeNamesTheDefaultFolder)
{
    const QByteArray before = qgetenv("HUELOO_HOME");
    qputenv("HUELOO_HOME", folder.path().toUtf8());
    EXPECT_EQ(Store::defaultFolder(), folder.path());
    {
        Store store("mySO");
        EXPECT_EQ(store.filePath(), folder.filePath("mySO.ini"));
        store.setValue("clickedLid", "7");
        // EXPECT rather than ASSERT: a fatal failure would return before the variable is restored,
        // and later tests would see this folder.
        EXPECT_TRUE(store.flush());
    }
    EXPECT_EQ(Store("mySO", folder.path()).value("clickedLid"), "7");
    qunsetenv("HUELOO_HOME");
    EXPECT_NE(Store::defaultFolder(), folder.path());
    // qgetenv gives an empty array for an unset variable, so in that case it stays unset.
    if (!before.isEmpty()) {
        qputenv("HUELOO_HOME", before);
    }
}

} // namespace
} // namespace stage
