/*
 * Checks which fonts the stage offers: the embedded ones shipped with it, then the usable families
 * of the device. The fixture registers the shipped fonts before each of its tests, which is
 * harmless to repeat because registering the same files adds nothing. The filtering of device
 * families is tested on a made-up list, so its result does not depend on the machine.
 */
#include "TextBoxFixture.h"

#include <QFile>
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
    // Embedded names are matched with their case, which the device filter below relies on too.
    EXPECT_FALSE(stage::isEmbeddedFont("comic neue"));
}

TEST_F(FontsTest, TheFullListHoldsTheEmbeddedFontsFirstThenTheDevicesSorted)
{
    const std::vector<stage::Font> fonts = stage::fontList();
    // An assertion rather than an expectation, since the lines below index into the list.
    ASSERT_GT(fonts.size(), 2u) << "the test machine has device fonts";
    EXPECT_EQ(fonts[0], (stage::Font {"Comfortaa", "Regular", true}));
    EXPECT_EQ(fonts[1], (stage::Font {"Comic Neue", "Regular", true}));
    for (std::size_t i = 2; i < fonts.size(); ++i) {
        EXPECT_FALSE(fonts[i].embedded) << fonts[i].name.toStdString();
        EXPECT_FALSE(fonts[i].name.contains(u'[')) << fonts[i].name.toStdString();
        EXPECT_FALSE(fonts[i].style.isEmpty());
        // The sorted part starts at index 2, so the first pair to compare is 2 and 3; entry 1 is
        // an embedded font outside that order.
        if (i > 2) {
            EXPECT_LE(QString::compare(fonts[i - 1].name, fonts[i].name, Qt::CaseInsensitive), 0)
                << fonts[i - 1].name.toStdString() << " before " << fonts[i].name.toStdString();
        }
    }
    // A device copy of an embedded font must not appear a second time.
    EXPECT_EQ(std::count_if(fonts.begin(), fonts.end(),
                  [](const stage::Font& f) { return f.name == "Comic Neue"; }),
        1);
}

// Eleven families come down to six. The two C059 entries merge once the bracketed ending is cut,
// while brackets inside a name stay. A false first flag drops two families and a true second flag
// drops one. "Comic Neue" goes because it is embedded, but "comic neue" stays, and sorts between
// C059 and DejaVu Sans because order ignores case.
TEST(DeviceFamiliesTest, OnlyFamiliesThatWriteLettersOncePerFamilyWithoutTheFoundry)
{
    const std::vector<stage::DeviceFamily> device = {
        {"Nimbus Sans [UKWN]", true, false},
        {"C059 [UKWN]", true, false},
        {"C059 [URW]", true, false},
        {"Standard Symbols PS", false, false},
        {"D050000L", false, false},
        {"apple symbols private", true, true},
        {"comic neue", true, false},
        {"Comic Neue", true, false},
        {"DejaVu Sans", true, false},
        {"Noto Sans Cyrillic Only", true, false},
        {"Brackets [in] The Middle", true, false},
    };
    const std::vector<QString> expected = {"Brackets [in] The Middle", "C059", "comic neue",
        "DejaVu Sans", "Nimbus Sans", "Noto Sans Cyrillic Only"};
    EXPECT_EQ(stage::usableDeviceFamilies(device, {"Comic Neue", "Comfortaa"}), expected);
}

TEST_F(FontsTest, RegisteringAgainAddsNothingAndNonFontsAreSkipped)
{
    // The result is the total of embedded fonts, not the number just added, so it stays 2 for a
    // repeat, a broken file and a missing folder.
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
    // The fallback is the first font of the embedded list.
    EXPECT_EQ(stage::embeddedFamilyFor("No Such Font"), "Comfortaa");
}

} // namespace
} // namespace texttest
