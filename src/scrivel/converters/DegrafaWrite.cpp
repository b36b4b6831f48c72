// DegrafaConverter::to: objects into a "degrafa" document.
#include "scrivel/converters/DegrafaConverter.h"
#include "scrivel/converters/DegrafaWriter.h"
#include "scrivel/converters/NumberText.h"
#include "scrivel/converters/PathText.h"
#include "scrivel/display/BrushDefinition.h"
#include "scrivel/display/LineDefinition.h"
#include "scrivel/display/ScrivelObject.h"
#include "scrivel/display/ShapeDefinition.h"
#include "scrivel/values/BrushType.h"
#include "scrivel/values/ShapeType.h"

namespace scrivel {

namespace degrafa {

// The XML writer keeps the pointer to `body`, so the string must outlive this object. No root
// element is started here; DegrafaConverter::to puts it around the finished text.
DocumentWriter::DocumentWriter(QString& body)
    : _xml(&body)
{
}

// Leaves the group element open: the caller writes the figure inside it and must then end two
// elements, first the figure and then the group.
void DocumentWriter::startGroup(const QString& id, const QPointF& position)
{
    _xml.writeStartElement(QStringLiteral("GeometryGroup"));
    _xml.writeAttribute(QStringLiteral("id"), id);
    _xml.writeAttribute(QStringLiteral("x"), numberText(position.x()));
    _xml.writeAttribute(QStringLiteral("y"), numberText(position.y()));
}

QString DocumentWriter::strokeReference(const OutlinedFigure& figure)
{
    return _styles.strokeReference(figure.strokeColor(), figure.strokeAlpha(), figure.strokeSize());
}

// The brush type is stored in the id, where readGroup looks for it. A round brush keeps its size
// as the outline's weight; for other types the size is not written, and the reader sets 8.0.
void DocumentWriter::writeBrush(
    const BrushDefinition& brush, const QPointF& position, const QString& index)
{
    startGroup(QStringLiteral("brush_") + brush.type() + u'_' + index, position);
    _xml.writeStartElement(QStringLiteral("Path"));
    if (brush.type() == BrushType::ROUND) {
        _xml.writeAttribute(QStringLiteral("stroke"),
            _styles.strokeReference(brush.color(), brush.alpha(), brush.size()));
    } else {
        _xml.writeAttribute(
            QStringLiteral("fill"), _styles.fillReference(brush.color(), brush.alpha()));
    }
    _xml.writeAttribute(QStringLiteral("data"), pathText(brush.commands(), brush.drawingData()));
    _xml.writeEndElement();
    _xml.writeEndElement();
}

void DocumentWriter::writeLine(
    const LineDefinition& line, const QPointF& position, const QString& index)
{
    const QString stroke = strokeReference(line);
    startGroup(QStringLiteral("line_") + line.type() + u'_' + index, position);
    _xml.writeStartElement(QStringLiteral("Path"));
    _xml.writeAttribute(QStringLiteral("stroke"), stroke);
    _xml.writeAttribute(QStringLiteral("width"), numberText(line.width()));
    _xml.writeAttribute(QStringLiteral("height"), numberText(line.height()));
    _xml.writeAttribute(QStringLiteral("data"), pathText(line.commands(), line.drawingData()));
    _xml.writeEndElement();
    _xml.writeEndElement();
}

void DocumentWriter::writeShape(
    const ShapeDefinition& shape, const QPointF& position, const QString& index)
{
    const QString& type = shape.type();
    QString element;
    if (type == ShapeType::OVAL || type == ShapeType::CIRCLE) {
        element = QStringLiteral("Ellipse");
    } else if (type == ShapeType::RECTANGLE || type == ShapeType::SQUARE) {
        element = QStringLiteral("RegularRectangle");
    } else {
        // Returning before a style is requested or an element is started means that a shape left
        // out adds nothing to the document.
        return; // no shape tool makes other types, and no reader could rebuild them
    }
    // Colour −1 means no fill or no outline. The attribute is then left out altogether, and
    // readShape takes its absence as the same thing, so the alpha and size that went with the
    // colour are not kept.
    const QString fill = shape.fillColor() == -1
        ? QString()
        : _styles.fillReference(shape.fillColor(), shape.fillAlpha());
    const QString stroke = shape.strokeColor() == -1 ? QString() : strokeReference(shape);
    startGroup(QStringLiteral("shape_") + type + u'_' + index, position);
    _xml.writeStartElement(element);
    // Attributes can only follow directly after the start of their element, so the references have
    // to be written before anything is placed inside the figure.
    if (!stroke.isEmpty()) {
        _xml.writeAttribute(QStringLiteral("stroke"), stroke);
    }
    if (!fill.isEmpty()) {
        _xml.writeAttribute(QStringLiteral("fill"), fill);
    }
    _xml.writeAttribute(QStringLiteral("height"), numberText(shape.height()));
    _xml.writeAttribute(QStringLiteral("width"), numberText(shape.width()));
    _xml.writeEndElement();
    _xml.writeEndElement();
}

void DocumentWriter::writeText(const TextContent& text, const QString& index)
{
    writeRasterText(_xml, text, index);
}

} // namespace degrafa

// Objects are written into a separate body first, which fills the style table; the document is
// then put together as root tag, styles, body and closing tag.
QString DegrafaConverter::to(const QList<ScrivelObject*>& objects)
{
    // The styles come first in the document but are known only once every object is written.
    QString body;
    // Both reservations are estimates that save regrowing the strings; longer content still fits.
    body.reserve(objects.size() * 1024);
    degrafa::DocumentWriter writer(body);
    for (qsizetype i = 0; i < objects.size(); ++i) {
        // Null entries are skipped but still counted, so the number in an id is the place in the
        // given list. For brush, null, text the text becomes "text_2".
        if (objects[i] != nullptr) {
            objects[i]->writeDegrafa(writer, QString::number(i));
        }
    }
    QString document;
    document.reserve(body.size() + 4096);
    document += QStringLiteral("<Surface>");
    {
        // This second XML writer appends straight to `document`, and its block ends it before more
        // text is added to the same string.
        QXmlStreamWriter head(&document);
        writer.writeStyles(head);
    }
    // The body is already finished XML, so it is appended as plain text; passing it through an XML
    // writer as characters would escape its tags.
    document += body;
    document += QStringLiteral("</Surface>");
    return document;
}

} // namespace scrivel
