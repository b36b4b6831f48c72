/*
 * Checks which fonts are offered for text: the embedded ones from the shipped folder first, then
 * the device's families, filtered and sorted. The fixture registers the shipped fonts before each
 * of its tests, so registering must bear repeating within one process. The device filter is tested
 * with a made-up list of families and then with real font files added to Qt's font database.
 */
#include "TextBoxFixture.h"

#include <QFile>
#include <QFontDatabase>
#include <QTemporaryDir>

namespace texttest {
namespace {

class FontsTest : public ::testing::Test {
protected:
    void SetUp() override { registerShippedFonts(); }
};

TEST_F(FontsTest, TheShippedFontsAreEmbedded)
{
    const std::vector<stage::Font> embedded = stage::fontList(stage::FontSet::Embedded);
    ASSERT_EQ(embedded.size(), 2u);
    EXPECT_EQ(embedded[0], (stage::Font {"Comfortaa", "Regular", true}));
    EXPECT_EQ(embedded[1], (stage::Font {"Comic Neue", "Regular", true}));
    EXPECT_TRUE(stage::isEmbeddedFont("Comic Neue"));
    // Names are matched with their case, which is also why a device family "comic neue" is not
    // taken for the embedded font further down.
    EXPECT_FALSE(stage::isEmbeddedFont("comic neue"));
}

TEST_F(FontsTest, TheFullListHoldsTheEmbeddedFontsFirstThenTheDevicesSorted)
{
    const std::vector<stage::Font> fonts = stage::fontList();
    ASSERT_GT(fonts.size(), 2u) << "the test machine has device fonts";
    EXPECT_EQ(fonts[0], (stage::Font {"Comfortaa", "Regular", true}));
    EXPECT_EQ(fonts[1], (stage::Font {"Comic Neue", "Regular", true}));
    for (std::size_t i = 2; i < fonts.size(); ++i) {
        EXPECT_FALSE(fonts[i].embedded) << fonts[i].name.toStdString();
        // Device families can carry their foundry in brackets, as in "C059 [URW]"; the list shows
        // them without it.
        EXPECT_FALSE(fonts[i].name.contains(u'[')) << fonts[i].name.toStdString();
        EXPECT_FALSE(fonts[i].style.isEmpty());
        // The first device font, at index 2, has only an embedded font before it, which is outside
        // the sorted part.
        if (i > 2) {
            EXPECT_LE(QString::compare(fonts[i - 1].name, fonts[i].name, Qt::CaseInsensitive), 0)
                << fonts[i - 1].name.toStdString() << " before " << fonts[i].name.toStdString();
        }
    }
    // Exactly one, so a copy installed on the device is not listed a second time.
    EXPECT_EQ(std::count_if(fonts.begin(), fonts.end(),
                  [](const stage::Font& f) { return f.name == "Comic Neue"; }),
        1);
}

TEST(DeviceFamiliesTest, OnlyFamiliesThatWriteLettersOncePerFamilyWithoutTheFoundry)
{
    const std::vector<stage::DeviceFamily> device = {
        {"Nimbus Sans [UKWN]", true, false},
        {"C059 [UKWN]", true, false},
        {"C059 [URW]", true, false},
        {"Standard Symbols PS", false, false},
        {"D050000L", false, false},
        // fontconfig reports Latin for symbol and dingbat fonts; the font database still
        // knows them as symbol fonts.
        {"Symbol Claiming Latin", true, false, true, true},
        {"Latin Without Letters", true, false, false, false},
        {"apple symbols private", true, true},
        {"comic neue", true, false},
        {"Comic Neue", true, false},
        {"DejaVu Sans", true, false},
        {"Noto Sans Cyrillic Only", true, false},
        {"Brackets [in] The Middle", true, false},
    };
    // The two C059 entries merge once the foundry is cut, while brackets inside a name stay.
    // "Comic Neue" goes because it is embedded. The order ignores case: by character code "comic
    // neue" would come last.
    const std::vector<QString> expected = {"Brackets [in] The Middle", "C059", "comic neue",
        "DejaVu Sans", "Nimbus Sans", "Noto Sans Cyrillic Only"};
    EXPECT_EQ(stage::usableDeviceFamilies(device, {"Comic Neue", "Comfortaa"}), expected);
}

// Debian's URW fonts: a symbol font and a dingbat font that both claim to write Latin, beside
// ordinary letter fonts of the same foundry.
TEST_F(FontsTest, SymbolAndDingbatFontsAreLeftOutOfTheList)
{
    const QString folder = QStringLiteral("/usr/share/fonts/opentype/urw-base35/");
    for (const char* file : {"StandardSymbolsPS.otf", "D050000L.otf", "NimbusSans-Regular.otf"}) {
        // addApplicationFont returns -1 on failure. The test stops then, since a font that was
        // never loaded would be missing from the list for the wrong reason.
        ASSERT_GE(QFontDatabase::addApplicationFont(folder + QLatin1String(file)), 0)
            << file << " is missing: scripts/install-deps installs fonts-urw-base35";
    }
    // If the font no longer claimed Latin, its absence below would not show that fonts making a
    // false claim are left out.
    ASSERT_TRUE(QFontDatabase::writingSystems("D050000L").contains(QFontDatabase::Latin))
        << "the dingbat font claims Latin, as on Debian";
    std::vector<QString> names;
    for (const stage::Font& font : stage::fontList())
        names.push_back(font.name);
    const auto listed = [&names](const char* name) {
        return std::find(names.begin(), names.end(), QString::fromLatin1(name)) != names.end();
    };
    EXPECT_FALSE(listed("Standard Symbols PS"));
    EXPECT_FALSE(listed("D050000L"));
    // The letter fonts must remain, or a filter that drops everything would pass.
    EXPECT_TRUE(listed("Nimbus Sans"));
    EXPECT_TRUE(listed("DejaVu Sans"));
}

TEST_F(FontsTest, RegisteringAgainAddsNothingAndNonFontsAreSkipped)
{
    // The result is the number of embedded fonts in all, not of those just added: it stays 2 for a
    // repeated, a useless and a missing folder.
    EXPECT_EQ(stage::registerEmbeddedFonts(testsupport::shippedDataPath("fonts")), 2);
    QTemporaryDir dir;
    QFile junk(dir.filePath("broken.ttf"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a font at all");
    // Closed before the folder is scanned, so that the bytes are in the file and not still in
    // QFile's buffer.
    junk.close();
    EXPECT_EQ(stage::registerEmbeddedFonts(dir.path()), 2);
    EXPECT_EQ(stage::registerEmbeddedFonts(dir.filePath("missing")), 2);
    EXPECT_EQ(stage::fontList(stage::FontSet::Embedded).size(), 2u);
}

TEST_F(FontsTest, EmbeddedRenderingFallsBackToAnEmbeddedFont)
{
    EXPECT_EQ(stage::embeddedFamilyFor("Comic Neue"), "Comic Neue");
    // An unknown family gives Comfortaa, the first in the embedded list.
    EXPECT_EQ(stage::embeddedFamilyFor("No Such Font"), "Comfortaa");
}

} // namespace
} // namespace texttest
