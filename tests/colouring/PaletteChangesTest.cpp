// The user's changes of sliders, pickers and the drop-down list, by active tool.
#include "PaletteFixture.h"
#include "scrivel/values/BrushType.h"
#include "scrivel/values/LineType.h"

#include <functional>

namespace colouring::test {
namespace {

using namespace scrivel;

using Read = std::function<double(const ColouringTools&, const RememberedSettings&)>;

// One slider change and where to look for its result. The rows share one palette and run in order,
// so two rows for the same tool and slider carry different values (12, then 13): the second can't
// pass on what the first left behind.
struct SliderCase {
    ToolKind tool;
    // From 0 to 2. What it sets depends on the tool: slider 2 is the blur for the brush but the
    // fill alpha for the rectangle.
    int slider;
    double value;
    Read read; // what the change must have reached
};

TEST_F(PaletteTest, SliderChangesReachTheActiveToolAndTheRememberedSettings)
{
    // The brush's alpha is remembered as _fillAlpha and the eraser's size as _brushSize; through
    // such shared settings a change made with one tool reaches another when that one is chosen.
    const SliderCase cases[] = {
        {ToolKind::Brush, 0, 12, [](auto& t, auto&) { return t.brush.size(); }},
        {ToolKind::Brush, 0, 13, [](auto&, auto& s) { return s._brushSize; }},
        {ToolKind::Brush, 1, 0.6, [](auto& t, auto&) { return t.brush.alpha(); }},
        {ToolKind::Brush, 1, 0.7, [](auto&, auto& s) { return s._fillAlpha; }},
        {ToolKind::Brush, 2, 4, [](auto& t, auto&) { return t.brush.blur(); }},
        {ToolKind::Brush, 2, 6, [](auto&, auto& s) { return s._brushBlur; }},
        {ToolKind::Eraser, 0, 22, [](auto& t, auto&) { return t.eraser.size(); }},
        {ToolKind::Eraser, 0, 23, [](auto&, auto& s) { return s._brushSize; }},
        {ToolKind::Line, 0, 9, [](auto& t, auto&) { return t.line.lineWidth(); }},
        {ToolKind::Line, 1, 0.3, [](auto& t, auto&) { return t.line.alpha(); }},
        {ToolKind::Line, 1, 0.2, [](auto&, auto& s) { return s._strokeAlpha; }},
        {ToolKind::Rectangle, 0, 7, [](auto& t, auto&) { return t.shape.strokeWidth(); }},
        {ToolKind::Oval, 1, 0.4, [](auto& t, auto&) { return t.shape.strokeAlpha(); }},
        {ToolKind::Oval, 1, 0.5, [](auto&, auto& s) { return s._strokeAlpha; }},
        {ToolKind::Rectangle, 2, 0.8, [](auto& t, auto&) { return t.shape.fillAlpha(); }},
        {ToolKind::Rectangle, 2, 0.9, [](auto&, auto& s) { return s._fillAlpha; }},
        {ToolKind::Text, 0, 33,
            [](auto& t, auto&) { return t.text.textSettings()->textFormat()->size; }},
        {ToolKind::Selection, 0, 21,
            [](auto& t, auto&) { return t.text.textSettings()->textFormat()->size; }},
    };
    for (const SliderCase& c : cases) {
        // A slider index has no meaning without the active tool, so the tool is chosen before each
        // change, even when the row before used the same one.
        palette.setActiveTool(c.tool);
        palette.sliderChanged(c.slider, c.value);
        EXPECT_DOUBLE_EQ(c.read(tools, palette.settings()), c.value)
            << "tool " << int(c.tool) << " slider " << c.slider;
        EXPECT_DOUBLE_EQ(slider(c.slider).value, c.value);
    }
}

TEST_F(PaletteTest, SliderChangesWithoutEffectLeaveEverythingAsItWas)
{
    // The eraser's alpha and blur, the line's third slider, the fill bucket's hidden sliders.
    palette.setActiveTool(ToolKind::Eraser);
    // With the brush active these two calls would change _fillAlpha and _brushBlur. Under the
    // eraser both must keep their starting 1 and 0, or the brush would come back altered.
    palette.sliderChanged(1, 0.2);
    palette.sliderChanged(2, 9);
    EXPECT_EQ(tools.eraser.alpha(), 1);
    EXPECT_EQ(tools.eraser.blur(), 0);
    EXPECT_EQ(palette.settings()._fillAlpha, 1);
    EXPECT_EQ(palette.settings()._brushBlur, 0);
    palette.setActiveTool(ToolKind::Line);
    // For a rectangle slider 2 sets _fillAlpha; the line hides that slider, so the 0.1 must go
    // nowhere.
    palette.sliderChanged(2, 0.1);
    EXPECT_EQ(palette.settings()._fillAlpha, 1);
    palette.setActiveTool(ToolKind::FillBucket);
    palette.sliderChanged(0, 30);
    // There are three sliders, so 7 and -1 lie outside the range on either side and are ignored
    // like the hidden slider 0.
    palette.sliderChanged(7, 30);
    palette.sliderChanged(-1, 30);
    EXPECT_EQ(palette.settings()._brushSize, 2);
    EXPECT_EQ(tools.shape.strokeWidth(), 2);
}

TEST_F(PaletteTest, TheLineWidthIsTheLinesOwn)
{
    palette.setActiveTool(ToolKind::Line);
    palette.sliderChanged(0, 16);
    palette.setActiveTool(ToolKind::Brush);
    // Still the starting 2: the 16 set for the line isn't kept in the size that brush and eraser
    // share.
    EXPECT_EQ(tools.brush.size(), 2);
    palette.setActiveTool(ToolKind::Line);
    EXPECT_EQ(slider(0).value, 16);
}

TEST_F(PaletteTest, ColourChangesReachOnlyTheMatchingPart)
{
    palette.setActiveTool(ToolKind::Rectangle);
    palette.colorChanged(Picker::Stroke, 0x112233);
    EXPECT_EQ(tools.shape.strokeColor(), 0x112233);
    EXPECT_EQ(tools.shape.fillColor(), 0xFF0000);
    palette.colorChanged(Picker::Fill, 0x445566);
    EXPECT_EQ(tools.shape.fillColor(), 0x445566);
    EXPECT_EQ(tools.shape.strokeColor(), 0x112233);

    palette.setActiveTool(ToolKind::FillBucket);
    palette.colorChanged(Picker::Fill, 0x00AA00);
    EXPECT_EQ(tools.fillBucket.fillColor(), 0x00AA00u);
    // The fill bucket took the colour at once; the brush gets it on being chosen, from the fill
    // picker.
    palette.setActiveTool(ToolKind::Brush);
    EXPECT_EQ(tools.brush.color(), 0x00AA00u);
    palette.colorChanged(Picker::Fill, 0xABCDEF);
    EXPECT_EQ(tools.brush.color(), 0xABCDEFu);
    EXPECT_EQ(view().fillPicker.color, 0xABCDEFu);

    palette.setActiveTool(ToolKind::Text);
    palette.colorChanged(Picker::Fill, 0x0F0F0F);
    EXPECT_EQ(tools.text.textSettings()->textFormat()->color, 0x0F0F0Fu);
    // With the selection tool active, colour changes still go to the text tool's settings.
    palette.setActiveTool(ToolKind::Selection);
    palette.colorChanged(Picker::Fill, 0x202020);
    EXPECT_EQ(tools.text.textSettings()->textFormat()->color, 0x202020u);
}

TEST_F(PaletteTest, ListChangesSetShapesStylesAndFonts)
{
    palette.setActiveTool(ToolKind::Brush);
    palette.comboChanged(1);
    EXPECT_EQ(tools.brush.type(), BrushType::SQUARE);
    EXPECT_EQ(palette.settings()._brushShapeIndex, 1);
    palette.setActiveTool(ToolKind::Eraser);
    // Index 6 is the seventh and last shape. Brush and eraser share the remembered shape index, so
    // the brush takes this one over when it is chosen again.
    palette.comboChanged(6);
    EXPECT_EQ(tools.eraser.type(), BrushType::BACKWARD_LINE);
    palette.setActiveTool(ToolKind::Brush);
    EXPECT_EQ(tools.brush.type(), BrushType::BACKWARD_LINE);

    palette.setActiveTool(ToolKind::Line);
    // Line styles keep an index of their own. The shape index 6 must not carry over, as the list
    // of styles ends at 2.
    EXPECT_EQ(view().combo.index, 0);
    palette.comboChanged(2);
    EXPECT_EQ(tools.line.type(), LineType::DASHED);
    EXPECT_EQ(palette.settings()._lineStyleIndex, 2);

    palette.setActiveTool(ToolKind::Text);
    palette.comboChanged(1);
    EXPECT_EQ(tools.text.textSettings()->font().name, "beta serif");
    EXPECT_EQ(tools.text.textSettings()->textFormat()->font, "beta serif");
    palette.setActiveTool(ToolKind::Selection);
    palette.comboChanged(2);
    EXPECT_EQ(tools.text.textSettings()->font().name, "Gamma Mono");
    EXPECT_EQ(palette.settings()._fontIndex, 2);
}

TEST_F(PaletteTest, ListIndexesOutsideTheListAreIgnored)
{
    palette.setActiveTool(ToolKind::Line);
    // The three line styles have indexes 0 to 2, so 3 is the first one past the end.
    palette.comboChanged(3);
    palette.comboChanged(-1);
    EXPECT_EQ(view().combo.index, 0);
    EXPECT_EQ(tools.line.type(), LineType::SOLID);
    palette.setActiveTool(ToolKind::Rectangle); // the list is hidden
    // Among the brush shapes index 1 is Square. The brush chosen next is still ROUND, so the call
    // left no trace in the remembered index.
    palette.comboChanged(1);
    palette.setActiveTool(ToolKind::Brush);
    EXPECT_EQ(tools.brush.type(), BrushType::ROUND);
}

TEST_F(PaletteTest, TextChangesRestyleTheSelectedObjectsOnlyWhenThereAreAny)
{
    palette.setActiveTool(ToolKind::Selection);
    palette.sliderChanged(0, 20);
    // The size did change to 20, but with no object selected the canvas is told nothing.
    EXPECT_TRUE(canvas.changes.empty());

    canvas.objectsSelected = true;
    palette.sliderChanged(0, 24);
    palette.comboChanged(1);
    palette.colorChanged(Picker::Fill, 0x3366FF);
    palette.setActiveTool(ToolKind::Text);
    palette.sliderChanged(0, 40);
    const TextFont beta {"beta serif", "Book", false};
    // Four changes with objects selected give four entries, each with the whole font, size and
    // colour rather than just the part that changed. The colour starts as the fill picker's
    // 0xFF0000. Choosing the text tool before the last change adds no entry.
    const std::vector<SelectedTextSettings> expected {
        {{"Alpha Sans", "Regular", true}, 24, 0xFF0000},
        {beta, 24, 0xFF0000},
        {beta, 24, 0x3366FF},
        {beta, 40, 0x3366FF},
    };
    EXPECT_EQ(canvas.changes, expected);

    // Brush settings never reach the objects.
    palette.setActiveTool(ToolKind::Brush);
    palette.sliderChanged(0, 10);
    palette.colorChanged(Picker::Fill, 0);
    EXPECT_EQ(canvas.changes.size(), expected.size());
}

TEST_F(PaletteTest, ASelectedTextBringsTheTextControlsInLine)
{
    TextFormat format;
    format.size = 28;
    format.color = 0x0000AA;
    palette.setActiveTool(ToolKind::Selection);
    palette.textSelected({"Gamma Mono", "Regular", false}, format);
    EXPECT_EQ(palette.settings()._fontIndex, 2);
    EXPECT_EQ(view().combo.index, 2);
    EXPECT_EQ(slider(0).value, 28);
    EXPECT_EQ(view().fillPicker.color, 0x0000AAu);
    EXPECT_EQ(tools.text.textSettings()->textFormat()->size, 28);
    // While the selection tool is active the size reaches the text tool but the font doesn't,
    // though the list already shows Gamma Mono. With the text tool active, as below, the font
    // follows too.
    EXPECT_EQ(tools.text.textSettings()->font().name, "Alpha Sans");

    palette.setActiveTool(ToolKind::Text);
    format.size = 18;
    palette.textSelected({"beta serif", "Book", false}, format);
    EXPECT_EQ(tools.text.textSettings()->font().name, "beta serif");
    EXPECT_EQ(tools.text.textSettings()->textFormat()->size, 18);
    EXPECT_EQ(view().combo.index, 1);

    // A font of another style is not in the list: the index stays.
    palette.textSelected({"beta serif", "Bold", false}, format);
    EXPECT_EQ(palette.settings()._fontIndex, 1);

    // With the brush's list showing, only the text tool's size follows.
    palette.setActiveTool(ToolKind::Brush);
    format.size = 12;
    palette.textSelected({"Alpha Sans", "Regular", true}, format);
    EXPECT_EQ(view().combo.list, ListKind::BrushShapes);
    EXPECT_EQ(view().combo.index, 0);
    // Slider 0 stands for the brush size now, so the text size 12 must not show up in it.
    EXPECT_EQ(slider(0).value, 2);
    EXPECT_EQ(tools.text.textSettings()->textFormat()->size, 12);
}

} // namespace
} // namespace colouring::test
