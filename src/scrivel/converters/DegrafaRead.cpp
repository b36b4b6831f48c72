// DegrafaConverter::from: a "degrafa" document into new objects.
#include "scrivel/converters/ColourText.h"
#include "scrivel/converters/DegrafaConverter.h"
#include "scrivel/converters/DegrafaParser.h"
#include "scrivel/converters/DegrafaText.h"
#include "scrivel/converters/NumberText.h"
#include "scrivel/converters/PathText.h"
#include "scrivel/display/BrushObject.h"
#include "scrivel/display/LineObject.h"
#include "scrivel/display/ShapeObject.h"
#include "scrivel/display/TextObject.h"
#include "scrivel/utils/EllipsePath.h"
#include "scrivel/values/BrushType.h"
#include "scrivel/values/ShapeType.h"
#include "stage/display/Graphics.h"

#include <algorithm>

namespace scrivel {

namespace {

using degrafa::Content;
using degrafa::Curves;
using degrafa::Group;
using degrafa::readNumber;
using degrafa::Style;

// The view refers to text held by the attributes, so callers keep those attributes in a local or a
// parameter for as long as they use it.
QStringView attribute(const QXmlStreamAttributes& attributes, QLatin1String name)
{
    return attributes.value(name);
}

// The attributes of the group's first element called `name`; none when there is none, so
// that every attribute reads as missing.
QXmlStreamAttributes part(const Group& group, QStringView name)
{
    const auto found = std::find_if(group.parts.cbegin(), group.parts.cend(),
        [&](const degrafa::Part& part) { return part.name == name; });
    return found == group.parts.cend() ? QXmlStreamAttributes() : found->attributes;
}

// A position beyond the range the display holds reads as a missing one.
QPointF groupPosition(const QXmlStreamAttributes& attributes)
{
    return {inRangeOrZero(readNumber(attribute(attributes, QLatin1String("x")))),
        inRangeOrZero(readNumber(attribute(attributes, QLatin1String("y"))))};
}

// The type decides which style table applies: a round brush is an outlined path and takes its size
// from the outline's weight, while other types are filled areas whose style holds no size, so they
// get the fixed 8.0. This mirrors DocumentWriter::writeBrush, and the two must change together.
std::unique_ptr<ScrivelObject> readBrush(
    const Group& group, const Content& content, const QString& type, const QPointF& position)
{
    const QXmlStreamAttributes path = part(group, u"Path");
    const bool round = type == BrushType::ROUND;
    const Style style = round ? content.styles.stroke(attribute(path, QLatin1String("stroke")))
                              : content.styles.fill(attribute(path, QLatin1String("fill")));
    // With Curves::Drop a "C" piece and the coordinates after it are both passed over, so the
    // brush gets just move-to and line-to commands.
    degrafa::PathData data
        = degrafa::readPathText(attribute(path, QLatin1String("data")), Curves::Drop);
    return std::make_unique<BrushObject>(std::make_shared<BrushDefinition>(type,
        static_cast<stage::Argb>(style.colour), style.alpha, round ? style.weight : 8.0, 0.0,
        std::move(data.commands), std::move(data.drawingData), position));
}

// Width and height come from the attributes beside the path data and are not worked out from its
// points. Curves are kept here, unlike in brushes.
std::unique_ptr<ScrivelObject> readLine(
    const Group& group, const Content& content, const QString& type, const QPointF& position)
{
    const QXmlStreamAttributes path = part(group, u"Path");
    const Style style = content.styles.stroke(attribute(path, QLatin1String("stroke")));
    degrafa::PathData data
        = degrafa::readPathText(attribute(path, QLatin1String("data")), Curves::Keep);
    return std::make_unique<LineObject>(
        std::make_shared<LineDefinition>(type, degrafa::colour32(style.colour), style.alpha,
            style.weight, readNumber(attribute(path, QLatin1String("width"))),
            readNumber(attribute(path, QLatin1String("height"))), std::move(data.commands),
            std::move(data.drawingData), position));
}

// Shapes keep no path in the document: ovals and circles become the eight-curve ellipse of
// their box, rectangles and squares its outline from the origin. Other types, which no
// shape tool makes, give no object.
std::unique_ptr<ScrivelObject> readShape(
    const Group& group, const Content& content, const QString& type, const QPointF& position)
{
    const bool ellipse = type == ShapeType::OVAL || type == ShapeType::CIRCLE;
    if (!ellipse && type != ShapeType::RECTANGLE && type != ShapeType::SQUARE) {
        return nullptr;
    }
    // The element must match the type in the group's id. When it does not, part() gives no
    // attributes, so the shape is still made, but with a 0 by 0 box, no outline and no fill.
    const QXmlStreamAttributes figure = part(group, ellipse ? u"Ellipse" : u"RegularRectangle");
    const double w = readNumber(attribute(figure, QLatin1String("width")));
    const double h = readNumber(attribute(figure, QLatin1String("height")));

    // A missing reference means no outline (colour −1, alpha 1, size 8) or no fill (alpha 0).
    const QStringView strokeReference = attribute(figure, QLatin1String("stroke"));
    const QStringView fillReference = attribute(figure, QLatin1String("fill"));
    // A missing reference and an unknown one differ: the first gives colour −1, the mark
    // writeShape uses for "no outline", while a reference to a style the document does not hold
    // gives colour, alpha and weight 0.
    const Style stroke
        = strokeReference.isEmpty() ? Style {-1, 1, 8} : content.styles.stroke(strokeReference);
    const Style fill
        = fillReference.isEmpty() ? Style {-1, 0, 0} : content.styles.fill(fillReference);

    degrafa::PathData path;
    if (ellipse) {
        // The box starts at the shape's own origin, so centre and radii are both half its size: 40
        // by 20 gives the centre (20, 10) and the radii 20 and 10.
        appendEllipse(path.commands, path.drawingData, {w / 2, h / 2}, w / 2, h / 2);
    } else {
        // Four line-tos take exactly eight coordinates. There is no move-to because the outline
        // starts at the origin: a 40 by 20 box runs to (40, 0), (40, 20), (0, 20) and back to (0,
        // 0).
        path.commands.assign(4, stage::Graphics::LINE_TO);
        path.drawingData = {w, 0, w, h, 0, h, 0, 0};
    }
    return std::make_unique<ShapeObject>(std::make_shared<ShapeDefinition>(type,
        degrafa::colour32(stroke.colour), degrafa::colour32(fill.colour), stroke.alpha, fill.alpha,
        stroke.weight, w, h, std::move(path.commands), std::move(path.drawingData), position));
}

// The first of the three words found in the id picks the kind of object, and the id's second piece
// gives the type: "brush_round_3" becomes a brush of type "round". The trailing number is not
// read, since groups keep their document order. An id with none of the words gives no object.
std::unique_ptr<ScrivelObject> readGroup(const Group& group, const Content& content)
{
    const QStringView id = attribute(group.attributes, QLatin1String("id"));
    const QString type = degrafa::idPiece(id).toString();
    const QPointF position = groupPosition(group.attributes);
    std::unique_ptr<ScrivelObject> object;
    if (id.contains(u"brush")) {
        object = readBrush(group, content, type, position);
    } else if (id.contains(u"line")) {
        object = readLine(group, content, type, position);
    } else if (id.contains(u"shape")) {
        object = readShape(group, content, type, position);
    }
    if (object) {
        object->setPos(position.x(), position.y());
    }
    return object;
}

} // namespace

std::vector<std::unique_ptr<ScrivelObject>> DegrafaConverter::from(const QString& document)
{
    std::vector<std::unique_ptr<ScrivelObject>> objects;
    const std::optional<degrafa::Content> content = degrafa::parseDocument(document);
    if (!content) {
        return objects;
    }
    for (const Group& group : content->groups) {
        // A group that gives no object is skipped, so the list never holds a null pointer.
        if (std::unique_ptr<ScrivelObject> object = readGroup(group, *content)) {
            objects.push_back(std::move(object));
        }
    }
    // Texts come after all groups and go back to the places their ids give, so that every
    // object returns to its place in the written list.
    degrafa::FontSearch fonts;
    // Insertion relies on texts arriving in ascending order, as the writer emits them, so that the
    // objects before each one are already in the list. For text, brush, text, line the groups give
    // brush, line; text_0 goes in at 0 and text_2 at 2, which restores the order.
    for (const QXmlStreamAttributes& attributes : content->texts) {
        const degrafa::TextContent text = degrafa::readRasterText(attributes, fonts);
        auto object = std::make_unique<TextObject>(*text.settings);
        object->setText(text.text);
        object->setPos(text.position.x(), text.position.y());
        // The current size is passed each time, so the limit grows with the list and the insertion
        // point never lies past its end.
        const auto place
            = static_cast<std::ptrdiff_t>(degrafa::textPlace(attributes, objects.size()));
        objects.insert(objects.begin() + place, std::move(object));
    }
    return objects;
}

} // namespace scrivel
