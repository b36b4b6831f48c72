/*
 * Turns colours, alphas and weights into numbered style references while a document is written,
 * and turns such references back into values while one is read. On the writing side a style's
 * number is its index in a list, so write() must come after the last reference has been handed out
 * or later styles would be missing. On the reading side styles are hashed by id and have to be
 * added before they are looked up. Fills and outlines are kept apart on both sides.
 */
#include "scrivel/converters/DegrafaStyles.h"

#include "scrivel/converters/ColourText.h"
#include "scrivel/converters/NumberText.h"

#include <QXmlStreamWriter>

namespace scrivel::degrafa {

// The weight is a constant 0, so fills differ by colour text and alpha alone.
QString StyleTable::fillReference(std::int64_t colour, double alpha)
{
    return reference(_fills, QStringLiteral("gFill_"), {colourText(colour), alpha, 0});
}

QString StyleTable::strokeReference(std::int64_t colour, double alpha, double weight)
{
    return reference(_strokes, QStringLiteral("gStroke_"), {colourText(colour), alpha, weight});
}

QString StyleTable::reference(QList<Entry>& entries, const QString& prefix, const Entry& entry)
{
    // Numbers are compared as numbers, as a reader of the written texts would compare them.
    qsizetype index = 0;
    while (index < entries.size()
        && !(entries[index].colour == entry.colour && entries[index].alpha == entry.alpha
            && entries[index].weight == entry.weight)) {
        ++index;
    }
    // The index equals the size when no equal entry was found; appending then makes it the new
    // entry's index. Entries must never be removed or reordered, since references already handed
    // out hold these numbers.
    if (index == entries.size()) {
        entries.append(entry);
    }
    // The braces belong to the reference and not to the id: "{gFill_0}" refers to the style that
    // write() gives the id "gFill_0".
    return QLatin1Char('{') + prefix + QString::number(index) + QLatin1Char('}');
}

void StyleTable::write(QXmlStreamWriter& xml) const
{
    xml.writeStartElement(QStringLiteral("fills"));
    for (qsizetype i = 0; i < _fills.size(); ++i) {
        xml.writeStartElement(QStringLiteral("SolidFill"));
        xml.writeAttribute(QStringLiteral("id"), QStringLiteral("gFill_") + QString::number(i));
        xml.writeAttribute(QStringLiteral("color"), _fills[i].colour);
        xml.writeAttribute(QStringLiteral("alpha"), numberText(_fills[i].alpha));
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("strokes"));
    for (qsizetype i = 0; i < _strokes.size(); ++i) {
        xml.writeStartElement(QStringLiteral("SolidStroke"));
        xml.writeAttribute(QStringLiteral("id"), QStringLiteral("gStroke_") + QString::number(i));
        xml.writeAttribute(QStringLiteral("color"), _strokes[i].colour);
        xml.writeAttribute(QStringLiteral("weight"), numberText(_strokes[i].weight));
        xml.writeAttribute(QStringLiteral("alpha"), numberText(_strokes[i].alpha));
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

void StyleLookup::addFill(const QXmlStreamAttributes& attributes)
{
    add(_fills, attributes);
}

void StyleLookup::addStroke(const QXmlStreamAttributes& attributes)
{
    add(_strokes, attributes);
}

Style StyleLookup::fill(QStringView reference) const
{
    return find(_fills, reference);
}

Style StyleLookup::stroke(QStringView reference) const
{
    return find(_strokes, reference);
}

void StyleLookup::add(QHash<QString, Style>& styles, const QXmlStreamAttributes& attributes)
{
    const QString id = attributes.value(QLatin1String("id")).toString();
    // Without this test insert() would replace the earlier style, and the last of equal ids would
    // count. A fill has no weight attribute, which reads as 0.
    if (!styles.contains(id)) {
        styles.insert(id,
            {readColour(attributes.value(QLatin1String("color"))),
                readNumber(attributes.value(QLatin1String("alpha"))),
                readNumber(attributes.value(QLatin1String("weight")))});
    }
}

// "{gStroke_2}" has 11 characters, so the 9 from index 1 on give "gStroke_2". The size test keeps
// the length passed to mid() from going negative, and value() gives a default Style, all zeros,
// for an unknown id.
Style StyleLookup::find(const QHash<QString, Style>& styles, QStringView reference)
{
    // The braces are the first and the last character, whatever they are.
    const QStringView id
        = reference.size() < 2 ? QStringView() : reference.mid(1, reference.size() - 2);
    return styles.value(id.toString());
}

} // namespace scrivel::degrafa
