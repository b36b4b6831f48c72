/*
 * Starts the shell on a damaged settings file, picks a language, and starts again to see that the
 * choice was stored. The file has to be written before the first start, and restart leaves it in
 * place for the second shell to read.
 */
#include "ShellFixture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>

namespace shell::test {
namespace {

// A store file that reads as keys QSettings cannot write back as they were read, alone or beside
// an earlier choice's leftovers.
struct DamagedStoreCase {
    const char* name;
    QByteArray bytes;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const DamagedStoreCase& c, std::ostream* out)
{
    *out << c.name;
}

class DamagedStoreStartUp : public ShellTest,
                            public ::testing::WithParamInterface<DamagedStoreCase> {
protected:
    void restart()
    {
        stage.removeChild(main);
        // Deferred deletions otherwise wait for an event loop. Running them here lets an old shell
        // queued for deletion go before the new one starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        main = nullptr;
        start();
    }
};

TEST_P(DamagedStoreStartUp, TheLanguageChoiceIsKeptForTheNextStart)
{
    {
        // The inner block closes the file, so its bytes are on disk before the shell reads them.
        QFile file(home.filePath("mySO.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(GetParam().bytes);
    }
    start();
    releaseAll();
    ASSERT_EQ(main->langButtons().size(), 2u);
    tap(main->langButtons().at(1));
    EXPECT_EQ(main->record().clickedLid, "3");

    restart();
    // The list of the chosen language is requested straight away, without the language screen. The
    // second case's file held 7 and 8, so a 3 can come only from the tap.
    EXPECT_EQ(loader.pending(), QStringList {"menu3.xml"});
    EXPECT_TRUE(main->langButtons().empty());
    EXPECT_EQ(text("catF"), "de categories");
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedStoreStartUp,
    ::testing::Values(DamagedStoreCase {"found by fuzzing",
                          QByteArray::fromBase64(
                              "PVtHAHNOYW1lPVRlcm1zIG9iIFNlcnZpI2UKL2xwY2tlZFRvc1QkJCQkY3NOYW1l"
                              "PVRlcm1zIG9iIFNlcnZpI2UKLz1bR2VuZXIQbF0=")},
        DamagedStoreCase {
            "a trailing slash beside a choice cut short", "clickedLid=7\nclickedLid/=8\n"}));

} // namespace
} // namespace shell::test
