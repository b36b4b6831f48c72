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

class QXmlStreamWriter;

namespace scrivel::degrafa {

struct TextContent {
    std::shared_ptr<TextSettings> settings;
    QString text;
    QPointF position;
};

// A <RasterText> with the id "text_" + `index`.
void writeRasterText(QXmlStreamWriter& xml, const TextContent& content, const QString& index);

// The font is the first of the fonts searched (the embedded ones when "embedFonts" is "true",
// else all) named "fontFamily", else the first of them; with no font at all to search, a device
// font of that name. The settings keep the format's size as a whole number and drop bold.
TextContent readRasterText(const QXmlStreamAttributes& attributes);

// Where the text goes back into a list of `count` objects: the integer after the id's "_", held
// within 0 to `count`.
std::size_t textPlace(const QXmlStreamAttributes& attributes, std::size_t count);

} // namespace scrivel::degrafa
