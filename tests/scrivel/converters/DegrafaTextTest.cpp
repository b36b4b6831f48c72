/*
 * Text objects are turned into RasterText elements and back, one element at a time. content()
 * builds the settings, written() gives the markup, and element() parses that markup inside a small
 * document to get the attributes that readRasterText takes. A FontSearch goes with each reading to
 * resolve the family name. The place of a text among the other objects is tested apart, from its
 * id and a count.
 */
#include "scrivel/converters/DegrafaText.h"

#include "QtPrinters.h"
#include "scrivel/converters/DegrafaParser.h"
#include "stage/text/Fonts.h"
#include "support/ShippedData.h"

#include <QXmlStreamWriter>
#include <gtest/gtest.h>

using namespace scrivel;
using namespace scrivel::degrafa;

namespace {

const TextFont DEVICE_FONT {QStringLiteral("Device Sans"), QStringLiteral("Regular"), false};

void registerAppFonts()
{
    // ASSERT_GE returns from this helper only, so a test that calls it runs on and has to check
    // for itself the fonts it needs.
    ASSERT_GE(testsupport::registerShippedFonts(), 2)
        << testsupport::shippedDataPath(u"fonts"_qs).toStdString();
}

// Settings as a text object holds them after the text tool gave it a bold format.
TextContent content(const TextFont& font, double size, stage::Argb colour, bool bold,
    qint32 background, qint32 border, const QString& text, QPointF at)
{
    TextFormat format;
    format.size = size;
    format.color = colour;
    format.bold = bold;
    auto settings = std::make_shared<TextSettings>(font, format, background, border);
    // Puts exactly these values in place after construction, bold included. The format's own font
    // is not filled in: the family written out comes from the font argument.
    settings->setTextFormat(std::make_shared<TextFormat>(format));
    return {settings, text, at};
}

QString written(const TextContent& text, const QString& index)
{
    QString out;
    QXmlStreamWriter xml(&out);
    writeRasterText(xml, text, index);
    return out;
}

// The one text element of a document, as the reader sees it.
QXmlStreamAttributes element(const QString& rasterText)
{
    const auto document = parseDocument(u"<Surface>"_qs + rasterText + u"</Surface>"_qs);
    // ASSERT macros need a void function, so the failure is recorded by hand and the caller goes
    // on with empty attributes.
    if (!document || document->texts.size() != 1) {
        ADD_FAILURE() << "no text element in " << rasterText.toStdString();
        return {};
    }
    return document->texts.front();
}

TEST(DegrafaText, WritesEveryAttributeInItsOrder)
{
    // The text is escaped: the space becomes %20, the percent sign %25, the line feed %0A and
    // U+042F %u042F. The size keeps its fraction here, as 14.5 is cut only on reading.
    EXPECT_EQ(written(content(DEVICE_FONT, 14.5, 0x00FF00, true, -1, 0x000000,
                          u"Hi 100%\n\u042f"_qs, {7, 8.5}),
                  u"1"_qs),
        u"<RasterText id=\"text_1\" color=\"#ff00\" inheritFill=\"false\" "
        "inheritStroke=\"false\" embedFonts=\"false\" autoSizeField=\"true\" "
        "text=\"Hi%20100%25%0A%u042F\" fontFamily=\"Device Sans\" fontWeight=\"bold\" "
        "backgroundColor=\"#-1\" fontSize=\"14.5\" borderColor=\"#0\" x=\"7\" y=\"8.5\"/>"_qs);
    const TextFont embedded {u"Comic Neue"_qs, u"Regular"_qs, true};
    EXPECT_EQ(written(content(embedded, 12, 0, false, 0xFFFFFF, -1, {}, {-1, 1e21}), u"0"_qs),
        u"<RasterText id=\"text_0\" color=\"#0\" inheritFill=\"false\" inheritStroke=\"false\" "
        "embedFonts=\"true\" autoSizeField=\"true\" text=\"\" fontFamily=\"Comic Neue\" "
        "fontWeight=\"normal\" backgroundColor=\"#ffffff\" fontSize=\"12\" borderColor=\"#-1\" "
        "x=\"-1\" y=\"1e+21\"/>"_qs);
}

TEST(DegrafaText, TextLookAndPositionComeBackButNotBold)
{
    const std::vector<stage::Font> all = stage::fontList(stage::FontSet::All);
    ASSERT_FALSE(all.empty());
    // A failed search gives the first font, so taking the last one lets a fallback show when there
    // are several.
    const TextFont font = all.back();
    const struct {
        QString text;
        double size;
        qint32 background, border;
    } cases[] = {
        {u"plain"_qs, 14, -1, -1},
        {u"  spaces  between  "_qs, 14.9, 0x000000, -1},
        {u"two\nlines\n"_qs, 8, -1, 0x000000},
        {u"100% and %41 and %u0041"_qs, 72.2, 0xFFCC00, 0x123456},
        {u"Żółć, Привет, 日本語, \U0001F600"_qs, 30, 0xFFFFFF, 0},
        {u"<b>&amp;\"quoted\"</b>"_qs, 1, -1, -1},
    };
    for (const auto& c : cases) {
        FontSearch fonts;
        // Each case is written bold yet must read back as not bold. Black (0) and no colour (-1)
        // must stay distinct for background and border, and a literal %41 must not turn into A.
        const TextContent back = readRasterText(
            element(written(
                content(font, c.size, 0xABCDEF, true, c.background, c.border, c.text, {12.25, -3}),
                u"4"_qs)),
            fonts);
        EXPECT_EQ(back.text, c.text);
        EXPECT_EQ(back.position, QPointF(12.25, -3));
        EXPECT_EQ(back.settings->font(), font);
        EXPECT_EQ(back.settings->textFormat()->font, font.name);
        EXPECT_EQ(back.settings->textFormat()->size, std::trunc(c.size));
        EXPECT_EQ(back.settings->textFormat()->color, 0xABCDEFu);
        EXPECT_FALSE(back.settings->textFormat()->bold);
        EXPECT_EQ(back.settings->backgroundColor(), c.background);
        EXPECT_EQ(back.settings->borderColor(), c.border);
    }
}

TEST(DegrafaText, FontsAreSearchedAmongTheFontsTheTextWasWrittenWith)
{
    registerAppFonts();
    const std::vector<stage::Font> all = stage::fontList(stage::FontSet::All);
    const std::vector<stage::Font> embedded = stage::fontList(stage::FontSet::Embedded);
    // With a single embedded font, a font that was found could not be told from the fallback.
    ASSERT_GE(embedded.size(), 2u);
    // The family goes into the markup unescaped, so names given here must not hold markup
    // characters. The font is returned as a copy, which outlives the settings it came from.
    const auto fontOf = [](const char* family, const char* embedFonts) {
        FontSearch fonts;
        return readRasterText(
            element(u"<RasterText fontFamily=\""_qs + QString::fromUtf8(family)
                + u"\" embedFonts=\""_qs + QString::fromLatin1(embedFonts) + u"\"/>"_qs),
            fonts)
            .settings->font();
    };
    // An embedded font is found among the embedded ones, and a device font among all.
    EXPECT_EQ(fontOf(embedded.back().name.toUtf8().constData(), "true"), embedded.back());
    EXPECT_EQ(fontOf(all.back().name.toUtf8().constData(), "false"), all.back());
    // Missing fonts, each time the first of the list searched.
    EXPECT_EQ(fontOf("No Such Font", "true"), embedded.front());
    EXPECT_EQ(fontOf("Another Missing Font", "true"), embedded.front());
    EXPECT_EQ(fontOf("No Such Font", "false"), all.front());
    // A device font is not searched for when the text wants embedded fonts.
    const auto device = std::find_if(
        all.cbegin(), all.cend(), [](const stage::Font& font) { return !font.embedded; });
    ASSERT_NE(device, all.cend());
    EXPECT_EQ(fontOf(device->name.toUtf8().constData(), "true"), embedded.front());
    // TRUE does not count as true: all fonts are searched, and the device font is found.
    EXPECT_EQ(fontOf(device->name.toUtf8().constData(), "TRUE"), *device);
}

TEST(DegrafaText, MissingAttributesReadAsZeros)
{
    FontSearch fonts;
    const TextContent back = readRasterText(element(u"<RasterText/>"_qs), fonts);
    EXPECT_EQ(back.text, QString());
    EXPECT_EQ(back.position, QPointF(0, 0));
    EXPECT_EQ(back.settings->textFormat()->size, 0);
    EXPECT_EQ(back.settings->textFormat()->color, 0u);
    // A missing colour reads as 0, which is black, and not as the -1 written for a text without a
    // background or border.
    EXPECT_EQ(back.settings->backgroundColor(), 0);
    EXPECT_EQ(back.settings->borderColor(), 0);
}

TEST(DegrafaText, PlaceIsTheIdsNumberHeldWithinTheList)
{
    // The number after the underscore is cut to a whole number and held between 0 and count, where
    // count means the end of the list: 99 with one object gives 1, -5 gives 0 and 1.9 gives 1. Ids
    // without a number give 0, and 2147483648, too large for a signed 32-bit integer, must not
    // wrap.
    const struct {
        const char* id;
        std::size_t count;
        std::size_t place;
    } cases[] = {
        {"text_1", 2, 1},
        {"text_0", 2, 0},
        {"text_2", 2, 2},
        {"text_99", 1, 1},
        {"text_1e30", 1, 1},
        {"text_2147483648", 5, 5},
        {"text_-5", 3, 0},
        {"text_1.9", 3, 1},
        {"text_abc", 3, 0},
        {"text", 3, 0},
        {"", 3, 0},
        {"text_1_2", 3, 1},
        {"text_3", 0, 0},
    };
    for (const auto& c : cases) {
        QXmlStreamAttributes attributes;
        attributes.append(u"id"_qs, QString::fromLatin1(c.id));
        EXPECT_EQ(textPlace(attributes, c.count), c.place) << c.id;
    }
}

} // namespace
