/*
 * Checks the step from document text to plain content: groups with their parts, texts with their
 * attributes, and the styles that references look up. Text that is not well-formed XML yields no
 * content at all, so the tests assert that there is a value before they look into it. What lies
 * deeper than the parser's interest must neither appear in the result nor stop the reading of what
 * follows.
 */
#include "scrivel/converters/DegrafaParser.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

using namespace scrivel::degrafa;

namespace {

TEST(DegrafaParser, TextsThatAreNotWellFormedGiveNothing)
{
    // The faults range from no root to two roots, unclosed or crossed tags, trailing text and a
    // repeated attribute. In the last one a group has already been opened when the error comes,
    // and still nothing partial is returned.
    for (const char* text : {"", "   ", "Surface", "<Surface>", "<Surface><fills></Surface>",
             "<Surface/><Surface/>", "<Surface/>trailing", "<Surface a=\"1\" a=\"2\"/>",
             "<Surface><GeometryGroup id=\"brush_round_0\"></Surface>"}) {
        EXPECT_FALSE(parseDocument(QString::fromLatin1(text)).has_value()) << text;
    }
}

TEST(DegrafaParser, TakesWhatTheRootHoldsDirectlyInDocumentOrder)
{
    // Two decoys are planted here: a Path nested inside another Path, and a group and a text
    // inside an unknown element. The styles come last, after the groups that would refer to them.
    const auto content = parseDocument(u"<?xml version=\"1.0\"?><!-- drawn -->"
                                       "<Surface>"
                                       "<GeometryGroup id=\"a\" x=\"1\">"
                                       "<Path data=\"M 0,0 z\"><Deep><Path/></Deep></Path>"
                                       "<Ellipse width=\"3\"/>"
                                       "</GeometryGroup>"
                                       "<Unknown><GeometryGroup id=\"hidden\"/>"
                                       "<RasterText id=\"hidden\"/></Unknown>"
                                       "<RasterText id=\"text_0\" text=\"%20\"/>"
                                       "<GeometryGroup id=\"b\"/>"
                                       "<strokes><SolidStroke id=\"s\" weight=\"4\"/></strokes>"
                                       "<fills><SolidFill id=\"f\" alpha=\"0.5\"/></fills>"
                                       "</Surface>"_qs);
    ASSERT_TRUE(content.has_value());
    ASSERT_EQ(content->groups.size(), 2);
    EXPECT_EQ(content->groups[0].attributes.value(QLatin1String("id")), u"a");
    EXPECT_EQ(content->groups[0].attributes.value(QLatin1String("x")), u"1");
    // Path and Ellipse are the parts; the Path within Deep is not a child of the group and doesn't
    // count.
    ASSERT_EQ(content->groups[0].parts.size(), 2);
    EXPECT_EQ(content->groups[0].parts[0].name, u"Path"_qs);
    EXPECT_EQ(content->groups[0].parts[0].attributes.value(QLatin1String("data")), u"M 0,0 z");
    EXPECT_EQ(content->groups[0].parts[1].name, u"Ellipse"_qs);
    EXPECT_EQ(content->groups[1].attributes.value(QLatin1String("id")), u"b");
    EXPECT_TRUE(content->groups[1].parts.isEmpty());
    ASSERT_EQ(content->texts.size(), 1);
    // The escape is handed on as written, not decoded to a space.
    EXPECT_EQ(content->texts[0].value(QLatin1String("text")), u"%20");
    // Styles count wherever the root holds them.
    EXPECT_EQ(content->styles.stroke(u"{s}").weight, 4);
    EXPECT_EQ(content->styles.fill(u"{f}").alpha, 0.5);
}

TEST(DegrafaParser, DeepNestingIsPassedOver)
{
    QString text = u"<Surface><GeometryGroup id=\"brush_round_0\">"_qs;
    // Deep enough that a reader calling itself once per level could run out of stack.
    constexpr int depth = 100000;
    for (int i = 0; i < depth; ++i) {
        text += u"<a>";
    }
    for (int i = 0; i < depth; ++i) {
        text += u"</a>";
    }
    text += u"</GeometryGroup><RasterText id=\"text_1\"/></Surface>";
    const auto content = parseDocument(text);
    ASSERT_TRUE(content.has_value());
    ASSERT_EQ(content->groups.size(), 1);
    // The outermost element is the single part, however much it holds.
    EXPECT_EQ(content->groups[0].parts.size(), 1);
    EXPECT_EQ(content->texts.size(), 1);
}

} // namespace
