// Choosing a tool: the palette's start, what each tool shows, and the settings it is given.
#include "PaletteFixture.h"
#include "scrivel/values/BrushType.h"
#include "scrivel/values/LineType.h"
#include "scrivel/values/ShapeType.h"
#include "scrivel/values/ToolMode.h"

namespace colouring::test {
namespace {

using namespace scrivel;

// The test chooses no tool, so these are the values that palette and tools begin with. Other tests
// count on them: stroke and brush size 2, text size 14, fill 0xFF0000 and stroke 0x00FF00.
TEST_F(PaletteTest, StartsWithTheBrushActiveMarkedAndTheToolsAsCreated)
{
    EXPECT_EQ(palette.activeTool(), ToolKind::Brush);
    EXPECT_EQ(canvas.activeTool, &tools.brush);
    EXPECT_EQ(view().marked, ToolKind::Brush);
    EXPECT_EQ(view().fillPicker, (PickerView {true, 0xFF0000}));
    // Disabled for the brush, yet it holds the colour that the line and the shapes' strokes take.
    EXPECT_EQ(view().strokePicker, (PickerView {false, 0x00FF00}));
    EXPECT_EQ(view().combo.list, ListKind::BrushShapes);
    // Looks the index up in the list, so that the check is on the entry shown and not on a bare
    // number.
    EXPECT_EQ(lists.brushShapes.at(view().combo.index).label, "Round");
    EXPECT_FALSE(view().combo.atSecondSliderPlace);
    // Nothing but the list is set for the brush at start: the sliders are the layout's.
    EXPECT_EQ(view().sliders, layoutView().sliders);

    EXPECT_EQ(tools.brush.size(), 2);
    EXPECT_EQ(tools.brush.color(), 0xFF0000u);
    EXPECT_EQ(tools.brush.type(), BrushType::ROUND);
    EXPECT_EQ(tools.brush.mode(), ToolMode::NONE);
    EXPECT_EQ(tools.eraser.mode(), ToolMode::ERASE);
    EXPECT_EQ(tools.eraser.size(), 2);
    EXPECT_EQ(tools.line.lineWidth(), 2);
    EXPECT_EQ(tools.line.color(), 0x00FF00u);
    EXPECT_EQ(tools.line.type(), LineType::SOLID);
    EXPECT_FALSE(tools.line.objectDrawingMode());
    EXPECT_EQ(tools.shape.strokeWidth(), 2);
    EXPECT_EQ(tools.shape.strokeColor(), 0x00FF00);
    EXPECT_EQ(tools.shape.fillColor(), 0xFF0000);
    EXPECT_EQ(tools.shape.type(), ShapeType::RECTANGLE);
    EXPECT_FALSE(tools.shape.objectDrawingMode());
    EXPECT_EQ(tools.fillBucket.fillColor(), 0xFF0000u);
    EXPECT_TRUE(tools.fillBucket.useEntireCanvas());
    const TextSettings& text = *tools.text.textSettings();
    EXPECT_EQ(text.font().name, "Alpha Sans");
    EXPECT_EQ(text.textFormat()->size, 14);
    // This is the stroke picker's colour. It lasts until the text tool is chosen, which gives it
    // new settings with the fill picker's colour.
    EXPECT_EQ(text.textFormat()->color, 0x00FF00u);
}

// The order matters as much as the entries: comboChanged and the remembered indexes are positions
// in these lists, so moving an entry changes what a stored index means. Index 3, for example, must
// be Vertical by label and VERTICAL_LINE by value.
TEST_F(PaletteTest, ListsHoldTheirEntriesInOrder)
{
    EXPECT_EQ(lists.labels(ListKind::BrushShapes),
        (std::vector<QString> {
            "Round", "Square", "Diamond", "Vertical", "Horizontal", "Forward", "Backward"}));
    EXPECT_EQ(lists.brushShapes[3].value, BrushType::VERTICAL_LINE);
    EXPECT_EQ(
        lists.labels(ListKind::LineStyles), (std::vector<QString> {"Solid", "Dotted", "Dashed"}));
    EXPECT_EQ(lists.lineStyles[1].value, LineType::DOTTED);
    // Ordering by plain character code would put the lower-case beta serif last, after Gamma Mono.
    // The tests that pick fonts by index need it at 1, with Gamma Mono at 2.
    EXPECT_EQ(lists.labels(ListKind::Fonts),
        (std::vector<QString> {"Alpha Sans", "beta serif", "Gamma Mono"}));
    EXPECT_EQ(lists.fonts[1], (TextFont {"beta serif", "Book", false}));
    // The text tool needs a first font even on a device that reports none.
    EXPECT_EQ(makePaletteLists({}).fonts.size(), 1u);
}

// One row of the table of what each tool shows. Slider cells: visible, caption, caption
// alpha, enabled, minimum, maximum; a caption of "-" is not checked (kept from before).
struct SliderRow {
    bool visible;
    const char* caption;
    // In the table 0.5 goes with a disabled slider, as the eraser's alpha and blur, and 1 with an
    // enabled one.
    double captionAlpha;
    bool enabled;
    double minimum;
    double maximum;
};
// What one tool must show, whichever tool was active before it. The three slider rows stand in
// index order, so sliders[0] is compared with slider(0).
struct ShowRow {
    ToolKind tool;
    bool fillEnabled;
    bool strokeEnabled;
    SliderRow sliders[3];
    bool comboVisible;
    // Like the list and its place below, compared only when comboVisible is true; the values in
    // rows with a hidden list are fillers.
    const char* comboCaption;
    ListKind list;
    // True for the text and selection tools, which hide the second slider and so leave its place
    // free for the font list.
    bool atSecondSliderPlace;
};

// The tools reuse the same three sliders with other ranges: slider 0 runs from 2 to 40 for sizes
// of strokes but from 10 to 44 for text, and slider 2 from 0 to 20 as blur but from 0 to 1 as fill
// alpha. Each choice of a tool must therefore set the range again. A new tool needs a row here to
// be covered by the test below.
const ShowRow SHOWN[] = {
    {ToolKind::Brush, true, false,
        {{true, "Brush Size", 1, true, 2, 40}, {true, "Brush Alpha", 1, true, 0, 1},
            {true, "Brush Blur", 1, true, 0, 20}},
        true, "Brush Shapes", ListKind::BrushShapes, false},
    {ToolKind::Eraser, false, false,
        {{true, "Brush Size", 1, true, 2, 40}, {true, "Brush Alpha", 0.5, false, 0, 1},
            {true, "Brush Blur", 0.5, false, 0, 20}},
        true, "Brush Shapes", ListKind::BrushShapes, false},
    {ToolKind::Line, true, true,
        {{true, "Line Size", 1, true, 2, 40}, {true, "Line Alpha", 1, true, 0, 1},
            {false, "-", 1, true, 0, 20}},
        true, "Line Style", ListKind::LineStyles, false},
    {ToolKind::Rectangle, true, true,
        {{true, "Stroke Size", 1, true, 2, 40}, {true, "Stroke Alpha", 1, true, 0, 1},
            {true, "Fill Alpha", 1, true, 0, 1}},
        false, "-", ListKind::BrushShapes, false},
    {ToolKind::Oval, true, true,
        {{true, "Stroke Size", 1, true, 2, 40}, {true, "Stroke Alpha", 1, true, 0, 1},
            {true, "Fill Alpha", 1, true, 0, 1}},
        false, "-", ListKind::BrushShapes, false},
    {ToolKind::Text, true, false,
        {{true, "Text Size", 1, true, 10, 44}, {false, "-", 1, true, 0, 1},
            {false, "-", 1, true, 0, 20}},
        true, "Font", ListKind::Fonts, true},
    {ToolKind::Selection, true, false,
        {{true, "Text Size", 1, true, 10, 44}, {false, "-", 1, true, 0, 1},
            {false, "-", 1, true, 0, 20}},
        true, "Font", ListKind::Fonts, true},
    {ToolKind::FillBucket, true, false,
        {{false, "-", 1, true, 2, 40}, {false, "-", 1, true, 0, 1}, {false, "-", 1, true, 0, 20}},
        false, "-", ListKind::BrushShapes, false},
};

// Every tool after every other, so that nothing a tool shows depends on the one before,
// except where the table leaves a cell open.
TEST_F(PaletteTest, EachToolShowsItsControlsWhateverCameBefore)
{
    // Eight tools after eight give 64 pairs, a tool after itself among them. The palette isn't
    // rebuilt in between, so what earlier pairs left behind must not show either.
    for (const ShowRow& before : SHOWN) {
        for (const ShowRow& row : SHOWN) {
            palette.setActiveTool(before.tool);
            palette.setActiveTool(row.tool);
            SCOPED_TRACE(
                testing::Message() << "tool " << int(row.tool) << " after " << int(before.tool));
            EXPECT_EQ(view().marked, row.tool);
            // Compares addresses: the canvas must hold the very tool object that toolFor gives for
            // this kind, not an equal one.
            EXPECT_EQ(canvas.activeTool, &tools.toolFor(row.tool));
            EXPECT_EQ(view().fillPicker.enabled, row.fillEnabled);
            EXPECT_EQ(view().strokePicker.enabled, row.strokeEnabled);
            for (int i = 0; i < 3; ++i) {
                const SliderRow& want = row.sliders[i];
                EXPECT_EQ(slider(i).visible, want.visible) << "slider " << i;
                // A hidden slider may keep the caption and range of an earlier tool, so its other
                // cells would depend on the order of the pairs.
                if (!want.visible)
                    continue;
                EXPECT_EQ(slider(i).caption, want.caption) << "slider " << i;
                EXPECT_EQ(slider(i).captionAlpha, want.captionAlpha) << "slider " << i;
                EXPECT_EQ(slider(i).enabled, want.enabled) << "slider " << i;
                EXPECT_EQ(slider(i).minimum, want.minimum) << "slider " << i;
                EXPECT_EQ(slider(i).maximum, want.maximum) << "slider " << i;
            }
            EXPECT_EQ(view().combo.visible, row.comboVisible);
            if (row.comboVisible) {
                EXPECT_EQ(view().combo.caption, row.comboCaption);
                EXPECT_EQ(view().combo.list, row.list);
                EXPECT_EQ(view().combo.atSecondSliderPlace, row.atSecondSliderPlace);
            }
        }
    }
}

// The eraser has no size, blur or shape of its own to remember; it takes the brush's on being
// chosen.
TEST_F(PaletteTest, BrushSettingsCarryOverToTheEraser)
{
    palette.setActiveTool(ToolKind::Brush);
    palette.sliderChanged(0, 30);
    palette.sliderChanged(2, 5);
    palette.comboChanged(2);
    palette.setActiveTool(ToolKind::Eraser);
    EXPECT_EQ(tools.eraser.size(), 30);
    EXPECT_EQ(slider(0).value, 30);
    EXPECT_EQ(tools.eraser.blur(), 5);
    EXPECT_EQ(slider(2).value, 5);
    // The eraser uses the brush's blur of 5 and shows it, but it can be changed only with the
    // brush active.
    EXPECT_FALSE(slider(2).enabled);
    EXPECT_EQ(tools.eraser.type(), BrushType::DIAMOND);
    EXPECT_EQ(view().combo.index, 2);
}

TEST_F(PaletteTest, EraserAlwaysErasesAtFullAlpha)
{
    palette.setActiveTool(ToolKind::Brush);
    palette.sliderChanged(1, 0.3);
    palette.setActiveTool(ToolKind::Eraser);
    EXPECT_EQ(tools.eraser.alpha(), 1);
    // The disabled slider shows the 1 the eraser works with, not the remembered 0.3. That 0.3 must
    // survive the visit, as the brush takes it back below.
    EXPECT_EQ(slider(1).value, 1);
    palette.setActiveTool(ToolKind::Brush);
    EXPECT_DOUBLE_EQ(tools.brush.alpha(), 0.3);
    EXPECT_DOUBLE_EQ(slider(1).value, 0.3);
}

// Brush alpha and shape fill alpha are one remembered setting under two sliders: the 0.5 set on
// slider 1 for the brush turns up on slider 2 for the rectangle. Slider 1 then means stroke alpha,
// which is still 1.
TEST_F(PaletteTest, BrushAlphaBecomesTheShapeFillAlphaOnly)
{
    palette.setActiveTool(ToolKind::Brush);
    palette.sliderChanged(1, 0.5);
    palette.setActiveTool(ToolKind::Rectangle);
    EXPECT_EQ(tools.shape.fillAlpha(), 0.5);
    EXPECT_EQ(slider(2).value, 0.5);
    EXPECT_EQ(tools.shape.strokeAlpha(), 1);
    EXPECT_EQ(slider(1).value, 1);
    EXPECT_EQ(tools.shape.type(), ShapeType::RECTANGLE);
}

TEST_F(PaletteTest, StrokeAlphaIsSharedByLineAndShapes)
{
    palette.setActiveTool(ToolKind::Line);
    palette.sliderChanged(1, 0.4);
    palette.setActiveTool(ToolKind::Oval);
    EXPECT_EQ(tools.shape.strokeAlpha(), 0.4);
    EXPECT_EQ(tools.shape.type(), ShapeType::OVAL);
    // The oval is active here, so this checks the way back: the shape's 0.7 replaces the line's
    // 0.4.
    palette.sliderChanged(1, 0.7);
    palette.setActiveTool(ToolKind::Line);
    EXPECT_EQ(tools.line.alpha(), 0.7);
    EXPECT_EQ(slider(1).value, 0.7);
}

TEST_F(PaletteTest, RectangleAndOvalShareOneStrokeWidth)
{
    palette.setActiveTool(ToolKind::Rectangle);
    palette.sliderChanged(0, 10);
    palette.setActiveTool(ToolKind::Oval);
    // Both kinds are drawn by the one shape tool, so the width stays when only the shape type
    // changes.
    EXPECT_EQ(slider(0).value, 10);
    EXPECT_EQ(tools.shape.strokeWidth(), 10);
}

TEST_F(PaletteTest, TextSizeRangeGivesWayToTheBrushRange)
{
    palette.setActiveTool(ToolKind::Text);
    palette.sliderChanged(0, 30);
    EXPECT_EQ(tools.text.textSettings()->textFormat()->size, 30);
    palette.setActiveTool(ToolKind::Brush);
    EXPECT_EQ(slider(0).minimum, 2);
    EXPECT_EQ(slider(0).maximum, 40);
    // Value and range must change together: the brush's 2 lies below the text minimum of 10, so it
    // would not fit the range left by the text tool.
    EXPECT_EQ(slider(0).value, 2);
    palette.setActiveTool(ToolKind::Selection);
    // The text size is remembered apart from the brush size, so the 30 comes back after the brush
    // has used the same slider.
    EXPECT_EQ(slider(0).value, 30);
}

TEST_F(PaletteTest, ChoosingTextGivesFreshSettingsFromTheControls)
{
    palette.setActiveTool(ToolKind::Text);
    palette.comboChanged(2);
    palette.colorChanged(Picker::Fill, 0x123456);
    // Holding a shared_ptr keeps the old settings alive. Without it their memory could be reused
    // for the new ones, and the comparison of addresses below could find them equal.
    const std::shared_ptr<TextSettings> before = tools.text.textSettings();
    palette.setActiveTool(ToolKind::Brush);
    palette.setActiveTool(ToolKind::Text);
    const TextSettings& settings = *tools.text.textSettings();
    EXPECT_NE(tools.text.textSettings(), before);
    EXPECT_EQ(settings.font().name, "Gamma Mono");
    // The size was never changed, so it is the starting 14, while font and colour are the ones set
    // above.
    EXPECT_EQ(settings.textFormat()->size, 14);
    EXPECT_EQ(settings.textFormat()->color, 0x123456u);
    EXPECT_EQ(view().combo.index, 2);

    // The selection tool shows the same but gives the text tool nothing.
    palette.setActiveTool(ToolKind::Selection);
    // Same address as before, so choosing the selection tool made no new settings object.
    EXPECT_EQ(tools.text.textSettings().get(), &settings);
}

TEST_F(PaletteTest, ToolsTakeTheirColoursFromThePickers)
{
    palette.setActiveTool(ToolKind::Line); // both pickers enabled
    palette.colorChanged(Picker::Stroke, 0x0000FF);
    // The order counts: the last change wins while the line stays active, so the yellow fill
    // replaces the blue stroke on it.
    palette.colorChanged(Picker::Fill, 0xFFFF00);
    // A change of the fill picker colours the line; the stroke picker keeps its colour.
    EXPECT_EQ(tools.line.color(), 0xFFFF00u);
    EXPECT_EQ(view().strokePicker.color, 0x0000FFu);
    // Choosing the line again, though it is already active, hands it its settings anew, and its
    // colour then comes from the stroke picker.
    palette.setActiveTool(ToolKind::Line);
    EXPECT_EQ(tools.line.color(), 0x0000FFu);

    // Which picker each tool reads on being chosen, with blue 0x0000FF in the stroke picker and
    // yellow 0xFFFF00 in the fill picker. Rectangle and oval use the same shape tool, so one row
    // checks its stroke and the other its fill.
    const struct {
        ToolKind tool;
        std::function<stage::Argb(ColouringTools&)> colour;
        stage::Argb expected;
    } rows[] = {
        {ToolKind::Brush, [](ColouringTools& t) { return t.brush.color(); }, 0xFFFF00},
        {ToolKind::Eraser, [](ColouringTools& t) { return t.eraser.color(); }, 0xFFFF00},
        {ToolKind::FillBucket, [](ColouringTools& t) { return t.fillBucket.fillColor(); },
            0xFFFF00},
        {ToolKind::Rectangle, [](ColouringTools& t) { return stage::Argb(t.shape.strokeColor()); },
            0x0000FF},
        {ToolKind::Oval, [](ColouringTools& t) { return stage::Argb(t.shape.fillColor()); },
            0xFFFF00},
        {ToolKind::Text,
            [](ColouringTools& t) { return t.text.textSettings()->textFormat()->color; }, 0xFFFF00},
    };
    for (const auto& row : rows) {
        // The colour is read after the choice because choosing is what copies it from the picker;
        // the eraser, for one, was not active when the pickers changed.
        palette.setActiveTool(row.tool);
        EXPECT_EQ(row.colour(tools), row.expected) << "tool " << int(row.tool);
    }
}

} // namespace
} // namespace colouring::test
