#include "stage/store/Store.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace stage {
namespace {

using Values = QMap<QString, QString>;

Values contents(const Store& store)
{
    Values values;
    for (const QString& key : store.keys()) {
        values.insert(key, store.value(key));
    }
    return values;
}

// A store file that reads, in part or whole, as keys that cannot be written back as they were.
struct UnwritableCase {
    const char* name;
    QByteArray bytes;
    Values kept; // what the store holds on opening
};

void PrintTo(const UnwritableCase& c, std::ostream* out)
{
    *out << c.name;
}

class UnwritableStore : public ::testing::TestWithParam<UnwritableCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        QFile file(folder.filePath("mySO.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(GetParam().bytes);
    }
    QTemporaryDir folder;
};

TEST_P(UnwritableStore, KeepsOnlyWhatCanBeWrittenBackAndStoresANewChoice)
{
    Store store("mySO", folder.path());
    EXPECT_EQ(contents(store), GetParam().kept);

    store.setValue("clickedLid", "5");
    ASSERT_TRUE(store.flush());
    Values expected = GetParam().kept;
    expected.insert("clickedLid", "5");
    EXPECT_EQ(contents(Store("mySO", folder.path())), expected);
    // And again, as at every later start.
    store.setValue("clickedLid", "6");
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(Store("mySO", folder.path()).value("clickedLid"), "6");
}

INSTANTIATE_TEST_SUITE_P(Files, UnwritableStore,
    ::testing::Values(
        // Found by fuzzing: it reads as the one key "/".
        UnwritableCase {"slash key from fuzzing",
            QByteArray::fromBase64(
                "PVtHAHNOYW1lPVRlcm1zIG9iIFNlcnZpI2UKL2xwY2tlZFRvc1QkJCQkY3NOYW1l"
                "PVRlcm1zIG9iIFNlcnZpI2UKLz1bR2VuZXIQbF0="),
            {}},
        UnwritableCase {"doubled slash onto another key", "clickedLid=3\na/b=1\na//b=2\n",
            {{"clickedLid", "3"}, {"a/b", "1"}}},
        UnwritableCase {"trailing slash onto another key", "clickedLid=3\nclickedLid/=4\n",
            {{"clickedLid", "3"}}},
        UnwritableCase {"leading slash onto another key", "/clickedLid=4\nclickedLid=3\n",
            {{"clickedLid", "3"}}}));

} // namespace
} // namespace stage
