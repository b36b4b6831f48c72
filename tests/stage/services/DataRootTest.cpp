/*
 * Checks how a requested data path is confined to the data folder and how that folder is chosen. A
 * path is first judged as text, where it is tidied or refused, and then looked up on disk, where
 * links are resolved and the real target must be a file inside the root. The last tests set the
 * root from the command line; it is shared by the whole process, so they have to put it back.
 */
#include "stage/load/DataRoot.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace stage {
namespace {

struct PathCase {
    const char* path;
    const char* clean; // nullptr: refused
};

// GoogleTest finds this by its name and argument and uses it to show a case; otherwise it would
// print the raw bytes of the struct.
void PrintTo(const PathCase& c, std::ostream* out)
{
    *out << '"' << c.path << '"';
}

class CleanDataPath : public ::testing::TestWithParam<PathCase> { };

TEST_P(CleanDataPath, KeepsRelativePathsAndRefusesEscapes)
{
    const auto [path, expected] = GetParam();
    const auto clean = cleanDataPath(QString::fromUtf8(path));
    if (expected) {
        ASSERT_TRUE(clean.has_value()) << path;
        EXPECT_EQ(*clean, QString::fromUtf8(expected));
    } else {
        // The message is built just when the check fails, that is when there is a value to read.
        EXPECT_FALSE(clean.has_value()) << path << " gave " << clean->toStdString();
    }
}

// Paths that come out as the root itself, such as "." and "menu/..", are refused like those that
// leave it. Backslashes, drive letters and Qt's ":/" resource paths are covered because they can
// lead elsewhere without a leading slash or "../".
INSTANTIATE_TEST_SUITE_P(Paths, CleanDataPath,
    ::testing::Values(PathCase {"lang.xml", "lang.xml"},
        PathCase {"menu/wild/W1.png", "menu/wild/W1.png"},
        PathCase {"./menu//wild/./W1.png", "menu/wild/W1.png"},
        PathCase {"menu..png", "menu..png"}, // dots inside a name are not a step up
        PathCase {"", nullptr}, PathCase {".", nullptr}, PathCase {"/etc/passwd", nullptr},
        PathCase {"../secret.txt", nullptr}, PathCase {"menu/../../secret.txt", nullptr},
        PathCase {"menu/..", nullptr}, PathCase {"..\\secret.txt", nullptr},
        PathCase {"C:/Windows/win.ini", nullptr}, PathCase {":/data/lang.xml", nullptr},
        PathCase {"//server/share", nullptr}));

// Gives each test a fresh root and a second folder beside it with a file that must stay out of
// reach. Both are deleted with the fixture.
class DataFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(outside.isValid() && root.isValid());
        write(root.filePath("lang.xml"), "<langs/>");
        write(outside.filePath("secret.txt"), "secret");
    }
    // Returns nothing because ASSERT_TRUE needs a void function. A failure here ends just this
    // call, but GoogleTest then skips the test body.
    static void write(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QTemporaryDir outside;
    QTemporaryDir root;
};

TEST_F(DataFolder, LocatesFilesInsideTheRootOnly)
{
    EXPECT_EQ(locateDataFile(root.path(), "lang.xml"),
        QFileInfo(root.filePath("lang.xml")).canonicalFilePath());
    EXPECT_FALSE(locateDataFile(root.path(), "missing.xml"));
    const QString relativeOut = QDir(root.path()).relativeFilePath(outside.filePath("secret.txt"));
    // Makes sure the path really climbs out to an existing file, so the refusal below is not
    // simply due to a missing one.
    ASSERT_TRUE(relativeOut.startsWith(".."));
    EXPECT_FALSE(locateDataFile(root.path(), relativeOut));
    EXPECT_FALSE(locateDataFile(root.path(), outside.filePath("secret.txt")));
    QDir().mkpath(root.filePath("menu"));
    EXPECT_FALSE(locateDataFile(root.path(), "menu")); // a folder is not a file
}

TEST_F(DataFolder, ALinkThatPointsOutOfTheRootIsNotFollowed)
{
    ASSERT_TRUE(QFile::link(outside.filePath("secret.txt"), root.filePath("link.txt")));
    // Through this link the path "elsewhere/secret.txt" has no step up in its text, so resolving
    // it on disk is what reveals the escape.
    ASSERT_TRUE(QFile::link(outside.path(), root.filePath("elsewhere")));
    EXPECT_FALSE(locateDataFile(root.path(), "link.txt"));
    EXPECT_FALSE(locateDataFile(root.path(), "elsewhere/secret.txt"));

    // Links as such are allowed; what counts is where they end.
    ASSERT_TRUE(QFile::link(root.filePath("lang.xml"), root.filePath("inside.xml")));
    EXPECT_TRUE(locateDataFile(root.path(), "inside.xml"));
}

TEST(DataRootArguments, TheCommandLineOptionAcceptsBothSpellings)
{
    for (const QStringList& arguments : {QStringList {"hueloo", "--data", "/srv/data"},
             QStringList {"hueloo", "--data=/srv/data"}}) {
        QCommandLineParser parser;
        parser.addOption(dataRootOption());
        ASSERT_TRUE(parser.parse(arguments)) << parser.errorText().toStdString();
        EXPECT_EQ(parser.value(dataRootOption()), "/srv/data");
    }
}

TEST(DataRootArguments, TakeTheFolderOfTheDataOption)
{
    // Kept to restore at the end. The checks below don't abort on failure, so the restoring line
    // is reached in any case.
    const QString before = dataRoot();
    EXPECT_EQ(before, DEFAULT_DATA_ROOT);

    // Options it does not know are passed over and count as success, while a missing or empty
    // folder fails and leaves the root as it was.
    EXPECT_TRUE(applyDataRootArguments({"hueloo", "--other"}));
    EXPECT_EQ(dataRoot(), before);
    EXPECT_FALSE(applyDataRootArguments({"hueloo", "--data"}));
    EXPECT_FALSE(applyDataRootArguments({"hueloo", "--data="}));
    EXPECT_EQ(dataRoot(), before);

    EXPECT_TRUE(applyDataRootArguments({"hueloo", "--data", "/opt/hueloo/data"}));
    EXPECT_EQ(dataRoot(), "/opt/hueloo/data");
    EXPECT_TRUE(applyDataRootArguments({"hueloo", "--data=relative/data"}));
    EXPECT_EQ(dataRoot(), QDir::current().absoluteFilePath("relative/data"));
    setDataRoot(before);
    EXPECT_EQ(dataRoot(), before);
}

} // namespace
} // namespace stage
