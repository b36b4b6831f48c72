/*
 * Drives DesktopDocumentService against a temporary folder and checks both what its calls report
 * and what is left on disk. write() answers at once with a path or an empty optional, while
 * createDocument() hands a DocumentOutcome to a callback once the event loop runs. The fixture
 * gives each test its own folder, and files() and contents() read it back without going through
 * the service. The title cases hold documentFileName() and write() to the same expected name.
 */
#include "FullDisk.h"
#include "stage/platform/DesktopDocumentService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace stage {
namespace {

class DocumentTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    // Hidden entries are listed too, so a leftover scratch file would show up and fail the
    // comparison. Sorting by name puts "a (1).png" before "a.png", because a space sorts before a
    // dot; expected lists follow that order.
    QStringList files() const
    {
        return QDir(folder.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
    static QByteArray contents(const QString& path)
    {
        QFile file(path);
        // The marker keeps a file that cannot be opened apart from one that is merely empty.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }
    QTemporaryDir folder;
};

TEST_F(DocumentTest, ASecondDocumentOfTheSameNameGetsANumberBeforeTheExtension)
{
    const DesktopDocumentService service(folder.path());
    std::vector<QString> paths;
    for (const QByteArray bytes : {"first", "second", "third"}) {
        const auto path = service.write(bytes, "HU_img_2024_3_7_9_5_2.png", "image/*");
        ASSERT_TRUE(path.has_value());
        paths.push_back(*path);
    }
    // In order of writing the names are the plain title, then (1), then (2); the list looks
    // different only because it is sorted.
    EXPECT_EQ(files(),
        (QStringList {"HU_img_2024_3_7_9_5_2 (1).png", "HU_img_2024_3_7_9_5_2 (2).png",
            "HU_img_2024_3_7_9_5_2.png"}));
    EXPECT_EQ(contents(paths[0]), "first");
    EXPECT_EQ(contents(paths[1]), "second");
    EXPECT_EQ(contents(paths[2]), "third");
    EXPECT_EQ(paths[1], folder.filePath("HU_img_2024_3_7_9_5_2 (1).png"));
}

struct TitleCase {
    const char* title;
    const char* mimeType;
    const char* fileName;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TitleCase.
void PrintTo(const TitleCase& c, std::ostream* out)
{
    *out << '"' << c.title << '"';
}

class DocumentTitle : public DocumentTest, public ::testing::WithParamInterface<TitleCase> { };

TEST_P(DocumentTitle, StaysOneFileInsideTheFolder)
{
    const auto [title, mimeType, fileName] = GetParam();
    EXPECT_EQ(documentFileName(QString::fromUtf8(title), mimeType), QString::fromUtf8(fileName));

    const auto path
        = DesktopDocumentService(folder.path()).write("x", QString::fromUtf8(title), mimeType);
    ASSERT_TRUE(path.has_value());
    // The parent of the written file must be the folder itself, so a title can neither climb out
    // nor create a subfolder.
    EXPECT_EQ(QFileInfo(*path).absolutePath(), QFileInfo(folder.path()).absoluteFilePath());
    EXPECT_EQ(files(), QStringList {QString::fromUtf8(fileName)});
}

INSTANTIATE_TEST_SUITE_P(Titles, DocumentTitle,
    ::testing::Values(
        TitleCase {"HU_img_2025_12_31_23_59_59.png", "image/*", "HU_img_2025_12_31_23_59_59.png"},
        TitleCase {"../../escape.png", "image/*", "_.._escape.png"},
        TitleCase {"/etc/passwd", "image/*", "_etc_passwd"},
        TitleCase {"..", "image/*", "Untitled"}, TitleCase {"", "image/png", "Untitled.png"},
        TitleCase {"a\\b:c*d?e\"f<g>h|i\nj.png", "image/*", "a_b_c_d_e_f_g_h_i_j.png"},
        TitleCase {".hidden", "image/*", "hidden"},
        TitleCase {"picture", "image/png", "picture.png"},
        TitleCase {"Zeichnung für Oma.png", "image/*", "Zeichnung für Oma.png"}));

TEST_F(DocumentTest, AVeryLongTitleIsShortenedButKeepsItsExtension)
{
    // The input has 504 characters, and the ending "x.png" shows that the cut is taken from the
    // stem and not from the tail.
    const QString name = documentFileName(QString(500, u'x') + ".png", "image/*");
    EXPECT_LE(name.size(), 200);
    EXPECT_TRUE(name.endsWith("x.png"));
}

TEST_F(DocumentTest, AFailedWriteLeavesNoFileAndReportsFailure)
{
    // A folder below a regular file can be neither made nor written, even by root.
    QFile blocker(folder.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    DesktopDocumentService service(folder.filePath("blocker/pictures"));
    EXPECT_FALSE(service.write("bytes", "a.png", "image/*").has_value());

    QObject receiver;
    std::vector<DocumentOutcome> outcomes;
    service.createDocument("bytes", "a.png", "image/*", &receiver,
        [&](const DocumentOutcome& outcome) { outcomes.push_back(outcome); });
    // The failure is already certain here, yet it must wait for the event loop just as a success
    // does.
    EXPECT_TRUE(outcomes.empty());
    QCoreApplication::processEvents();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].status, DocumentOutcome::Status::Failed);
    EXPECT_TRUE(outcomes[0].location.isEmpty());
    EXPECT_EQ(files(), QStringList {"blocker"});
}

TEST_F(DocumentTest, AFullDiskLeavesNoPartialFileAndTheOldPictureWhole)
{
    const DesktopDocumentService service(folder.path());
    ASSERT_TRUE(service.write("the first picture", "a.png", "image/*").has_value());
    // 256 KiB is well over the 64 KiB limit set below, so neither write can fit.
    const QByteArray big(256 * 1024, 'p');
    {
        // The limit holds until the closing brace, so the final write, which has to succeed, must
        // stay outside this block.
        const test::FullDisk full(64 * 1024);
        // One write meets a taken name and the other a free one; both paths have to clean up after
        // themselves.
        EXPECT_FALSE(service.write(big, "a.png", "image/*").has_value());
        EXPECT_FALSE(service.write(big, "b.png", "image/*").has_value());
    }
    EXPECT_EQ(files(), QStringList {"a.png"});
    EXPECT_EQ(contents(folder.filePath("a.png")), "the first picture");

    // Room again: the next save arrives whole.
    const auto path = service.write(big, "b.png", "image/*");
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(contents(*path), big);
}

TEST_F(DocumentTest, AWriteOverAFolderOfTheSameNameTakesTheNextName)
{
    // A folder occupies the name just as a file would, and it must survive the write.
    ASSERT_TRUE(QDir(folder.path()).mkdir("a.png"));
    const auto path = DesktopDocumentService(folder.path()).write("bytes", "a.png", "image/*");
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(QFileInfo(*path).fileName(), "a (1).png");
    EXPECT_TRUE(QFileInfo(folder.filePath("a.png")).isDir());
}

TEST_F(DocumentTest, TheOutcomeArrivesLaterAndOnlyWhileTheReceiverLives)
{
    DesktopDocumentService service(folder.path());
    QObject receiver;
    auto gone = std::make_unique<QObject>();
    std::vector<DocumentOutcome> outcomes;
    const auto record = [&](const DocumentOutcome& outcome) { outcomes.push_back(outcome); };
    service.createDocument("one", "a.png", "image/*", &receiver, record);
    service.createDocument("two", "a.png", "image/*", gone.get(), record);
    service.createDocument("three", "a.png", "image/*"); // nobody listens; still written
    // The receiver has to die after its call but before the events are processed, while its
    // outcome is still on the way.
    gone.reset();
    QCoreApplication::processEvents();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].status, DocumentOutcome::Status::Created);
    EXPECT_EQ(outcomes[0].location, folder.filePath("a.png"));
    // All three documents exist although one outcome was heard: a receiver decides who is told,
    // not whether the bytes are written. The numbers follow the order of the calls, so "three" is
    // in "a (2).png".
    EXPECT_EQ(files(), (QStringList {"a (1).png", "a (2).png", "a.png"}));
    EXPECT_EQ(contents(folder.filePath("a (2).png")), "three");
}

TEST_F(DocumentTest, HuelooPicturesNamesTheDefaultFolder)
{
    const QByteArray before = qgetenv("HUELOO_PICTURES");
    // None of these nested folders exists yet; the write has to create them.
    qputenv("HUELOO_PICTURES", folder.filePath("made/on/demand").toUtf8());
    const auto path = DesktopDocumentService().write("png", "a.png", "image/*");
    // Cleared before defaultFolder() is asked below, so that the answer there is the built-in
    // folder and not the one from the variable.
    qunsetenv("HUELOO_PICTURES");
    EXPECT_EQ(path, folder.filePath("made/on/demand/a.png"));
    EXPECT_TRUE(DesktopDocumentService::defaultFolder().endsWith("/Hueloo"));
    // The environment belongs to the whole process, so a value set before the test is put back for
    // later ones.
    if (!before.isEmpty()) {
        qputenv("HUELOO_PICTURES", before);
    }
}

} // namespace
} // namespace stage
