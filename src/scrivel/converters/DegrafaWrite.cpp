// DegrafaConverter::to: objects into a "degrafa" document.
#include "scrivel/converters/DegrafaConverter.h"
#include "scrivel/converters/DegrafaStyles.h"
#include "scrivel/converters/DegrafaText.h"
#include "scrivel/converters/NumberText.h"
#include "scrivel/converters/PathText.h"
#include "scrivel/display/BrushObject.h"
#include "scrivel/display/LineObject.h"
#include "scrivel/display/ShapeObject.h"
#include "scrivel/display/TextObject.h"
#include "scrivel/values/BrushType.h"
#include "scrivel/values/ShapeType.h"

#include <QXmlStreamWriter>

namespace scrivel {

namespace {

using degrafa::numberText;

class Writer {
public:
    explicit Writer(QString& body)
        : xml_(&body)
    {
    }

    void write(const ScrivelObject& object, const QString& index)
    {
        if (const auto* brush = dynamic_cast<const BrushObject*>(&object)) {
            writeBrush(*brush, index);
        } else if (const auto* line = dynamic_cast<const LineObject*>(&object)) {
            writeLine(*line, index);
        } else if (const auto* shape = dynamic_cast<const ShapeObject*>(&object)) {
            writeShape(*shape, index);
        } else if (const auto* text = dynamic_cast<const TextObject*>(&object)) {
            degrafa::writeRasterText(
                xml_, {text->textSetting(), text->text(), {text->x(), text->y()}}, index);
        }
    }

    const degrafa::StyleTable& styles() const { return styles_; }

private:
    void startGroup(const ScrivelObject& object, const QString& id)
    {
        xml_.writeStartElement(QStringLiteral("GeometryGroup"));
        xml_.writeAttribute(QStringLiteral("id"), id);
        writePosition(object);
    }

    void writePosition(const ScrivelObject& object)
    {
        xml_.writeAttribute(QStringLiteral("x"), numberText(object.x()));
        xml_.writeAttribute(QStringLiteral("y"), numberText(object.y()));
    }

    QString strokeReference(const OutlinedFigure& figure)
    {
        return styles_.strokeReference(
            figure.strokeColor(), figure.strokeAlpha(), figure.strokeSize());
    }

    void writeBrush(const BrushObject& object, const QString& index)
    {
        const BrushDefinition& brush = *object.brushDefinition();
        startGroup(object, QStringLiteral("brush_") + brush.type() + u'_' + index);
        xml_.writeStartElement(QStringLiteral("Path"));
        if (brush.type() == BrushType::ROUND) {
            xml_.writeAttribute(QStringLiteral("stroke"),
                styles_.strokeReference(brush.color(), brush.alpha(), brush.size()));
        } else {
            xml_.writeAttribute(
                QStringLiteral("fill"), styles_.fillReference(brush.color(), brush.alpha()));
        }
        xml_.writeAttribute(
            QStringLiteral("data"), degrafa::pathText(brush.commands(), brush.drawingData()));
        xml_.writeEndElement();
        xml_.writeEndElement();
    }

    void writeLine(const LineObject& object, const QString& index)
    {
        const LineDefinition& line = *object.lineDefinition();
        const QString stroke = strokeReference(line);
        startGroup(object, QStringLiteral("line_") + line.type() + u'_' + index);
        xml_.writeStartElement(QStringLiteral("Path"));
        xml_.writeAttribute(QStringLiteral("stroke"), stroke);
        xml_.writeAttribute(QStringLiteral("width"), numberText(line.width()));
        xml_.writeAttribute(QStringLiteral("height"), numberText(line.height()));
        xml_.writeAttribute(
            QStringLiteral("data"), degrafa::pathText(line.commands(), line.drawingData()));
        xml_.writeEndElement();
        xml_.writeEndElement();
    }

    void writeShape(const ShapeObject& object, const QString& index)
    {
        const ShapeDefinition& shape = *object.shapeDefinition();
        const QString& type = shape.type();
        QString element;
        if (type == ShapeType::OVAL || type == ShapeType::CIRCLE) {
            element = QStringLiteral("Ellipse");
        } else if (type == ShapeType::RECTANGLE || type == ShapeType::SQUARE) {
            element = QStringLiteral("RegularRectangle");
        } else {
            return; // no shape tool makes other types, and no reader could rebuild them
        }
        const QString fill = shape.fillColor() == -1
            ? QString()
            : styles_.fillReference(shape.fillColor(), shape.fillAlpha());
        const QString stroke = shape.strokeColor() == -1 ? QString() : strokeReference(shape);
        startGroup(object, QStringLiteral("shape_") + type + u'_' + index);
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

    QXmlStreamWriter xml_;
    degrafa::StyleTable styles_;
};

} // namespace

QString DegrafaConverter::to(const QList<ScrivelObject*>& objects)
{
    // The styles come first in the document but are known only once every object is written.
    QString body;
    body.reserve(objects.size() * 1024);
    Writer writer(body);
    for (qsizetype i = 0; i < objects.size(); ++i) {
        if (objects[i] != nullptr) {
            writer.write(*objects[i], QString::number(i));
        }
    }
    QString document;
    document.reserve(body.size() + 4096);
    document += QStringLiteral("<Surface>");
    {
        QXmlStreamWriter head(&document);
        writer.styles().write(head);
    }
    document += body;
    document += QStringLiteral("</Surface>");
    return document;
}

} // namespace scrivel
