// The shared fill and outline styles of a "degrafa" document. The writer's table hands out
// style references ("{gFill_0}", "{gStroke_2}"), numbering styles in order of first use and
// sharing equal ones; the reader's lookup resolves references back to colour, alpha and weight.
// Each is owned by one write or one read of DegrafaConverter.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>
#include <QXmlStreamAttributes>
#include <cstdint>

class QXmlStreamWriter;

namespace scrivel::degrafa {

class StyleTable {
public:
    // The reference of the fill style (colour, alpha), added to the table when it is new.
    QString fillReference(std::int64_t colour, double alpha);
    // The reference of the outline style (colour, alpha, weight), added when it is new.
    QString strokeReference(std::int64_t colour, double alpha, double weight);

    // <fills> with one <SolidFill id color alpha> per style, then <strokes> with one
    // <SolidStroke id color weight alpha> per style, in numbering order.
    void write(QXmlStreamWriter& xml) const;

private:
    struct Entry {
        QString colour;
        double alpha;
        double weight;
    };
    static QString reference(QList<Entry>& entries, const QString& prefix, const Entry& entry);

    QList<Entry> _fills;
    QList<Entry> _strokes;
};

struct Style {
    std::int64_t colour = 0;
    double alpha = 0;
    double weight = 0;
};

class StyleLookup {
public:
    // Registers a <SolidFill> or <SolidStroke> by its id; the first of equal ids counts.
    void addFill(const QXmlStreamAttributes& attributes);
    void addStroke(const QXmlStreamAttributes& attributes);

    // The style that a reference ("{" + id + "}") names; colour, alpha and weight 0 when the
    // document holds no such style.
    Style fill(QStringView reference) const;
    Style stroke(QStringView reference) const;

private:
    static void add(QHash<QString, Style>& styles, const QXmlStreamAttributes& attributes);
    static Style find(const QHash<QString, Style>& styles, QStringView reference);

    QHash<QString, Style> _fills;
    QHash<QString, Style> _strokes;
};

} // namespace scrivel::degrafa
