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

// The stream writer keeps a pointer to `body`, so the string must outlive this object. No document
// start is written, which leaves `body` a fragment that to() can wrap.
DocumentWriter::DocumentWriter(QString& body)
    : xml_(&body)
{
}

// Leaves the group element open: the caller writes its one child and then ends both, hence the two
// writeEndElement() calls in each caller.
void DocumentWriter::startGroup(const QString& id, const QPointF& position)
{
    xml_.writeStartElement(QStringLiteral("GeometryGroup"));
    xml_.writeAttribute(QStringLiteral("id"), id);
    xml_.writeAttribute(QStringLiteral("x"), numberText(position.x()));
    xml_.writeAttribute(QStringLiteral("y"), numberText(position.y()));
}

QString DocumentWriter::strokeReference(const OutlinedFigure& figure)
{
    return styles_.strokeReference(figure.strokeColor(), figure.strokeAlpha(), figure.strokeSize());
}

// A round brush is a path to be stroked, so its size goes into an outline style as the weight. The
// other tips are closed outlines already and need just a fill style, without a size.
void DocumentWriter::writeBrush(
    const BrushDefinition& brush, const QPointF& position, const QString& index)
{
    startGroup(QStringLiteral("brush_") + brush.type() + u'_' + index, position);
    xml_.writeStartElement(QStringLiteral("Path"));
    if (brush.type() == BrushType::ROUND) {
        xml_.writeAttribute(QStringLiteral("stroke"),
            styles_.strokeReference(brush.color(), brush.alpha(), brush.size()));
    } else {
        xml_.writeAttribute(
            QStringLiteral("fill"), styles_.fillReference(brush.color(), brush.alpha()));
    }
    xml_.writeAttribute(QStringLiteral("data"), pathText(brush.commands(), brush.drawingData()));
    xml_.writeEndElement();
    xml_.writeEndElement();
}

void DocumentWriter::writeLine(
    const LineDefinition& line, const QPointF& position, const QString& index)
{
    // Taking a reference only touches the style table and writes nothing to xml_, so it can come
    // before the group is opened.
    const QString stroke = strokeReference(line);
    startGroup(QStringLiteral("line_") + line.type() + u'_' + index, position);
    xml_.writeStartElement(QStringLiteral("Path"));
    xml_.writeAttribute(QStringLiteral("stroke"), stroke);
    xml_.writeAttribute(QStringLiteral("width"), numberText(line.width()));
    xml_.writeAttribute(QStringLiteral("height"), numberText(line.height()));
    xml_.writeAttribute(QStringLiteral("data"), pathText(line.commands(), line.drawingData()));
    xml_.writeEndElement();
    xml_.writeEndElement();
}

// Writes only the box, no path, since the reader can rebuild the figure from width and height.
// Ovals and circles share one element, as do rectangles and squares; the exact type survives in
// the group's id.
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
        // Leaving here, before a style is taken or a group opened, keeps an unknown type from
        // adding an unused style or an unfinished element.
        return; // no shape tool makes other types, and no reader could rebuild them
    }
    // Colour -1 stands for no fill, and likewise for no outline below. Such a shape adds no style
    // to the table, and the empty reference makes the attribute be left out.
    const QString fill = shape.fillColor() == -1
        ? QString()
        : styles_.fillReference(shape.fillColor(), shape.fillAlpha());
    const QString stroke = shape.strokeColor() == -1 ? QString() : strokeReference(shape);
    startGroup(QStringLiteral("shape_") + type + u'_' + index, position);
    xml_.writeStartElement(element);
    if (!stroke.isEmpty()) {
        xml_.writeAttribute(QStringLiteral("stroke"), stroke);
    }
    if (!fill.isEmpty()) {
        xml_.writeAttribute(QStringLiteral("fill"), fill);
    }
    xml_.writeAttribute(QStringLiteral("height"), numberText(shape.height()));
    xml_.writeAttribute(QStringLiteral("width"), numberText(shape.width()));
    xml_.writeEndElement();
    xml_.writeEndElement();
}

// A text gets no surrounding group, because its element carries its own id and position.
void DocumentWriter::writeText(const TextContent& text, const QString& index)
{
    writeRasterText(xml_, text, index);
}

} // namespace degrafa

// Each object is written under its position in the list. Null entries are skipped but still
// counted, so a list of object, null, object yields the indexes 0 and 2.
QString DegrafaConverter::to(const QList<ScrivelObject*>& objects)
{
    // The styles come first in the document but are known only once every object is written.
    QString body;
    // A rough guess of the space per object that saves reallocations; a longer body simply grows.
    body.reserve(objects.size() * 1024);
    degrafa::DocumentWriter writer(body);
    for (qsizetype i = 0; i < objects.size(); ++i) {
        if (objects[i] != nullptr) {
            objects[i]->writeDegrafa(writer, QString::number(i));
        }
    }
    QString document;
    document.reserve(body.size() + 4096);
    document += QStringLiteral("<Surface>");
    {
        // The inner block ends this writer before more text is appended to the string it points
        // to.
        QXmlStreamWriter head(&document);
        writer.writeStyles(head);
    }
    // The body is complete by now, as every write method of DocumentWriter ends the elements it
    // starts.
    document += body;
    document += QStringLiteral("</Surface>");
    return document;
}

} // namespace scrivel
