// The structure of a "degrafa" document, taken out of its XML text by a streaming reader: the
// styles, the object groups with the elements directly inside them, and the text elements,
// each in document order. It knows no objects; DegrafaConverter gives the parts their meaning.
#pragma once

#include "scrivel/converters/DegrafaStyles.h"

#include <QList>
#include <QString>
#include <QXmlStreamAttributes>
#include <optional>

namespace scrivel::degrafa {

struct Part {
    QString name;
    QXmlStreamAttributes attributes;
};

struct Group {
    QXmlStreamAttributes attributes;
    QList<Part> parts; // the elements directly inside the group
};

struct Content {
    StyleLookup styles;
    QList<Group> groups;
    QList<QXmlStreamAttributes> texts;
};

// Everything the document's root element holds directly: <fills>, <strokes>, <GeometryGroup>
// and <RasterText>; other elements, and whatever lies deeper, are passed over. A text that is
// not well-formed XML gives nothing.
std::optional<Content> parseDocument(const QString& document);

// The second piece of an object id split at "_" (the type in "brush_round_3", the place in
// "text_2"), empty when there is none.
QStringView idPiece(QStringView id);

} // namespace scrivel::degrafa
