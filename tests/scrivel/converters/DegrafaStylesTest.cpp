/*
 * A StyleTable must hand out references for fills and strokes and write them as two lists, and a
 * StyleLookup must resolve such references when reading. The tests fix the numbering, the exact
 * markup and the zeros given for a reference that does not resolve. The two sides are tested
 * apart: the lookup gets handwritten attributes, not the table's output.
 */
#include "scrivel/converters/DegrafaStyles.h"

#include "QtPrinters.h"

#include <QXmlStreamWriter>
#include <gtest/gtest.h>

using namespace scrivel::degrafa;

namespace {

QString written(const StyleTable& table)
{
    QString text;
    QXmlStreamWriter xml(&text);
    table.write(xml);
    return text;
}

TEST(StyleTable, EqualStylesAreSharedAndNewOnesNumberedInOrderOfFirstUse)
{
    StyleTable table;
    EXPECT_EQ(table.fillReference(0xFF0000, 0.5), u"{gFill_0}"_qs);
    EXPECT_EQ(table.fillReference(0xFF0000, 0.5), u"{gFill_0}"_qs);
    // A difference in colour or alpha alone makes a new fill; asking again for an earlier pair
    // returns its old number, even after others were added.
    EXPECT_EQ(table.fillReference(0x00FF00, 0.5), u"{gFill_1}"_qs);
    EXPECT_EQ(table.fillReference(0xFF0000, 1), u"{gFill_2}"_qs);
    EXPECT_EQ(table.fillReference(0x00FF00, 0.5), u"{gFill_1}"_qs);
    // Outlines are numbered on their own and also differ by weight.
    EXPECT_EQ(table.strokeReference(0xFF0000, 0.5, 2), u"{gStroke_0}"_qs);
    EXPECT_EQ(table.strokeReference(0xFF0000, 0.5, 3), u"{gStroke_1}"_qs);
    EXPECT_EQ(table.strokeReference(0xFF0000, 0.5, 2), u"{gStroke_0}"_qs);
    // The table takes -1 as a colour of its own and writes it as #-1.
    EXPECT_EQ(table.strokeReference(-1, 0.5, 2), u"{gStroke_2}"_qs);
    // Colours are written without leading zeros, so 0x00FF00 becomes #ff00.
    EXPECT_EQ(written(table),
        u"<fills>"
        "<SolidFill id=\"gFill_0\" color=\"#ff0000\" alpha=\"0.5\"/>"
        "<SolidFill id=\"gFill_1\" color=\"#ff00\" alpha=\"0.5\"/>"
        "<SolidFill id=\"gFill_2\" color=\"#ff0000\" alpha=\"1\"/>"
        "</fills><strokes>"
        "<SolidStroke id=\"gStroke_0\" color=\"#ff0000\" weight=\"2\" alpha=\"0.5\"/>"
        "<SolidStroke id=\"gStroke_1\" color=\"#ff0000\" weight=\"3\" alpha=\"0.5\"/>"
        "<SolidStroke id=\"gStroke_2\" color=\"#-1\" weight=\"2\" alpha=\"0.5\"/>"
        "</strokes>"_qs);
}

TEST(StyleTable, AnEmptyTableWritesEmptyLists)
{
    EXPECT_EQ(written(StyleTable()), u"<fills/><strokes/>"_qs);
}

QXmlStreamAttributes attributes(std::initializer_list<std::pair<const char*, const char*>> list)
{
    QXmlStreamAttributes result;
    for (const auto& [name, value] : list) {
        result.append(QString::fromLatin1(name), QString::fromLatin1(value));
    }
    return result;
}

TEST(StyleLookup, ResolvesReferencesAndGivesZerosForUnknownStyles)
{
    StyleLookup lookup;
    lookup.addFill(attributes({{"id", "gFill_0"}, {"color", "#ff00"}, {"alpha", "0.5"}}));
    // The id is taken already, and the first fill keeps it: the cases below expect 0xFF00, not
    // 0xFF.
    lookup.addFill(attributes({{"id", "gFill_0"}, {"color", "#ff"}, {"alpha", "1"}}));
    lookup.addFill(attributes({{"id", "x"}}));
    lookup.addStroke(
        attributes({{"id", "gStroke_0"}, {"color", "#-1"}, {"weight", "3.5"}, {"alpha", "1"}}));

    // Square brackets work as well as braces, while a bare id is not found. Fills and strokes are
    // looked up apart, and a fill has weight 0.
    const struct {
        Style style;
        std::int64_t colour;
        double alpha;
        double weight;
    } cases[] = {
        {lookup.fill(u"{gFill_0}"), 0xFF00, 0.5, 0},
        {lookup.fill(u"[gFill_0]"), 0xFF00, 0.5, 0},
        {lookup.fill(u"{gStroke_0}"), 0, 0, 0},
        {lookup.fill(u"{x}"), 0, 0, 0},
        {lookup.fill(u"gFill_0"), 0, 0, 0},
        {lookup.fill(u""), 0, 0, 0},
        {lookup.fill(u"{"), 0, 0, 0},
        {lookup.stroke(u"{gStroke_0}"), -1, 1, 3.5},
        {lookup.stroke(u"{gFill_0}"), 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.style.colour, c.colour);
        EXPECT_EQ(c.style.alpha, c.alpha);
        EXPECT_EQ(c.style.weight, c.weight);
    }
}

} // namespace
