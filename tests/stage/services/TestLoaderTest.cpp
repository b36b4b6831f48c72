/*
 * Checks a loader that holds requests back until the test releases, fails or cancels them, so that
 * the order of arrival is in the test's hands. Each test queues loads through the fixture's
 * helpers, steers them by path or by position, then compares the collected reports with the exact
 * sequence expected. Reports follow the order of release, not of request.
 */
#include "stage/load/TestLoader.h"

#include "stage/load/FileLoader.h"
#include "stage/services/LoaderFixture.h"

namespace stage {
namespace {

using test::Report;

class HeldLoads : public test::LoaderTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the loader is built on the fixture's root folder.
        // The optional lets construction wait until then.
        LoaderTest::SetUp();
        loader.emplace(root.path());
    }
    std::optional<TestLoader> loader;
};

TEST_F(HeldLoads, NothingArrivesUntilReleasedThenInTheOrderOfRelease)
{
    text(*loader, "menu/a.txt", &receiver);
    text(*loader, "menu/b.txt", &receiver);
    image(*loader, "menu/pic.png", &receiver);
    turn();
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(loader->pending(), (QStringList {"menu/a.txt", "menu/b.txt", "menu/pic.png"}));

    EXPECT_TRUE(loader->release("menu/pic.png"));
    // Positions count only what is still held: with the picture gone, a.txt is 0 and b.txt is 1.
    EXPECT_TRUE(loader->releaseAt(1)); // menu/b.txt, second of what is left
    EXPECT_TRUE(loader->release("menu/a.txt"));
    // A released load has left the list, so neither its path nor a position finds it again.
    EXPECT_FALSE(loader->release("menu/a.txt"));
    EXPECT_FALSE(loader->releaseAt(0));
    EXPECT_EQ(reports, (std::vector<Report> {{"image", "3x2"}, {"text", "B"}, {"text", "A"}}));
}

TEST_F(HeldLoads, ChosenLoadsFail)
{
    text(*loader, "menu/a.txt", &receiver);
    text(*loader, "menu/b.txt", &receiver);
    // A path marked as failing affects loads already held, but they report only on release. That
    // is why a.txt, failed directly on the next line, is reported first.
    loader->setFailing("menu/b.txt");
    EXPECT_TRUE(loader->fail("menu/a.txt")); // this one load, though the file is there
    loader->releaseAll();
    EXPECT_EQ(reports,
        (std::vector<Report> {{"failed", "menu/a.txt", LoadError::Reason::Unreadable},
            {"failed", "menu/b.txt", LoadError::Reason::Unreadable}}));

    // The mark stays on the path until it is taken off; after that the same file loads normally.
    loader->setFailing("menu/b.txt", false);
    text(*loader, "menu/b.txt", &receiver);
    loader->releaseAll();
    EXPECT_EQ(reports.back(), (Report {"text", "B"}));
}

TEST_F(HeldLoads, AddedFilesComeFirstAndMissingOnesFail)
{
    loader->addText("menu/a.txt", "replaced");
    QImage picture(4, 5, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    // Added under "./made.png" and asked for as "made.png": both spellings must reach the same
    // entry.
    loader->addImage("./made.png", picture);
    text(*loader, "menu/a.txt", &receiver);
    image(*loader, "made.png", &receiver);
    text(*loader, "nowhere.txt", &receiver);
    // A path that climbs out of the root fails even though menu/a.txt was added, and the report
    // keeps the path as it was asked for. Failures count in the total of 4 as well.
    text(*loader, "../menu/a.txt", &receiver);
    EXPECT_EQ(loader->releaseAll(), 4);
    EXPECT_EQ(reports,
        (std::vector<Report> {{"text", "replaced"}, {"image", "4x5"}, {"failed", "nowhere.txt"},
            {"failed", "../menu/a.txt"}}));
}

TEST_F(HeldLoads, GoneReceiversAndCancelledLoadsLeaveTheHeldList)
{
    auto gone = std::make_unique<QObject>();
    text(*loader, "menu/a.txt", gone.get());
    const LoadId cancelled = text(*loader, "menu/b.txt", &receiver);
    text(*loader, "lang.xml", &receiver);
    // Destroying the receiver and cancelling by id both remove the load at once, without a report,
    // so only lang.xml is left to release.
    gone.reset();
    loader->cancel(cancelled);
    EXPECT_EQ(loader->pending(), QStringList {"lang.xml"});
    EXPECT_FALSE(loader->release("menu/a.txt"));
    EXPECT_FALSE(loader->fail("menu/b.txt"));
    EXPECT_EQ(loader->releaseAll(), 1);
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(HeldLoads, ReleaseAllFollowsLoadsThatReportsStart)
{
    loader->loadText("menu/a.txt", &receiver, [&](const QString& t) {
        reports.push_back({"text", t});
        text(*loader, "menu/b.txt", &receiver);
    });
    // The report for a.txt queues b.txt while releaseAll is running. The new load is released in
    // the same call and counted, hence 2.
    EXPECT_EQ(loader->releaseAll(), 2);
    EXPECT_EQ(reports, (std::vector<Report> {{"text", "A"}, {"text", "B"}}));
}

TEST_F(HeldLoads, ModulesAreHeldAndFailLikeFiles)
{
    loader->modules().add("plain", [] { return std::make_unique<test::PlainModule>(); });
    module(*loader, "plain", &receiver);
    // A name with no factory is still held like the others and fails only when released.
    module(*loader, "unknown", &receiver);
    EXPECT_EQ(loader->pending(), (QStringList {"plain", "unknown"}));
    loader->releaseAll();
    EXPECT_EQ(reports, (std::vector<Report> {{"module", "stage::Module"}, {"failed", "unknown"}}));
}

TEST_F(HeldLoads, InstalledAsTheLoaderEveryoneUses)
{
    Loader::setInstance(&*loader);
    EXPECT_EQ(&Loader::instance(), &*loader);
    // The instance is a plain pointer to the fixture's loader, so it must be reset before the
    // fixture goes, or later users would reach a destroyed object.
    Loader::setInstance(nullptr);
    EXPECT_NE(dynamic_cast<FileLoader*>(&Loader::instance()), nullptr);
}

} // namespace
} // namespace stage
