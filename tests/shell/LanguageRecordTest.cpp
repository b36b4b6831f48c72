/*
 * Checks the record kept for the chosen language, both its conversion to key-value pairs and the
 * way back, along with two helpers that derive a file name and a label from the language id. The
 * key names are compared as literal strings, because a round trip alone would not notice a key
 * misspelled in both directions. The helpers differ in strictness: one accepts whatever id it
 * gets, the other knows a fixed set.
 */
#include "shell/LanguageRecord.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

// No two values are alike, so swapped fields cannot pass unnoticed; one text contains a line
// break.
LanguageRecord distinctRecord()
{
    LanguageRecord r;
    r.clickedLid = "3";
    r.clickedCategoryName = "Kategorie";
    r.clickedsettingsLanguage = "Sprachen";
    r.clickedTosName = "AGB";
    r.clickedTosTXT = "Text\nder AGB";
    r.clickedAboutName = "Teilen";
    r.clickedAboutTXT = "about";
    r.clickedPrivacyName = "Datenschutz";
    r.clickedPrivacyTXT = "privacy";
    r.clickedRateAndLink = "market://details?id=x";
    r.clickedRateiOSLink = "https://ios";
    r.clickedMoreParents = "Mehr";
    return r;
}

TEST(LanguageRecordTest, EachFieldGoesUnderTheKeyOfItsOwnName)
{
    const QHash<QString, QString> values = distinctRecord().toKeyValues();
    // Catches a surplus key, which the lookups below would miss.
    EXPECT_EQ(values.size(), 12);
    EXPECT_EQ(values["clickedLid"], "3");
    EXPECT_EQ(values["clickedCategoryName"], "Kategorie");
    EXPECT_EQ(values["clickedsettingsLanguage"], "Sprachen");
    EXPECT_EQ(values["clickedTosName"], "AGB");
    EXPECT_EQ(values["clickedTosTXT"], "Text\nder AGB");
    EXPECT_EQ(values["clickedAboutName"], "Teilen");
    EXPECT_EQ(values["clickedAboutTXT"], "about");
    EXPECT_EQ(values["clickedPrivacyName"], "Datenschutz");
    EXPECT_EQ(values["clickedPrivacyTXT"], "privacy");
    EXPECT_EQ(values["clickedRateAndLink"], "market://details?id=x");
    EXPECT_EQ(values["clickedRateiOSLink"], "https://ios");
    EXPECT_EQ(values["clickedMoreParents"], "Mehr");
    EXPECT_EQ(LanguageRecord::choiceKey(), "clickedPrivacyName");
}

TEST(LanguageRecordTest, ReadsBackWhatItWroteAndMissingKeysAsEmpty)
{
    const LanguageRecord record = distinctRecord();
    EXPECT_EQ(LanguageRecord::fromKeyValues(record.toKeyValues()), record);

    // Missing keys are no error: the one given is read and the others stay empty.
    const LanguageRecord partial = LanguageRecord::fromKeyValues({{"clickedLid", "2"}});
    EXPECT_EQ(partial.clickedLid, "2");
    EXPECT_TRUE(partial.clickedPrivacyName.isEmpty());
    EXPECT_TRUE(partial.clickedMoreParents.isEmpty());
}

TEST(LanguageRecordTest, CategoryListFollowsTheId)
{
    EXPECT_EQ(menuLangLink("3"), "menu3.xml");
    EXPECT_EQ(menuLangLink("8"), "menu8.xml");
    // The id is inserted unchecked, so an empty one still yields a file name.
    EXPECT_EQ(menuLangLink(""), "menu.xml");
}

TEST(LanguageRecordTest, RateLabelIsBuiltInForTheSevenIdsOnly)
{
    const std::pair<const char*, const char*> known[] = {{"1", "Rate"}, {"2", "Oceń"},
        {"3", "Bewerten"}, {"4", "Evaluar"}, {"5", "Avaliar"}, {"6", "Évaluer"}, {"7", "Оцените"}};
    for (const auto& [lid, label] : known)
        EXPECT_EQ(rateLabel(lid), QString::fromUtf8(label)) << lid;
    // The id is matched as text: " 1" and "01" would both be 1 as numbers, yet they get no label.
    for (const char* lid : {"0", "8", "", " 1", "01"})
        EXPECT_EQ(rateLabel(lid), std::nullopt) << lid;
}

} // namespace
} // namespace shell
