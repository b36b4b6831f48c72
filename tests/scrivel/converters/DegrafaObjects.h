// Builders of drawn objects for the document tests, each placed where its definition says.
#pragma once

#include "scrivel/display/BrushObject.h"
#include "scrivel/display/LineObject.h"
#include "scrivel/display/ShapeObject.h"
#include "scrivel/display/TextObject.h"

#include <QList>
#include <QPointF>
#include <memory>
#include <vector>

namespace degrafatest {

using ObjectList = std::vector<std::unique_ptr<scrivel::ScrivelObject>>;

// The list borrows its pointers and keeps the order of the owners, so it is good only while
// `objects` lives and is not changed.
inline QList<scrivel::ScrivelObject*> pointers(const ObjectList& objects)
{
    QList<scrivel::ScrivelObject*> list;
    for (const auto& object : objects) {
        list.append(object.get());
    }
    return list;
}

inline std::unique_ptr<scrivel::ScrivelObject> brush(const QString& type, stage::Argb colour,
    double alpha, double size, double blur, std::vector<int> commands, std::vector<double> data,
    QPointF at)
{
    // The place goes into the definition and, below, to the object itself, so that the two agree;
    // the read tests check them separately.
    auto object = std::make_unique<scrivel::BrushObject>(std::make_shared<scrivel::BrushDefinition>(
        type, colour, alpha, size, blur, commands, data, at));
    object->setPos(at.x(), at.y());
    return object;
}

inline std::unique_ptr<scrivel::ScrivelObject> line(const QString& type, qint32 colour,
    double alpha, double size, double width, double height, std::vector<int> commands,
    std::vector<double> data, QPointF at)
{
    // Unlike a brush, a line carries a width and height and no blur, and its colour is signed.
    auto object = std::make_unique<scrivel::LineObject>(std::make_shared<scrivel::LineDefinition>(
        type, colour, alpha, size, width, height, commands, data, at));
    object->setPos(at.x(), at.y());
    return object;
}

// The colours are signed so that -1 fits, the value the reader gives for a fill or stroke that is
// not named.
struct ShapeStyle {
    qint32 strokeColor;
    qint32 fillColor;
    double strokeAlpha;
    double fillAlpha;
    double strokeSize;
};

inline std::unique_ptr<scrivel::ScrivelObject> shape(
    const QString& type, ShapeStyle style, double width, double height, QPointF at)
{
    // Whatever the type, the outline is just two line-tos: a shape of 40 by 30 gets lines to (40,
    // 0) and (40, 30). Code that needs a full outline can't take it from here.
    auto object = std::make_unique<scrivel::ShapeObject>(
        std::make_shared<scrivel::ShapeDefinition>(type, style.strokeColor, style.fillColor,
            style.strokeAlpha, style.fillAlpha, style.strokeSize, width, height,
            std::vector<int> {2, 2}, std::vector<double> {width, 0, width, height}, at));
    object->setPos(at.x(), at.y());
    return object;
}

// A text as the text tool makes it: the format keeps its font name, size and colour only.
inline std::unique_ptr<scrivel::ScrivelObject> text(const scrivel::TextFont& font, double size,
    stage::Argb colour, qint32 background, qint32 border, const QString& content, QPointF at)
{
    scrivel::TextFormat format;
    format.size = size;
    format.color = colour;
    // A background or border of -1 is left off, while 0 is a colour like others and is shown.
    auto object = std::make_unique<scrivel::TextObject>(
        scrivel::TextSettings(font, format, background, border));
    object->setText(content);
    object->setPos(at.x(), at.y());
    return object;
}

} // namespace degrafatest
