// The text element of "degrafa" documents, <RasterText>: what a text object shows (its
// settings, its text and its position) written with the text's place in the object list, and
// read back with the font looked up among the fonts the app can use. DegrafaConverter writes
// and reads one per text object.
#pragma once

#include "scrivel/display/TextSettings.h"

#include <QPointF>
#include <QString>
#include <QXmlStreamAttributes>
#include <memory>
#include <optional>
#include <vector>

class QXmlStreamWriter;

namespace scrivel::degrafa {

struct TextContent {
    std::shared_ptr<TextSettings> settings;
    QString text;
    QPointF position;
};

// A <RasterText> with the id "text_" + `index`.
void writeRasterText(QXmlStreamWriter& xml, const TextContent& content, const QString& index);

// The fonts that the texts of one document are looked up in, listed at the first text that
// needs them and kept for the rest of the document, since listing them is costly.
class FontSearch {
public:
    // The first of the fonts searched (the embedded ones, or all) named `family`, else the
    // first of them; with no font at all to search, a device font of that name.
    TextFont find(bool embedded, const QString& family);

private:
    std::optional<std::vector<stage::Font>> _embedded, _all;
};

// The font is looked up among the embedded fonts when "embedFonts" is "true", else among all.
// The settings keep the format's size as a whole number and drop bold.
TextContent readRasterText(const QXmlStreamAttributes& attributes, FontSearch& fonts);

// Where the text goes back into a list of `count` objects: the integer after the id's "_", held
// within 0 to `count`.
std::size_t textPlace(const QXmlStreamAttributes& attributes, std::size_t count);

} // namespace scrivel::degrafa
