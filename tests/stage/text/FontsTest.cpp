#include "TextBoxFixture.h"

#include <QFile>
#include <QTemporaryDir>

namespace texttest {
namespace {

class FontsTest : public ::testing::Test {
protected:
    void SetUp() override { registerShippedFonts(); }
};

const stage::Font* find(const std::vector<stage::Font>& fonts, const QString& name)
{
    const auto it = std::find_if(
        fonts.begin(), fonts.end(), [&](const stage::Font& f) { return f.name == name; });
    return it == fonts.end() ? nullptr : &*it;
}

TEST_F(FontsTest, TheShippedFontsAreEmbedded)
{
    const std::vector<stage::Font> embedded = stage::fontList(stage::FontSet::Embedded);
    ASSERT_EQ(embedded.size(), 2u);
    EXPECT_EQ(embedded[0], (stage::Font {"Comfortaa", "Regular", true}));
    EXPECT_EQ(embedded[1], (stage::Font {"Comic Neue", "Regular", true}));
    EXPECT_TRUE(stage::isEmbeddedFont("Comic Neue"));
    EXPECT_FALSE(stage::isEmbeddedFont("comic neue"));
}

TEST_F(FontsTest, TheFullListHoldsEmbeddedAndDeviceFontsSortedWithoutRegardToCase)
{
    const std::vector<stage::Font> fonts = stage::fontList();
    ASSERT_GT(fonts.size(), 2u) << "the test machine has device fonts";
    for (std::size_t i = 1; i < fonts.size(); ++i)
        EXPECT_LE(QString::compare(fonts[i - 1].name, fonts[i].name, Qt::CaseInsensitive), 0)
            << fonts[i - 1].name.toStdString() << " before " << fonts[i].name.toStdString();
    ASSERT_NE(find(fonts, "Comic Neue"), nullptr);
    EXPECT_TRUE(find(fonts, "Comic Neue")->embedded);
    const auto device = std::find_if(
        fonts.begin(), fonts.end(), [](const stage::Font& f) { return !f.embedded; });
    ASSERT_NE(device, fonts.end());
    EXPECT_FALSE(device->style.isEmpty());
    EXPECT_EQ(std::count_if(fonts.begin(), fonts.end(),
                  [](const stage::Font& f) { return f.name == "Comic Neue"; }),
        1);
}

TEST_F(FontsTest, RegisteringAgainAddsNothingAndNonFontsAreSkipped)
{
    EXPECT_EQ(stage::registerEmbeddedFonts(testsupport::shippedDataPath("fonts")), 2);
    QTemporaryDir dir;
    QFile junk(dir.filePath("broken.ttf"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a font at all");
    junk.close();
    EXPECT_EQ(stage::registerEmbeddedFonts(dir.path()), 2);
    EXPECT_EQ(stage::registerEmbeddedFonts(dir.filePath("missing")), 2);
    EXPECT_EQ(stage::fontList(stage::FontSet::Embedded).size(), 2u);
}

TEST_F(FontsTest, EmbeddedRenderingFallsBackToAnEmbeddedFont)
{
    EXPECT_EQ(stage::embeddedFamilyFor("Comic Neue"), "Comic Neue");
    EXPECT_EQ(stage::embeddedFamilyFor("No Such Font"), "Comfortaa");
}

} // namespace
} // namespace texttest
