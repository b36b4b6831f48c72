// The page texts and the tagline in every language: each language's category list names page
// lists of its own that hold the English pages in the English order, every text is written out,
// and no text of another language is left in English.
#include "ContentData.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

// Language ids run from 1 to this number; 1 is English, the reference for the others.
constexpr int LANGUAGES = 7;
const char* const TEXT_TAGS[] = {"title", "info", "parents"};

// Page titles that are the same word in English and in the language, by language id.
const QHash<int, QSet<QString>> sameAsEnglish = {
    {2, {"Zebra", "Robot"}},
    {3, {"Tiger", "Giraffe", "Zebra", "Gorilla", "Orange", "Astronaut", "Wolf", "Nest"}},
    {4, {"Robot"}},
    {5, {"Zebra", "Banana"}},
    {6, {"Lion", "Crocodile", "Orange", "Satellite", "Robot"}},
};

QString menuName(int lang)
{
    return QStringLiteral("menu%1.xml").arg(lang);
}

// Takes a zero-based page and prints it one-based, so page 0 reads as #1.
std::string where(int lang, const QString& list, int page, const char* tag)
{
    return QStringLiteral("language %1, %2 #%3 %4")
        .arg(lang)
        .arg(list)
        .arg(page + 1)
        .arg(tag)
        .toStdString();
}

class PageTexts : public ::testing::TestWithParam<int> { };

TEST_P(PageTexts, EveryCategoryNamesAListWithTheEnglishPagesInTheLanguage)
{
    const int lang = GetParam();
    const QStringList englishLinks = content::texts(content::readDocument(menuName(1)), "ilink");
    const QStringList links = content::texts(content::readDocument(menuName(lang)), "ilink");
    // Asserted, not expected, because the loop indexes both lists with the same k.
    ASSERT_EQ(links.size(), englishLinks.size());
    for (int k = 0; k < links.size(); ++k) {
        const QDomDocument english = content::readDocument(englishLinks[k]);
        const QDomDocument list = content::readDocument(links[k]);
        ASSERT_FALSE(list.isNull()) << "language " << lang << " names " << links[k].toStdString();
        // Pictures and icons are compared as whole ordered lists, so a missing or swapped page
        // shows here even though the texts differ by language.
        for (const char* tag : {"img", "ico"}) {
            EXPECT_EQ(content::texts(list, tag), content::texts(english, tag))
                << "language " << lang << ", " << links[k].toStdString() << " " << tag;
        }
        const int pages = list.elementsByTagName("element").count();
        EXPECT_EQ(pages, english.elementsByTagName("element").count());
        for (const char* tag : TEXT_TAGS) {
            const QStringList texts = content::texts(list, tag);
            const QStringList englishTexts = content::texts(english, tag);
            // Both counts must equal the number of pages before the loop below may index the two
            // lists by page. The failure belongs to the list as a whole, so page 0 is just a
            // filler.
            ASSERT_EQ(texts.size(), pages) << where(lang, links[k], 0, tag);
            ASSERT_EQ(englishTexts.size(), pages);
            for (int i = 0; i < pages; ++i) {
                EXPECT_FALSE(texts[i].isEmpty()) << where(lang, links[k], i, tag);
                // value() gives an empty set for a language without an entry, such as 7, so no
                // text is exempt there. English would only be compared with itself.
                if (lang == 1 || sameAsEnglish.value(lang).contains(texts[i]))
                    continue;
                EXPECT_NE(texts[i], englishTexts[i]) << where(lang, links[k], i, tag);
            }
        }
    }
}

TEST_P(PageTexts, NoTwoPagesShareATitleOrAText)
{
    const int lang = GetParam();
    for (const char* tag : TEXT_TAGS) {
        // A fresh set for each tag: a title may equal a parents text, but a title may not return
        // in another list of the same language.
        QSet<QString> seen;
        for (const QString& link : content::texts(content::readDocument(menuName(lang)), "ilink")) {
            for (const QString& text : content::texts(content::readDocument(link), tag)) {
                EXPECT_FALSE(seen.contains(text))
                    << "language " << lang << ", " << tag << " repeated: " << text.toStdString();
                seen.insert(text);
            }
        }
    }
}

TEST_P(PageTexts, TheCategoryListCarriesTheTaglineInTheLanguage)
{
    const int lang = GetParam();
    const QStringList taglines = content::texts(content::readDocument(menuName(lang)), "tagline");
    ASSERT_EQ(taglines.size(), 1);
    EXPECT_FALSE(taglines[0].isEmpty());
    if (lang != 1) {
        // value(0) yields an empty string if English has no tagline; the run for language 1
        // reports that case through the size check above.
        EXPECT_NE(
            taglines[0], content::texts(content::readDocument(menuName(1)), "tagline").value(0));
    }
}

// Test name suffixes must be unique and free of spaces and punctuation, hence Language3 for id 3.
std::string languageName(const ::testing::TestParamInfo<int>& info)
{
    return "Language" + std::to_string(info.param);
}

// The end of Range is exclusive, so LANGUAGES + 1 brings in language 7.
INSTANTIATE_TEST_SUITE_P(Content, PageTexts, ::testing::Range(1, LANGUAGES + 1), languageName);

} // namespace
