/*
 * Small object lists are converted and compared with whole documents, character by character, so
 * attribute order, number format and style numbering are all fixed here. A table pairs each list
 * with its expected text, which surface() puts together in the writer's order: fills, strokes,
 * then objects. Styles are numbered by first use, while object ids count through the whole list
 * whatever the kind. Bold has a test of its own, since the texts in the table are plain.
 */
#include "DegrafaObjects.h"
#include "QtPrinters.h"
#include "scrivel/converters/DegrafaConverter.h"
#include "scrivel/values/BrushType.h"
#include "scrivel/values/LineType.h"
#include "scrivel/values/ShapeType.h"

#include <functional>
#include <gtest/gtest.h>

using namespace scrivel;
using namespace degrafatest;

namespace {

// As a shape's colour this leaves the attribute out and adds no style; as a text's background or
// border it is written as #-1.
constexpr qint32 NONE = -1;
const TextFont DEVICE_FONT {u"Device Sans"_qs, u"Regular"_qs, false};

struct Written {
    const char* name;
    // Held as a function, so a list is built when its case runs and belongs to that turn of the
    // loop. Some of the lambdas capture the test's local type names by reference and must not
    // outlive them.
    std::function<ObjectList()> objects;
    QString document;
};

template <class... T> ObjectList make(std::unique_ptr<T>... objects)
{
    // A unique_ptr cannot be copied out of an initializer list, so the objects are moved in one by
    // one, in argument order, which sets the index in their ids.
    ObjectList result;
    (result.push_back(std::move(objects)), ...);
    return result;
}

QString surface(const QString& fills, const QString& strokes, const QString& body)
{
    QString document = u"<Surface>"_qs;
    // An empty list is a self-closing tag, as the XML writer gives for an element without content.
    document += fills.isEmpty() ? u"<fills/>"_qs : u"<fills>"_qs + fills + u"</fills>"_qs;
    document += strokes.isEmpty() ? u"<strokes/>"_qs : u"<strokes>"_qs + strokes + u"</strokes>"_qs;
    return document + body + u"</Surface>"_qs;
}

TEST(DegrafaWrite, DocumentsOfSmallObjectListsAreWrittenExactly)
{
    const QString round = BrushType::ROUND;
    const QString square = BrushType::SQUARE;
    // The expected ids spell these names out, so a changed constant stops the test here rather
    // than showing up as a difference between documents.
    ASSERT_EQ(round, u"round"_qs);
    ASSERT_EQ(square, u"square"_qs);
    const Written cases[] = {
        {"nothing", [] { return ObjectList(); }, u"<Surface><fills/><strokes/></Surface>"_qs},
        {"round brush",
            [&] {
                // Size 8 becomes the weight, while the 3 after it leaves no trace in the document.
                // Commands 1 and 2 take one point each, and the path ends in z.
                return make(brush(round, 0xFF0000, 1, 8, 3, {1, 2}, {0, 0, 10, 5.5}, {10, 20}));
            },
            surface({},
                u"<SolidStroke id=\"gStroke_0\" color=\"#ff0000\" weight=\"8\" alpha=\"1\"/>"_qs,
                u"<GeometryGroup id=\"brush_round_0\" x=\"10\" y=\"20\"><Path "
                "stroke=\"{gStroke_0}\" data=\"M 0,0 L 10,5.5 z\"/></GeometryGroup>"_qs)},
        {"brushes of other types are filled",
            [&] {
                // The square brush is written as a fill, so its size 20 is lost. The round one has
                // the same colour and alpha but goes into the strokes, which are numbered from 0
                // on their own. An empty path still gives a space and z.
                return make(brush(square, 0x00FF00, 0.5, 20, 0, {}, {}, {-3.25, 0.1}),
                    brush(round, 0x00FF00, 0.5, 20, 0, {1}, {1, 2}, {0, 0}));
            },
            surface(u"<SolidFill id=\"gFill_0\" color=\"#ff00\" alpha=\"0.5\"/>"_qs,
                u"<SolidStroke id=\"gStroke_0\" color=\"#ff00\" weight=\"20\" alpha=\"0.5\"/>"_qs,
                u"<GeometryGroup id=\"brush_square_0\" x=\"-3.25\" y=\"0.1\"><Path "
                "fill=\"{gFill_0}\" data=\" z\"/></GeometryGroup>"
                "<GeometryGroup id=\"brush_round_1\" x=\"0\" y=\"0\"><Path "
                "stroke=\"{gStroke_0}\" data=\"M 1,2 z\"/></GeometryGroup>"_qs)},
        {"outlines differing in weight only are two styles",
            [] {
                // The third line reuses gStroke_0, since its weight 2 matches the first again.
                // Command 3 puts four numbers under one C. The second position checks exponents:
                // 1e+21 has a plus sign, and 1e-7 has no padding zero.
                return make(
                    line(LineType::SOLID, 0x0000FF, 1, 2, 10, 0, {1, 2}, {0, 0, 10, 0}, {5, 5}),
                    line(LineType::DASHED, 0x0000FF, 1, 4, 0, 7, {1, 3}, {0, 0, 1, 2, 0, 7},
                        {1e21, 1e-7}),
                    line(LineType::DOTTED, 0x0000FF, 1, 2, 1, 1, {}, {}, {0, 0}));
            },
            surface({},
                u"<SolidStroke id=\"gStroke_0\" color=\"#ff\" weight=\"2\" alpha=\"1\"/>"
                "<SolidStroke id=\"gStroke_1\" color=\"#ff\" weight=\"4\" alpha=\"1\"/>"_qs,
                u"<GeometryGroup id=\"line_solid_0\" x=\"5\" y=\"5\"><Path stroke=\"{gStroke_0}\" "
                "width=\"10\" height=\"0\" data=\"M 0,0 L 10,0 z\"/></GeometryGroup>"
                "<GeometryGroup id=\"line_dashed_1\" x=\"1e+21\" y=\"1e-7\"><Path "
                "stroke=\"{gStroke_1}\" width=\"0\" height=\"7\" data=\"M 0,0 C 1,2,0,7 z\"/>"
                "</GeometryGroup>"
                "<GeometryGroup id=\"line_dotted_2\" x=\"0\" y=\"0\"><Path stroke=\"{gStroke_0}\" "
                "width=\"1\" height=\"1\" data=\" z\"/></GeometryGroup>"_qs)},
        {"shapes share equal fills and leave out absent styles",
            [] {
                // The braces give stroke colour, fill colour, stroke alpha, fill alpha and stroke
                // size. The first two shapes share gFill_0, and a stroke alpha of 0.25 instead of
                // 1 makes gStroke_1. Ovals and circles are both an Ellipse, rectangles and squares
                // both a RegularRectangle, so the id is what tells them apart.
                return make(shape(ShapeType::OVAL, {NONE, 0xFF0000, 1, 0.5, 2}, 40, 30, {1, 2}),
                    shape(ShapeType::RECTANGLE, {0x000000, 0xFF0000, 1, 0.5, 3}, 4, 3, {0, 0}),
                    shape(ShapeType::CIRCLE, {0x000000, NONE, 0.25, 1, 3}, 9, 9, {0, 0}),
                    shape(ShapeType::SQUARE, {NONE, NONE, 1, 1, 2}, 5, 5, {0, 0}),
                    shape(ShapeType::RECTANGLE, {NONE, 0x123456, 1, 0.5, 2}, 6, 7, {0, 0}));
            },
            surface(u"<SolidFill id=\"gFill_0\" color=\"#ff0000\" alpha=\"0.5\"/>"
                    "<SolidFill id=\"gFill_1\" color=\"#123456\" alpha=\"0.5\"/>"_qs,
                u"<SolidStroke id=\"gStroke_0\" color=\"#0\" weight=\"3\" alpha=\"1\"/>"
                "<SolidStroke id=\"gStroke_1\" color=\"#0\" weight=\"3\" alpha=\"0.25\"/>"_qs,
                u"<GeometryGroup id=\"shape_oval_0\" x=\"1\" y=\"2\"><Ellipse fill=\"{gFill_0}\" "
                "height=\"30\" width=\"40\"/></GeometryGroup>"
                "<GeometryGroup id=\"shape_rectangle_1\" x=\"0\" y=\"0\"><RegularRectangle "
                "stroke=\"{gStroke_0}\" fill=\"{gFill_0}\" height=\"3\" width=\"4\"/>"
                "</GeometryGroup>"
                "<GeometryGroup id=\"shape_circle_2\" x=\"0\" y=\"0\"><Ellipse "
                "stroke=\"{gStroke_1}\" height=\"9\" width=\"9\"/></GeometryGroup>"
                "<GeometryGroup id=\"shape_square_3\" x=\"0\" y=\"0\"><RegularRectangle "
                "height=\"5\" width=\"5\"/></GeometryGroup>"
                "<GeometryGroup id=\"shape_rectangle_4\" x=\"0\" y=\"0\"><RegularRectangle "
                "fill=\"{gFill_1}\" height=\"7\" width=\"6\"/></GeometryGroup>"_qs)},
        {"a text between a brush and a shape carries the index 1",
            [&] {
                // The text's index counts the brush before it. Reading needs that number to put
                // the text back in its place, as texts are parsed into a list of their own. The
                // text's colours stay on its element and add nothing to the fills or strokes.
                return make(brush(round, 0x000000, 1, 4, 0, {1}, {0, 0}, {0, 0}),
                    text(DEVICE_FONT, 14.5, 0x00FF00, NONE, 0x000000, u"Hi 100%\n\u042f"_qs,
                        {7, 8.5}),
                    shape(ShapeType::SQUARE, {NONE, 0xFFFFFF, 1, 1, 2}, 5, 5, {1, 1}));
            },
            surface(u"<SolidFill id=\"gFill_0\" color=\"#ffffff\" alpha=\"1\"/>"_qs,
                u"<SolidStroke id=\"gStroke_0\" color=\"#0\" weight=\"4\" alpha=\"1\"/>"_qs,
                u"<GeometryGroup id=\"brush_round_0\" x=\"0\" y=\"0\"><Path "
                "stroke=\"{gStroke_0}\" data=\"M 0,0 z\"/></GeometryGroup>"
                "<RasterText id=\"text_1\" color=\"#ff00\" inheritFill=\"false\" "
                "inheritStroke=\"false\" embedFonts=\"false\" autoSizeField=\"true\" "
                "text=\"Hi%20100%25%0A%u042F\" fontFamily=\"Device Sans\" "
                "fontWeight=\"normal\" backgroundColor=\"#-1\" fontSize=\"14.5\" "
                "borderColor=\"#0\" x=\"7\" y=\"8.5\"/>"
                "<GeometryGroup id=\"shape_square_2\" x=\"1\" y=\"1\"><RegularRectangle "
                "fill=\"{gFill_0}\" height=\"5\" width=\"5\"/></GeometryGroup>"_qs)},
        {"texts alone",
            [] {
                return make(text(DEVICE_FONT, 12, 0, 0xFFFFFF, NONE, {}, {-1, 1e21}),
                    text(DEVICE_FONT, 30, 0xABCDEF, NONE, NONE, u"a b"_qs, {0, 0}));
            },
            surface({}, {},
                u"<RasterText id=\"text_0\" color=\"#0\" inheritFill=\"false\" "
                "inheritStroke=\"false\" embedFonts=\"false\" autoSizeField=\"true\" "
                "text=\"\" fontFamily=\"Device Sans\" fontWeight=\"normal\" "
                "backgroundColor=\"#ffffff\" fontSize=\"12\" borderColor=\"#-1\" x=\"-1\" "
                "y=\"1e+21\"/>"
                "<RasterText id=\"text_1\" color=\"#abcdef\" inheritFill=\"false\" "
                "inheritStroke=\"false\" embedFonts=\"false\" autoSizeField=\"true\" "
                "text=\"a%20b\" fontFamily=\"Device Sans\" fontWeight=\"normal\" "
                "backgroundColor=\"#-1\" fontSize=\"30\" borderColor=\"#-1\" x=\"0\" "
                "y=\"0\"/>"_qs)},
    };
    for (const Written& c : cases) {
        // The local list keeps the objects alive while the converter works on pointers to them.
        const ObjectList objects = c.objects();
        EXPECT_EQ(DegrafaConverter::to(pointers(objects)), c.document) << c.name;
    }
}

TEST(DegrafaWrite, ABoldTextIsWrittenBold)
{
    auto object = text(DEVICE_FONT, 10, 0, NONE, NONE, u"b"_qs, {0, 0});
    auto& textObject = static_cast<TextObject&>(*object);
    const auto settings = textObject.textSetting();
    // The fields are font, size, colour and bold. Size and colour repeat the values given above,
    // so the flag is what this test changes.
    settings->setTextFormat(std::make_shared<TextFormat>(TextFormat {{}, 10, 0, true}));
    textObject.setTextSetting(settings);
    EXPECT_TRUE(DegrafaConverter::to({object.get()}).contains(u"fontWeight=\"bold\""_qs));
}

} // namespace
