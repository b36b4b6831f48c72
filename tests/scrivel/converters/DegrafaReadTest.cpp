/*
 * Feeds small documents to DegrafaConverter::from and checks the drawn objects that come out:
 * shapes, brushes, lines and texts, with their styles, paths and places. Most tests wrap a body in
 * a root that already holds one fill and one stroke, then view each result as its expected kind.
 * Together they fix how the converter falls back: absent attributes, unresolved references,
 * unknown kinds and broken numbers each have their own outcome, and only a document that is not
 * well-formed loses everything.
 */
#include "DegrafaObjects.h"
#include "QtPrinters.h"
#include "scrivel/converters/DegrafaConverter.h"
#include "scrivel/values/BrushType.h"
#include "stage/text/Fonts.h"

#include <gtest/gtest.h>

using namespace scrivel;
using namespace degrafatest;

namespace {

// A wrong kind or index throws, so the test fails with a message instead of going through a null
// pointer. The reference points into `objects` and lasts no longer than that list.
template <class T> const T& as(const ObjectList& objects, std::size_t index)
{
    const auto* object = dynamic_cast<const T*>(objects.at(index).get());
    if (object == nullptr) {
        throw std::runtime_error("object " + std::to_string(index) + " is of another kind");
    }
    return *object;
}

// The two styles share no value, so a fill taken for a stroke shows up in colour as well as in
// alpha.
const QString STYLES = u"<fills><SolidFill id=\"gFill_0\" color=\"#ff0000\" alpha=\"0.5\"/></fills>"
                       "<strokes><SolidStroke id=\"gStroke_0\" color=\"#ff\" weight=\"3\" "
                       "alpha=\"0.25\"/></strokes>"_qs;

ObjectList read(const QString& body)
{
    return DegrafaConverter::from(u"<Surface>"_qs + STYLES + body + u"</Surface>"_qs);
}

TEST(DegrafaRead, ShapesTakeTheirStylesOrTheDefaultsOfAbsentOnes)
{
    // In turn the groups name only a fill, only a stroke, two styles that don't exist, and no
    // style on an element of the wrong name.
    const ObjectList objects = read(
        u"<GeometryGroup id=\"shape_oval_0\" x=\"1\" y=\"2\"><Ellipse fill=\"{gFill_0}\" "
        "height=\"30\" width=\"40\"/></GeometryGroup>"
        "<GeometryGroup id=\"shape_square_1\"><RegularRectangle stroke=\"{gStroke_0}\" "
        "height=\"5\" width=\"6\"/></GeometryGroup>"
        "<GeometryGroup id=\"shape_rectangle_2\" x=\"-4\"><RegularRectangle stroke=\"{gStroke_9}\" "
        "fill=\"{nothing}\" height=\"5\" width=\"6\"/></GeometryGroup>"
        "<GeometryGroup id=\"shape_circle_3\"><RegularRectangle width=\"9\"/></GeometryGroup>"_qs);
    ASSERT_EQ(objects.size(), 4u);

    // A style that isn't named differs from one that isn't found. Without a stroke attribute the
    // oval gets colour -1, alpha 1 and size 8, and without a fill the square gets -1 and alpha 0;
    // the rectangle's dangling references give 0 for all five.
    const struct {
        const char* type;
        qint32 strokeColor, fillColor;
        double strokeAlpha, fillAlpha, strokeSize, width, height, x, y;
    } expected[] = {
        {"oval", -1, 0xFF0000, 1, 0.5, 8, 40, 30, 1, 2},
        {"square", 0xFF, -1, 0.25, 0, 3, 6, 5, 0, 0},
        // References to styles the document lacks give zeros.
        {"rectangle", 0, 0, 0, 0, 0, 6, 5, -4, 0},
        // A circle is read from its Ellipse, which this group lacks.
        {"circle", -1, -1, 1, 0, 8, 0, 0, 0, 0},
    };
    // The size was asserted to be 4 above, which keeps the index inside `expected`.
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const auto& shape = as<ShapeObject>(objects, i);
        const ShapeDefinition& definition = *shape.shapeDefinition();
        const auto& e = expected[i];
        EXPECT_EQ(definition.type(), QString::fromLatin1(e.type));
        EXPECT_EQ(definition.strokeColor(), e.strokeColor) << e.type;
        EXPECT_EQ(definition.fillColor(), e.fillColor) << e.type;
        EXPECT_EQ(definition.strokeAlpha(), e.strokeAlpha) << e.type;
        EXPECT_EQ(definition.fillAlpha(), e.fillAlpha) << e.type;
        EXPECT_EQ(definition.strokeSize(), e.strokeSize) << e.type;
        EXPECT_EQ(definition.width(), e.width) << e.type;
        EXPECT_EQ(definition.height(), e.height) << e.type;
        EXPECT_EQ(shape.x(), e.x) << e.type;
        EXPECT_EQ(shape.y(), e.y) << e.type;
        EXPECT_EQ(definition.position(), QPointF(e.x, e.y)) << e.type;
    }
    // Rectangles are rebuilt as four line-tos from the origin; ovals as the box's ellipse.
    const ShapeDefinition& square = *as<ShapeObject>(objects, 1).shapeDefinition();
    // For 6 by 5 the lines run to (6, 0), (6, 5), (0, 5) and back to (0, 0), so the outline closes
    // without a command of its own.
    EXPECT_EQ(square.commands(), (std::vector<int> {2, 2, 2, 2}));
    EXPECT_EQ(square.drawingData(), (std::vector<double> {6, 0, 6, 5, 0, 5, 0, 0}));
    const ShapeDefinition& oval = *as<ShapeObject>(objects, 0).shapeDefinition();
    // One move-to and eight curves. The path starts at the middle of the right side, which for a
    // box of 40 by 30 is (40, 15).
    EXPECT_EQ(oval.commands(), (std::vector<int> {1, 3, 3, 3, 3, 3, 3, 3, 3}));
    ASSERT_GE(oval.drawingData().size(), 2u);
    EXPECT_EQ(oval.drawingData()[0], 40);
    EXPECT_EQ(oval.drawingData()[1], 15);
}

TEST(DegrafaRead, BrushesAndLinesTakeTheirPathsAndStyles)
{
    const QString round = BrushType::ROUND;
    // The documents below spell the type out in their ids, so the comparison with the constant
    // further down holds only if both are the same text.
    ASSERT_EQ(round, u"round"_qs);
    const ObjectList objects
        = read(u"<GeometryGroup id=\"brush_odd_0\" x=\"abc\" y=\"1e999\"><Path fill=\"{gFill_0}\" "
               "data=\"M 1,2 C 1,2,3,4 L 3,4 z\"/></GeometryGroup>"
               "<GeometryGroup id=\"brush_round_1\" x=\"7\" y=\"8\"><Path stroke=\"{gStroke_0}\" "
               "fill=\"{gFill_0}\" "
               "data=\"L 5,6 z\"/></GeometryGroup>"
               "<GeometryGroup id=\"line_dashed_2\" x=\"0.5\"><Path stroke=\"{gStroke_0}\" "
               "width=\"10\" height=\"2\" data=\"M 0,0 C 1,2,3,4 z\"/></GeometryGroup>"
               "<GeometryGroup id=\"line\"/>"_qs);
    ASSERT_EQ(objects.size(), 4u);

    const BrushDefinition& filled = *as<BrushObject>(objects, 0).brushDefinition();
    EXPECT_EQ(filled.type(), u"odd"_qs);
    EXPECT_EQ(filled.color(), 0xFF0000u);
    EXPECT_EQ(filled.alpha(), 0.5);
    // No stroke is named, so the size is the default 8, while colour and alpha come from the fill.
    EXPECT_EQ(filled.size(), 8);
    EXPECT_EQ(filled.blur(), 0);
    // A brush path keeps its move-to and line-to and drops the curve between them: M 1,2 and L 3,4
    // leave two commands and four numbers. The closing z adds nothing.
    EXPECT_EQ(filled.commands(), (std::vector<int> {1, 2}));
    EXPECT_EQ(filled.drawingData(), (std::vector<double> {1, 2, 3, 4}));
    // Neither "abc" nor 1e999, which is beyond the range of a double, is usable as a coordinate,
    // and both give 0.
    EXPECT_EQ(filled.position(), QPointF(0, 0));

    const BrushDefinition& stroked = *as<BrushObject>(objects, 1).brushDefinition();
    EXPECT_EQ(stroked.type(), round);
    // This path names a fill as well, yet colour, alpha and size are those of the stroke.
    EXPECT_EQ(stroked.color(), 0xFFu);
    EXPECT_EQ(stroked.alpha(), 0.25);
    EXPECT_EQ(stroked.size(), 3);
    // A path that begins with a line-to is taken as it is, with no move-to put before it.
    EXPECT_EQ(stroked.commands(), (std::vector<int> {2}));
    EXPECT_EQ(stroked.position(), QPointF(7, 8));
    EXPECT_EQ(as<BrushObject>(objects, 1).x(), 7);

    const LineDefinition& dashed = *as<LineObject>(objects, 2).lineDefinition();
    EXPECT_EQ(dashed.type(), u"dashed"_qs);
    EXPECT_EQ(dashed.strokeColor(), 0xFF);
    EXPECT_EQ(dashed.strokeAlpha(), 0.25);
    EXPECT_EQ(dashed.strokeSize(), 3);
    EXPECT_EQ(dashed.width(), 10);
    EXPECT_EQ(dashed.height(), 2);
    // Unlike in a brush, the curve is kept here, as command 3 with its control point and end
    // point.
    EXPECT_EQ(dashed.commands(), (std::vector<int> {1, 3}));
    EXPECT_EQ(dashed.drawingData(), (std::vector<double> {0, 0, 1, 2, 3, 4}));
    EXPECT_EQ(dashed.position(), QPointF(0.5, 0));

    // A line group without anything in it still keeps its place, with zeros throughout.
    const LineDefinition& empty = *as<LineObject>(objects, 3).lineDefinition();
    // The id is the bare word "line", with no type after it.
    EXPECT_EQ(empty.type(), QString());
    EXPECT_EQ(empty.strokeColor(), 0);
    EXPECT_EQ(empty.strokeSize(), 0);
    EXPECT_TRUE(empty.commands().empty());
}

TEST(DegrafaRead, GroupsOfUnknownKindsAndShapeTypesAreSkipped)
{
    // The first three groups fail on an unknown kind, a missing id and an unknown shape type. The
    // last is accepted although "my-" stands before its kind, so the kind need not open the id.
    const ObjectList objects
        = read(u"<GeometryGroup id=\"picture_0\"><Path data=\"M 1,1 z\"/></GeometryGroup>"
               "<GeometryGroup/>"
               "<GeometryGroup id=\"shape_hexagon_2\"><RegularRectangle/></GeometryGroup>"
               "<GeometryGroup id=\"my-shape_oval\"><Ellipse width=\"3\"/></GeometryGroup>"_qs);
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(as<ShapeObject>(objects, 0).shapeDefinition()->width(), 3);
}

TEST(DegrafaRead, TextsGoBackToThePlacesOfTheirIds)
{
    // Texts follow the groups in the document, so their stacking order survives only in the number
    // of the id. Number 1 falls between the two brushes, 9 lies past the end and goes last, and -3
    // goes first.
    const QString body = u"<GeometryGroup id=\"brush_round_0\"><Path stroke=\"{gStroke_0}\"/>"
                         "</GeometryGroup>"
                         "<GeometryGroup id=\"brush_round_2\"><Path stroke=\"{gStroke_0}\"/>"
                         "</GeometryGroup>"
                         "<RasterText id=\"text_1\" text=\"between\" x=\"5\" y=\"6\" "
                         "fontSize=\"18.9\" color=\"#ff\" backgroundColor=\"#-1\" "
                         "borderColor=\"#0\" fontFamily=\"No Such Font\"/>"
                         "<RasterText id=\"text_9\" text=\"last\" "
                         "fontFamily=\"Another Missing Font\"/>"
                         "<RasterText id=\"text_-3\" text=\"first\"/>"_qs;
    const ObjectList objects = read(body);
    ASSERT_EQ(objects.size(), 5u);
    EXPECT_EQ(as<TextObject>(objects, 0).text(), u"first"_qs);
    EXPECT_EQ(as<BrushObject>(objects, 1).brushDefinition()->size(), 3);
    const TextObject& between = as<TextObject>(objects, 2);
    EXPECT_EQ(between.text(), u"between"_qs);
    EXPECT_EQ(between.pos(), QPointF(5, 6));
    // The fraction is cut off, not rounded: 18.9 gives 18.
    EXPECT_EQ(between.textSetting()->textFormat()->size, 18);
    EXPECT_EQ(between.textSetting()->textFormat()->color, 0xFFu);
    EXPECT_EQ(between.textSetting()->backgroundColor(), -1);
    EXPECT_EQ(between.textSetting()->borderColor(), 0);
    EXPECT_EQ(between.textLabel().textFormatAt(0).size, 18) << "the text shows its settings";
    // -1 means no background, but a border colour of 0 is a real colour and switches the border
    // on.
    EXPECT_FALSE(between.textLabel().background());
    EXPECT_TRUE(between.textLabel().border());
    // Called for its check alone: it throws if the second brush is not in this place.
    as<BrushObject>(objects, 3);
    EXPECT_EQ(as<TextObject>(objects, 4).text(), u"last"_qs);
    // Fonts that are missing each give the first font of the fonts searched.
    const std::vector<stage::Font> all = stage::fontList(stage::FontSet::All);
    // front() on an empty vector is undefined, so the test must stop here if there are no fonts.
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(between.textSetting()->font(), all.front());
    EXPECT_EQ(as<TextObject>(objects, 4).textSetting()->font(), all.front());
}

TEST(DegrafaRead, DamagedDocumentsGiveWhatTheyHoldOrNothing)
{
    // Broken syntax loses the whole document, but broken values do not lose an object: a path of
    // bare M's, an id number too large for 64 bits and malformed percent escapes each still give
    // one. The root's name doesn't matter, as Other shows. Groups and texts count only directly
    // under the root, so of the four RasterText elements two remain, one of them without an id.
    const struct {
        const char* document;
        std::size_t objects;
    } cases[] = {
        {"", 0},
        {"not xml at all", 0},
        {"<Surface/>", 0},
        {"<Surface><fills/><strokes/></Surface>", 0},
        {"<Surface><GeometryGroup id=\"line_solid_0\"></Surface>", 0},
        {"<Other><GeometryGroup id=\"line_solid_0\"/></Other>", 1},
        {"<Surface><Unknown/><GeometryGroup id=\"line_solid_0\"><Unknown/></GeometryGroup>"
         "<x><GeometryGroup id=\"line_solid_1\"/></x></Surface>",
            1},
        {"<Surface><GeometryGroup id=\"brush_round_0\"><Path stroke=\"\" data=\"M M M\"/>"
         "</GeometryGroup></Surface>",
            1},
        {"<Surface><RasterText/><RasterText id=\"text_\"><RasterText/></RasterText>"
         "<x><RasterText/></x></Surface>",
            2},
        {"<Surface><RasterText id=\"text_99999999999999999999\" text=\"%u12%zz%\"/></Surface>", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DegrafaConverter::from(QString::fromLatin1(c.document)).size(), c.objects)
            << c.document;
    }
}

} // namespace
