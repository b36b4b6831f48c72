// The language catalogue: seven languages in id order, every element of an entry present in
// the shipped order and filled in, and the texts the shell relies on.
#include "ContentData.h"

#include <QDomElement>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// The order matters beyond the comparison: the first five hold plain text, which a test picks with
// mid(0, 5), and the last four are groups whose children groupOrder lists.
const QStringList entryOrder = {
    "lid", "lname", "aboveMenu", "settingsMenu", "btnParents", "terms", "about", "rate", "policy"};
// QMap walks its keys sorted, so only the order inside each list is compared with the file; the
// order of the groups themselves comes from entryOrder.
const QMap<QString, QStringList> groupOrder = {
    {"terms", {"tHeader", "tBody"}},
    {"about", {"btnName", "btnString"}},
    {"rate", {"btnName", "btnStringAndroid", "btnStringiOS"}},
    {"policy", {"btnName", "btnString"}},
};

// Takes direct children only, and skips text and comment nodes, so layout and comments in the XML
// do not affect the order checks.
QStringList childNames(const QDomElement& parent)
{
    QStringList names;
    for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        names << e.tagName();
    return names;
}

// Follows a path such as "rate/btnName" one child at a time. A missing step gives a null element,
// whose text is empty, so an absent element and an empty one both come back as "".
QString text(const QDomElement& entry, const QString& path)
{
    QDomElement e = entry;
    for (const QString& part : path.split('/'))
        e = e.firstChildElement(part);
    return e.text().trimmed();
}

// Counts blocks separated by blank lines. A line of spaces counts as blank and several blank lines
// make one break, so "a\n\nb\n \nc" gives 3; an empty body gives 0.
int paragraphs(const QString& body)
{
    return int(body.split(QRegularExpression("\\n\\s*\\n"), Qt::SkipEmptyParts).size());
}

class Catalogue : public ::testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running, so the tests never work on a document
    // that did not load.
    void SetUp() override
    {
        const QDomDocument doc = content::readDocument("lang.xml");
        ASSERT_FALSE(doc.isNull()) << "lang.xml is missing or not well-formed";
        ASSERT_EQ(doc.documentElement().tagName(), "alang");
        for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull();
             e = e.nextSiblingElement())
            entries.push_back(e);
    }
    // In document order: index i is the language with id i + 1, which the first test below checks
    // and the later ones rely on.
    std::vector<QDomElement> entries;
};

TEST_F(Catalogue, HoldsTheSevenLanguagesInIdOrder)
{
    const QStringList names
        = {"English", "Polski", "Deutsch", "Español", "Português", "Français", "Русский"};
    // Must stop the test on a mismatch, since the loop indexes entries up to 6.
    ASSERT_EQ(entries.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(entries[size_t(i)].tagName(), "lcategory");
        EXPECT_EQ(text(entries[size_t(i)], "lid"), QString::number(i + 1));
        EXPECT_EQ(text(entries[size_t(i)], "lname"), names[i]);
    }
}

TEST_F(Catalogue, EveryEntryHasEveryElementInShippedOrderAndNoneEmpty)
{
    for (const QDomElement& entry : entries) {
        const QString lid = text(entry, "lid");
        EXPECT_EQ(childNames(entry), entryOrder) << "entry " << lid.toStdString();
        // The outer order was compared above; this goes one level down and asks for exactly the
        // listed children, each with text.
        for (auto group = groupOrder.begin(); group != groupOrder.end(); ++group) {
            EXPECT_EQ(childNames(entry.firstChildElement(group.key())), group.value())
                << "entry " << lid.toStdString() << " " << group.key().toStdString();
            for (const QString& child : group.value()) {
                EXPECT_FALSE(text(entry, group.key() + "/" + child).isEmpty())
                    << "entry " << lid.toStdString() << " " << group.key().toStdString() << "/"
                    << child.toStdString();
            }
        }
        for (const QString& name : entryOrder.mid(0, 5))
            EXPECT_FALSE(text(entry, name).isEmpty()) << name.toStdString();
    }
}

TEST_F(Catalogue, EnglishEntryHasTheShippedLabels)
{
    // front() on an empty vector is undefined, hence the assertion first. English is the entry
    // with id 1.
    ASSERT_FALSE(entries.empty());
    const QDomElement& english = entries.front();
    const std::pair<const char*, const char*> expected[] = {
        {"aboveMenu", "Category"},
        {"settingsMenu", "Languages"},
        {"btnParents", "More"},
        {"terms/tHeader", "Terms of Service"},
        {"about/btnName", "Share"},
        {"rate/btnName", "Rate"},
        {"policy/btnName", "Privacy Policy"},
    };
    for (const auto& [path, value] : expected)
        EXPECT_EQ(text(english, path), value) << path;
}

TEST_F(Catalogue, EveryLanguageLinksToTheStoreAndItsOwnRateLabel)
{
    // Indexed like entries, in language id order. The size assertion below keeps rate[i] within
    // the list.
    const QStringList rate
        = {"Rate", "Oceń", "Bewerten", "Evaluar", "Avaliar", "Évaluer", "Оцените"};
    ASSERT_EQ(entries.size(), size_t(rate.size()));
    for (size_t i = 0; i < entries.size(); ++i) {
        // The Android link is the same in all languages, while the iOS one is checked just for its
        // scheme.
        EXPECT_EQ(
            text(entries[i], "rate/btnStringAndroid"), "market://details?id=com.hueloo.colouring");
        EXPECT_TRUE(text(entries[i], "rate/btnStringiOS").startsWith("https://"));
        EXPECT_EQ(text(entries[i], "rate/btnName"), rate[int(i)]);
    }
}

TEST_F(Catalogue, TermsAndPrivacyAreSeveralParagraphsWithNumberedClauses)
{
    for (const QDomElement& entry : entries) {
        const std::string lid = text(entry, "lid").toStdString();
        const QString terms = text(entry, "terms/tBody");
        EXPECT_GE(paragraphs(terms), 4) << "terms of " << lid;
        // Each number must start a line. text() trims the body, so a clause on the very first line
        // has no newline before it and would not match: some text has to come before clause 1.
        for (const char* clause : {"\n1. ", "\n2. ", "\n3. "})
            EXPECT_TRUE(terms.contains(clause)) << "terms of " << lid << " lack " << clause;
        EXPECT_GE(paragraphs(text(entry, "policy/btnString")), 3) << "privacy of " << lid;
        EXPECT_FALSE(text(entry, "about/btnString").contains('\n')) << "about of " << lid;
    }
}

TEST_F(Catalogue, EachLanguageHasItsOwnTexts)
{
    for (const char* path : {"aboveMenu", "terms/tBody", "policy/btnString", "about/btnString"}) {
        // Repeats are found by size: seven entries must leave seven texts, and one shared by two
        // languages leaves six. Two missing texts also count as a repeat, both being "".
        QStringList seen;
        for (const QDomElement& entry : entries)
            seen << text(entry, path);
        seen.removeDuplicates();
        EXPECT_EQ(seen.size(), int(entries.size())) << path << " repeats a text between languages";
    }
}

} // namespace
