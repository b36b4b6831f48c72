// The writer of one "degrafa" document: each object writes itself through it as a group or a
// text element, and the writer gathers the shared fill and outline styles that the groups
// refer to. DegrafaConverter::to makes one per document and hands it to every object in turn.
#pragma once

#include "scrivel/converters/DegrafaStyles.h"
#include "scrivel/converters/DegrafaText.h"

#include <QPointF>
#include <QString>
#include <QXmlStreamWriter>

namespace scrivel {
class BrushDefinition;
class LineDefinition;
class OutlinedFigure;
class ShapeDefinition;
} // namespace scrivel

namespace scrivel::degrafa {

class DocumentWriter {
public:
    // The groups and texts go into `body`; the styles are known only once every object has
    // been written, so they are written separately with writeStyles().
    explicit DocumentWriter(QString& body);

    void writeBrush(const BrushDefinition& brush, const QPointF& position, const QString& index);
    void writeLine(const LineDefinition& line, const QPointF& position, const QString& index);
    // A shape of a type that no reader could rebuild is left out.
    void writeShape(const ShapeDefinition& shape, const QPointF& position, const QString& index);
    void writeText(const TextContent& text, const QString& index);

    void writeStyles(QXmlStreamWriter& xml) const { _styles.write(xml); }

private:
    void startGroup(const QString& id, const QPointF& position);
    QString strokeReference(const OutlinedFigure& figure);

    QXmlStreamWriter _xml;
    StyleTable _styles;
};

} // namespace scrivel::degrafa
