/*
 * Converts between a text object's content and the attributes of one <RasterText> element. Writing
 * flattens settings, format, text and position into attributes; reading rebuilds them, with the
 * font resolved through a FontSearch that is shared by the texts of a document. The text's place
 * in the object list travels in the id, and textPlace() reads it back separately from the content.
 */
#include "scrivel/converters/DegrafaText.h"

#include "scrivel/converters/ColourText.h"
#include "scrivel/converters/DegrafaParser.h"
#include "scrivel/converters/EscapedText.h"
#include "scrivel/converters/NumberText.h"
#include "scrivel/display/FigurePath.h"
#include "stage/text/Fonts.h"

#include <QXmlStreamWriter>
#include <algorithm>

namespace scrivel::degrafa {

// Both the settings and their text format are dereferenced without a test, so neither may be null.
// The attributes inheritFill, inheritStroke, autoSizeField and fontWeight are written but not read
// back by readRasterText.
void writeRasterText(QXmlStreamWriter& xml, const TextContent& content, const QString& index)
{
    const TextSettings& settings = *content.settings;
    const TextFormat& format = *settings.textFormat();
    const auto flag = [](bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); };
    xml.writeStartElement(QStringLiteral("RasterText"));
    xml.writeAttribute(QStringLiteral("id"), QStringLiteral("text_") + index);
    xml.writeAttribute(QStringLiteral("color"), colourText(format.color));
    xml.writeAttribute(QStringLiteral("inheritFill"), flag(false));
    xml.writeAttribute(QStringLiteral("inheritStroke"), flag(false));
    xml.writeAttribute(QStringLiteral("embedFonts"), flag(settings.embeddedFont()));
    xml.writeAttribute(QStringLiteral("autoSizeField"), flag(true));
    // The text is escaped before the XML writer sees it, so "a b" is stored as "a%20b";
    // readRasterText undoes this with unescapeText.
    xml.writeAttribute(QStringLiteral("text"), escapeText(content.text));
    xml.writeAttribute(QStringLiteral("fontFamily"), settings.font().name);
    xml.writeAttribute(QStringLiteral("fontWeight"),
        format.bold ? QStringLiteral("bold") : QStringLiteral("normal"));
    xml.writeAttribute(QStringLiteral("backgroundColor"), colourText(settings.backgroundColor()));
    xml.writeAttribute(QStringLiteral("fontSize"), numberText(format.size));
    xml.writeAttribute(QStringLiteral("borderColor"), colourText(settings.borderColor()));
    xml.writeAttribute(QStringLiteral("x"), numberText(content.position.x()));
    xml.writeAttribute(QStringLiteral("y"), numberText(content.position.y()));
    xml.writeEndElement();
}

namespace {

QStringView attribute(const QXmlStreamAttributes& attributes, const char* name)
{
    return attributes.value(QLatin1String(name));
}

} // namespace

TextFont FontSearch::find(bool embedded, const QString& family)
{
    // The reference selects one of two separate caches. An empty optional means not listed yet,
    // while an empty vector means listed without any fonts, so even an empty result is not fetched
    // again.
    std::optional<std::vector<stage::Font>>& listed = embedded ? _embedded : _all;
    if (!listed) {
        listed = stage::fontList(embedded ? stage::FontSet::Embedded : stage::FontSet::All);
    }
    const std::vector<stage::Font>& fonts = *listed;
    auto found = std::find_if(
        fonts.cbegin(), fonts.cend(), [&](const stage::Font& font) { return font.name == family; });
    // No font of that name falls back to the first in the list. In an empty list begin and end are
    // equal, so the next test still catches that case before the iterator is dereferenced.
    if (found == fonts.cend()) {
        found = fonts.cbegin();
    }
    // Text settings cannot be without a font; rather than lose the text, a device font
    // of the written name stands in, drawn in the device's substitute.
    if (found == fonts.cend()) {
        return {family, {}, false};
    }
    return *found;
}

TextContent readRasterText(const QXmlStreamAttributes& attributes, FontSearch& fonts)
{
    const QString family = attribute(attributes, "fontFamily").toString();
    // The settings name the format after their font and keep no bold, so only these count.
    TextFormat format;
    format.color = static_cast<stage::Argb>(readColour(attribute(attributes, "color")));
    // Sizes and positions beyond what the display holds read as missing ones.
    const int size = readInteger(attribute(attributes, "fontSize"));
    // Only the upper limit is tested here. readInteger has already cut "12.7" to 12 and turned an
    // unreadable size into 0.
    format.size = size <= TextSettings::MAX_TEXT_SIZE ? size : 0;
    return {std::make_shared<TextSettings>(
                fonts.find(attribute(attributes, "embedFonts") == u"true", family), format,
                readColour32(attribute(attributes, "backgroundColor")),
                readColour32(attribute(attributes, "borderColor"))),
        unescapeText(attribute(attributes, "text")),
        {inRangeOrZero(readNumber(attribute(attributes, "x"))),
            inRangeOrZero(readNumber(attribute(attributes, "y")))}};
}

std::size_t textPlace(const QXmlStreamAttributes& attributes, std::size_t count)
{
    // A place before the start inserts first; one at or past the end appends.
    const int place = readInteger(idPiece(attribute(attributes, "id")));
    // Testing for zero or less first keeps a negative place from becoming a huge unsigned number.
    // With 5 objects "text_2" gives 2, "text_9" gives 5, and an id without a number gives 0.
    return place <= 0 ? 0 : std::min(static_cast<std::size_t>(place), count);
}

} // namespace scrivel::degrafa
