// Numbers far out of range in a "degrafa" document, or given to a definition, never reach the
// display: a coordinate, size or offset beyond the range it holds counts as a missing one, as a
// number that is not finite does.
#include "DegrafaObjects.h"
#include "QtPrinters.h"
#include "scrivel/converters/DegrafaConverter.h"
#include "scrivel/display/LineObject.h"
#include "scrivel/display/ShapeObject.h"
#include "scrivel/display/TextObject.h"

#include <gtest/gtest.h>

namespace scrivel {
namespace {

// gStroke_0 has an ordinary weight of 3. gStroke_1 weighs 1e21, so a line that uses it shows what
// becomes of a stroke size out of range.
const QString STROKES = u"<fills/><strokes><SolidStroke id=\"gStroke_0\" color=\"#0\" "
                        "weight=\"3\" alpha=\"1\"/><SolidStroke id=\"gStroke_1\" color=\"#0\" "
                        "weight=\"1e21\" alpha=\"1\"/></strokes>"_qs;

degrafatest::ObjectList read(const QString& body)
{
    return DegrafaConverter::from(u"<Surface>"_qs + STROKES + body + u"</Surface>"_qs);
}

TEST(DegrafaRange, FarCoordinatesAndSizesReadAsMissingOnes)
{
    const degrafatest::ObjectList objects
        = read(u"<GeometryGroup id=\"line_solid_0\" x=\"3e9\" y=\"7\"><Path stroke=\"{gStroke_0}\" "
               "width=\"1e21\" height=\"4\" data=\"M 0,0 L 3e9,5 z\"/></GeometryGroup>"
               "<GeometryGroup id=\"line_solid_1\" x=\"99999\" y=\"-100000\"><Path "
               "stroke=\"{gStroke_1}\" width=\"10\" height=\"4\" data=\"M 0,0 L 10,5 z\"/>"
               "</GeometryGroup>"
               "<GeometryGroup id=\"shape_rectangle_2\" x=\"1\" y=\"-1e300\"><RegularRectangle "
               "stroke=\"{gStroke_0}\" height=\"1e21\" width=\"20\"/></GeometryGroup>"
               "<RasterText id=\"text_3\" color=\"#0\" embedFonts=\"false\" text=\"A\" "
               "fontFamily=\"Sans\" fontSize=\"2000000000\" backgroundColor=\"#-1\" "
               "borderColor=\"#-1\" x=\"0\" y=\"1e+21\"/>"_qs);
    ASSERT_EQ(objects.size(), 4u);

    // Each number is judged by itself: x of 3e9 falls back to 0 while y stays 7. The path is
    // judged as a whole, so the one far x in "L 3e9,5" drops the good points with it.
    const auto& far = dynamic_cast<const LineObject&>(*objects[0]);
    EXPECT_EQ(far.pos(), QPointF(0, 7));
    EXPECT_EQ(far.lineDefinition()->position(), QPointF(0, 7));
    EXPECT_EQ(far.lineDefinition()->width(), 0);
    EXPECT_TRUE(far.lineDefinition()->drawingData().empty()) << "a path that reaches too far";

    // Two points give four numbers, as the closing z adds none. The weight of 1e21 reads as 0
    // without harming the path or the position.
    const auto& edge = dynamic_cast<const LineObject&>(*objects[1]);
    EXPECT_EQ(edge.pos(), QPointF(99999, -100000)) << "the range's own edge is in it";
    EXPECT_EQ(edge.lineDefinition()->strokeSize(), 0);
    EXPECT_EQ(edge.lineDefinition()->drawingData().size(), 4u);

    // The width of 20 is in range, but with the height lost there is no outline either.
    const auto& tall = dynamic_cast<const ShapeObject&>(*objects[2]);
    EXPECT_EQ(tall.pos(), QPointF(1, 0));
    EXPECT_EQ(tall.shapeDefinition()->height(), 0);
    EXPECT_TRUE(tall.shapeDefinition()->drawingData().empty());

    // The font size of 2000000000 still fits a 32-bit int, so it is the limit on text sizes that
    // has to hold it back, not a failed conversion. The bounds are checked too, since they show
    // the size the text is really laid out with.
    const auto& text = dynamic_cast<const TextObject&>(*objects[3]);
    EXPECT_EQ(text.pos(), QPointF(0, 0));
    EXPECT_LE(text.textSetting()->textFormat()->size, TextSettings::MAX_TEXT_SIZE);
    EXPECT_LT(text.bounds().height(), 2 * TextSettings::MAX_TEXT_SIZE);
}

TEST(DegrafaRange, DefinitionSettersIgnoreFarValues)
{
    LineDefinition line(u"solid"_qs, 0, 1, 3, 10, 4, {1, 2}, {0, 0, 10, 4}, QPointF(5, 5));
    // Unlike a document's number, which falls back to 0, a refused value leaves the old one in
    // place. One far part refuses the whole point or path: {far, 0} must not turn the position's y
    // from 5 to 0.
    for (double far : {1e6, -3e9, 1e21}) {
        line.setPosition({far, 0});
        line.setDrawingData({0, 0, far, 4});
        line.setStrokeSize(far);
        line.setWidth(far);
        line.setHeight(far);
    }
    EXPECT_EQ(line.position(), QPointF(5, 5));
    EXPECT_EQ(line.drawingData(), (std::vector<double> {0, 0, 10, 4}));
    EXPECT_EQ(line.strokeSize(), 3);
    EXPECT_EQ(line.width(), 10);
    EXPECT_EQ(line.height(), 4);
    // The limit itself is accepted with either sign, so the setter's comparison has to include it.
    line.setPosition({-MAX_COORDINATE, MAX_COORDINATE});
    EXPECT_EQ(line.position(), QPointF(-MAX_COORDINATE, MAX_COORDINATE));
}

} // namespace
} // namespace scrivel
