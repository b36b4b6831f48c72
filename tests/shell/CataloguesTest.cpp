/*
 * Feeds small XML documents to the readers of the language catalogue, the category list and the
 * page list. The catalogue reader finds its fields by element name inside an lcategory, so their
 * order is free. The two list readers gather equal elements across the whole document and join the
 * lists by position, so an element left out moves later values to an earlier entry. The result is
 * an optional, which keeps a damaged document apart from a sound one without entries.
 */
#include "shell/Catalogues.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

TEST(LanguageCatalogueTest, TakesEveryFieldByNameWhateverTheOrderAndTrimsIt)
{
    // btnName and btnString occur under several parents, so the parent decides the field they
    // fill. The btnName under rate has no field of its own and must not leak into another.
    const QByteArray xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<alang>
  <lcategory>
    <policy><btnString>  Private
text  </btnString><btnName>Privacy Policy</btnName></policy>
    <rate><btnStringiOS>https://ios</btnStringiOS><btnName>Ignored</btnName>
      <btnStringAndroid> market://details?id=app </btnStringAndroid></rate>
    <about><btnName>Share</btnName><btnString>About</btnString></about>
    <terms><tBody>
Line one
Line two
</tBody><tHeader>Terms</tHeader></terms>
    <btnParents>More</btnParents>
    <settingsMenu>Languages</settingsMenu>
    <aboveMenu>Category</aboveMenu>
    <lname>English</lname>
    <lid> 1 </lid>
  </lcategory>
</alang>)";
    const auto entries = readLanguageCatalogue(xml);
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 1u);
    const LanguageEntry& e = entries->front();
    EXPECT_EQ(e.langN, "English");
    // The spaces round the number have to go, since " 1 " would not compare equal to "1".
    EXPECT_EQ(e.record.clickedLid, "1");
    EXPECT_EQ(e.record.clickedCategoryName, "Category");
    EXPECT_EQ(e.record.clickedsettingsLanguage, "Languages");
    EXPECT_EQ(e.record.clickedMoreParents, "More");
    EXPECT_EQ(e.record.clickedTosName, "Terms");
    // Only the outer line breaks are trimmed; the one between the two lines belongs to the text.
    EXPECT_EQ(e.record.clickedTosTXT, "Line one\nLine two");
    EXPECT_EQ(e.record.clickedAboutName, "Share");
    EXPECT_EQ(e.record.clickedAboutTXT, "About");
    EXPECT_EQ(e.record.clickedRateAndLink, "market://details?id=app");
    EXPECT_EQ(e.record.clickedRateiOSLink, "https://ios");
    EXPECT_EQ(e.record.clickedPrivacyName, "Privacy Policy");
    EXPECT_EQ(e.record.clickedPrivacyTXT, "Private\ntext");
}

TEST(LanguageCatalogueTest, MissingElementsReadEmptyAndEntriesKeepTheirOrder)
{
    // The second entry has an empty terms element and no lname, and an unknown element stands
    // between the two entries. None of this may fail the reading or shift a value from one entry
    // to the other.
    const QByteArray xml = "<alang><lcategory><lid>2</lid><lname>Polski</lname></lcategory>"
                           "<other/><lcategory><lid>9</lid><terms/></lcategory></alang>";
    const auto entries = readLanguageCatalogue(xml);
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 2u);
    EXPECT_EQ((*entries)[0].langN, "Polski");
    EXPECT_EQ((*entries)[0].record.clickedPrivacyName, "");
    EXPECT_EQ((*entries)[1].record.clickedLid, "9");
    EXPECT_EQ((*entries)[1].record.clickedTosName, "");
    EXPECT_EQ((*entries)[1].langN, "");
}

TEST(CataloguesTest, DamagedDocumentsReadAsNoneAndEmptyOnesAsEmpty)
{
    // Input that is empty, cut short or not XML at all gives no value, so a caller can tell it
    // from an empty list.
    for (const QByteArray& bad : {QByteArray(""), QByteArray("<alang><lcategory>"),
             QByteArray("not xml at all"), QByteArray("\xff\xfe\x00<")}) {
        EXPECT_FALSE(readLanguageCatalogue(bad)) << bad.toStdString();
        EXPECT_FALSE(readCategoryList(bad)) << bad.toStdString();
        EXPECT_FALSE(readPageList(bad)) << bad.toStdString();
    }
    // A sound root without entries does give a value, and its list is empty.
    EXPECT_EQ(readLanguageCatalogue("<alang/>")->size(), 0u);
    EXPECT_EQ(readCategoryList("<menu/>")->size(), 0u);
    EXPECT_EQ(readPageList("<menu/>")->size(), 0u);
}

TEST(CategoryListTest, PairsTheFourListsByPosition)
{
    const QByteArray xml = "<menu>"
                           "<image><iurl>a.png</iurl><ilink>sub1.xml</ilink>"
                           "<ititle>A</ititle><iblurb>blurb a</iblurb></image>"
                           "<image><iurl>b.png</iurl>" // no ilink: the pairing shifts
                           "<ititle>B</ititle><iblurb>blurb b</iblurb></image>"
                           "<image><iurl>c.png</iurl><ilink>sub3.xml</ilink>"
                           "<ititle>C</ititle><iblurb>blurb c</iblurb></image>"
                           "</menu>";
    const auto categories = readCategoryList(xml);
    ASSERT_TRUE(categories);
    // The links read as the list sub1.xml, sub3.xml. The second category therefore takes sub3.xml,
    // which stood in the third image, and the third finds the list used up and gets an empty link.
    const std::vector<Category> expected = {
        {"a.png", "sub1.xml", "A", "blurb a"},
        {"b.png", "sub3.xml", "B", "blurb b"},
        {"c.png", "", "C", "blurb c"},
    };
    EXPECT_EQ(*categories, expected);
}

TEST(CategoryListTest, TheCountIsTheNumberOfPictures)
{
    // The image has a link and a title but no iurl. The number of iurl elements sets the length,
    // so there is no category.
    const auto categories
        = readCategoryList("<menu><image><ilink>x.xml</ilink><ititle>T</ititle></image></menu>");
    ASSERT_TRUE(categories);
    EXPECT_TRUE(categories->empty());
}

TEST(PageListTest, PairsByPositionAndCountsPictures)
{
    const QByteArray xml = "<menu>"
                           "<element><ico>1.svg</ico><img>1.png</img><title>t</title>"
                           "<parents>p1</parents></element>" // no info: the pairing shifts
                           "<element><ico>2.svg</ico><img>2.png</img><title>t</title>"
                           "<info>i2</info><parents>p2</parents></element>"
                           "<element><ico>3.svg</ico><title>no picture</title></element>"
                           "</menu>";
    const auto pages = readPageList(xml);
    ASSERT_TRUE(pages);
    // Two img elements make two pages. The only info, i2, stands in the second element but goes to
    // the first page, and 3.svg is dropped because no third picture pairs with it.
    const std::vector<Page> expected = {
        {"1.png", "1.svg", "i2", "p1"},
        {"2.png", "2.svg", "", "p2"},
    };
    EXPECT_EQ(*pages, expected);
}

} // namespace
} // namespace shell
