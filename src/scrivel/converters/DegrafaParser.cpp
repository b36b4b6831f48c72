/*
 * Reads the document in one forward pass over the root's children, copying what is kept into
 * Content, and hands it over only if the whole text proves well-formed.
 */
#include "scrivel/converters/DegrafaParser.h"

#include <QXmlStreamReader>

namespace scrivel::degrafa {

namespace {

// The elements directly inside the current one, each skipped whole after `take` has seen
// it; the reader's own element stack keeps deep nesting off the call stack.
template <class Take> void forEachChild(QXmlStreamReader& xml, Take take)
{
    // `take` must leave the reader on the child's start element, or the skip would swallow the
    // wrong one.
    while (xml.readNextStartElement()) {
        take();
        xml.skipCurrentElement();
    }
}

} // namespace

std::optional<Content> parseDocument(const QString& document)
{
    QXmlStreamReader xml(document);
    if (!xml.readNextStartElement()) {
        return std::nullopt;
    }
    Content content;
    while (xml.readNextStartElement()) {
        const QStringView name = xml.name();
        if (name == u"fills") {
            forEachChild(xml, [&] {
                if (xml.name() == u"SolidFill") {
                    content.styles.addFill(xml.attributes());
                }
            });
        } else if (name == u"strokes") {
            forEachChild(xml, [&] {
                if (xml.name() == u"SolidStroke") {
                    content.styles.addStroke(xml.attributes());
                }
            });
        } else if (name == u"GeometryGroup") {
            // The group's attributes are taken before its children are read, as the reader then
            // holds those of the child.
            Group group {xml.attributes(), {}};
            forEachChild(xml, [&] {
                group.parts.append({xml.name().toString(), xml.attributes()});
            });
            content.groups.append(std::move(group));
        } else if (name == u"RasterText") {
            content.texts.append(xml.attributes());
            // Without the skip, the next read would descend into this element instead of going on
            // to its sibling.
            xml.skipCurrentElement();
        } else {
            xml.skipCurrentElement();
        }
    }
    // Whatever follows the root must still be well-formed.
    while (!xml.atEnd()) {
        xml.readNext();
    }
    // An error anywhere discards everything, including groups already collected.
    if (xml.hasError()) {
        return std::nullopt;
    }
    return content;
}

QStringView idPiece(QStringView id)
{
    const qsizetype first = id.indexOf(u'_');
    if (first < 0) {
        return {};
    }
    const qsizetype next = id.indexOf(u'_', first + 1);
    // In "brush_round_3" the underscores are at 5 and 11, giving 5 characters from 6, "round"; in
    // "text_2" the piece runs to the end, "2". The result is a view into the caller's text.
    return id.mid(first + 1, (next < 0 ? id.size() : next) - first - 1);
}

} // namespace scrivel::degrafa
