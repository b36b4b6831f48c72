/*
 * Runs FileLoader on the small data folder that test::LoaderTest writes. The fixture's text(),
 * image() and module() start loads whose callbacks append to reports, and turn() processes the
 * pending events that deliver them. A test therefore starts its loads first, then cancels them or
 * destroys a receiver or the loader, and calls turn() last to see what still arrives. Reports are
 * compared in order, so the sequence of delivery is checked along with the content.
 */
#include "stage/load/FileLoader.h"

#include "stage/load/DataRoot.h"
#include "stage/services/LoaderFixture.h"

namespace stage {
namespace {

using test::Report;

class FileLoaderTest : public test::LoaderTest {
protected:
    void SetUp() override
    {
        // The base class creates the files and must run before a loader is pointed at them.
        LoaderTest::SetUp();
        loader.emplace(root.path());
    }
    // Optional so that it can be built after the folder is ready and destroyed in the middle of a
    // test.
    std::optional<FileLoader> loader;
};

TEST_F(FileLoaderTest, EachKindArrivesInALaterTurnNeverInsideTheCall)
{
    loader->modules().add("plain", [] { return std::make_unique<test::PlainModule>(); });
    text(*loader, "lang.xml", &receiver);
    image(*loader, "menu/pic.png", &receiver);
    module(*loader, "plain", &receiver);
    EXPECT_TRUE(reports.empty());
    turn();
    // The reports come in the order of the calls, whatever their kind. The module reads as
    // "stage::Module" because PlainModule has no Q_OBJECT, so its meta object is that of the base
    // class.
    EXPECT_EQ(reports,
        (std::vector<Report> {
            {"text", "<langs>zażółć</langs>"}, {"image", "3x2"}, {"module", "stage::Module"}}));
    ASSERT_EQ(images.size(), 1u);
    // Premultiplied, the half-transparent red would read about 0x80800000.
    EXPECT_EQ(images[0].pixel(2, 1), 0x80FF0000u); // not premultiplied on the way
}

struct FailureCase {
    const char* path;
    LoadError::Reason reason;
};

void PrintTo(const FailureCase& c, std::ostream* out)
{
    *out << '"' << c.path << '"';
}

class FileLoaderFailure : public FileLoaderTest,
                          public ::testing::WithParamInterface<FailureCase> { };

TEST_P(FileLoaderFailure, ReportsAFailureOnceInALaterTurn)
{
    const auto [path, reason] = GetParam();
    // A file just outside the root, which no data path may reach.
    QFile::copy(root.filePath("lang.xml"), root.filePath("../hueloo-outside.xml"));
    image(*loader, path, &receiver);
    EXPECT_TRUE(reports.empty());
    turn();
    EXPECT_EQ(reports, (std::vector<Report> {{"failed", path, reason}}));
    // A second turn would bring out a failure that was reported twice.
    turn();
    EXPECT_EQ(reports.size(), 1u);
    QFile::remove(root.filePath("../hueloo-outside.xml"));
}

// The path is always loaded as a picture. Paths that leave the root count as Missing even though
// the file outside exists, and "menu/../../" leaves it by climbing one level more than it
// descends. Unreadable is for files that are found but do not decode.
INSTANTIATE_TEST_SUITE_P(Paths, FileLoaderFailure,
    ::testing::Values(FailureCase {"menu/missing.png", LoadError::Reason::Missing},
        FailureCase {"../hueloo-outside.xml", LoadError::Reason::Missing},
        FailureCase {"menu/../../hueloo-outside.xml", LoadError::Reason::Missing},
        FailureCase {"/etc/hostname", LoadError::Reason::Missing},
        FailureCase {"", LoadError::Reason::Missing},
        FailureCase {"menu/broken.png", LoadError::Reason::Unreadable},
        FailureCase {"lang.xml", LoadError::Reason::Unreadable})); // text is not a picture

TEST_F(FileLoaderTest, TheDataRootIsReadAtEachLoadWhenNoneWasGiven)
{
    const QString before = dataRoot();
    FileLoader fromDataRoot;
    // Set after the loader was built and before the load, so the text arrives only if the root is
    // looked up at the load.
    setDataRoot(root.path());
    text(fromDataRoot, "menu/a.txt", &receiver);
    turn();
    setDataRoot(before);
    EXPECT_EQ(reports, (std::vector<Report> {{"text", "A"}}));
}

TEST_F(FileLoaderTest, ADroppedReceiverOrACancelledLoadHearsNothing)
{
    auto gone = std::make_unique<QObject>();
    text(*loader, "menu/a.txt", gone.get());
    const LoadId cancelled = text(*loader, "menu/b.txt", &receiver);
    const LoadId kept = text(*loader, "lang.xml", &receiver);
    text(*loader, "menu/missing.txt", nullptr); // nobody to tell, not even of the failure
    EXPECT_TRUE(loader->isPending(cancelled));
    // Both the dropped receiver and the cancelled id must be dealt with before turn(), while their
    // loads are still pending.
    gone.reset();
    loader->cancel(cancelled);
    EXPECT_FALSE(loader->isPending(cancelled));
    EXPECT_TRUE(loader->isPending(kept));
    turn();
    EXPECT_EQ(reports, (std::vector<Report> {{"text", "<langs>zażółć</langs>"}}));
    // An id stops being pending once its report has been delivered.
    EXPECT_FALSE(loader->isPending(kept));
}

TEST_F(FileLoaderTest, CancelAllDropsEveryLoadOfOneReceiverOnly)
{
    QObject other;
    text(*loader, "menu/a.txt", &receiver);
    image(*loader, "menu/pic.png", &receiver);
    text(*loader, "menu/b.txt", &other);
    // Loads are matched by receiver across kinds: the text and the image go, and the text for the
    // other receiver stays.
    loader->cancelAll(&receiver);
    turn();
    EXPECT_EQ(reports, (std::vector<Report> {{"text", "B"}}));
}

TEST_F(FileLoaderTest, ModulesAreFreshEveryTimeAndUnknownNamesFail)
{
    int made = 0;
    loader->modules().add("plain", [&] {
        ++made;
        return std::make_unique<test::PlainModule>();
    });
    // A factory that returns null is registered, yet its load must fail like one for an unknown
    // name.
    loader->modules().add("empty", [] { return std::unique_ptr<Module>(); });
    module(*loader, "plain", &receiver);
    module(*loader, "plain", &receiver);
    module(*loader, "nothing", &receiver);
    module(*loader, "empty", &receiver);
    EXPECT_EQ(made, 0); // nothing is made before the load completes
    turn();
    EXPECT_EQ(made, 2);
    ASSERT_EQ(modules.size(), 2u);
    // Both modules are still held in the vector, so different addresses really mean different
    // objects.
    EXPECT_NE(modules[0].get(), modules[1].get());
    EXPECT_EQ(reports[2], (Report {"failed", "nothing"}));
    EXPECT_EQ(reports[3], (Report {"failed", "empty"}));

    loader->modules().remove("plain");
    module(*loader, "plain", &receiver);
    turn();
    EXPECT_EQ(reports.back(), (Report {"failed", "plain"}));
}

TEST_F(FileLoaderTest, AReportMayStartTheNextLoadWhichAgainArrivesLater)
{
    loader->loadText("menu/a.txt", &receiver, [&](const QString& t) {
        reports.push_back({"text", t});
        text(*loader, "menu/b.txt", &receiver);
        // The load started just above must not have reported yet, even though it began inside a
        // report.
        EXPECT_EQ(reports.size(), 1u);
    });
    turn();
    // Gives the load that was started during the first turn a turn of its own.
    turn();
    EXPECT_EQ(reports, (std::vector<Report> {{"text", "A"}, {"text", "B"}}));
}

TEST_F(FileLoaderTest, DestroyingTheLoaderWithLoadsOnTheWayReportsNothing)
{
    text(*loader, "menu/a.txt", &receiver);
    // The receiver is still alive, so the silence has to come from the loader's own end.
    loader.reset();
    turn();
    EXPECT_TRUE(reports.empty());
}

} // namespace
} // namespace stage
