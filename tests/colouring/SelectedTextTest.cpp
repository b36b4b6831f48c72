// A text selected or edited on the colouring screen brings its font, size and colour into the
// palette, and a palette change restyles it.
#include "ScreenFixture.h"
#include "scrivel/converters/DegrafaConverter.h"
#include "scrivel/display/TextObject.h"
#include "stage/controls/ColorPicker.h"
#include "stage/controls/DropDown.h"
#include "stage/controls/Slider.h"
#include "support/ShippedData.h"

#include <algorithm>

namespace colouring::test {
namespace {

using scrivel::TextObject;

class SelectedText : public ScreenTest {
protected:
    // The screen lists the fonts when it is made: the app's own must be there by then.
    static void SetUpTestSuite() { testsupport::registerShippedFonts(); }
    void SetUp() override { load(); }

    // The index in the screen's font list of the embedded font named `name`.
    int fontIndex(const QString& name) const
    {
        const std::vector<scrivel::TextFont>& fonts = screen->palette()->lists().fonts;
        const auto found = std::find_if(fonts.begin(), fonts.end(),
            [&name](const scrivel::TextFont& font) { return font.name == name; });
        return found == fonts.end() ? -1 : static_cast<int>(found - fonts.begin());
    }
    // A text of that font, size and colour put on the canvas at canvas pixel `at`, the
    // way stored object data comes back; the stage point over its middle.
    QPointF placeText(int font, double size, stage::Argb color, QPointF at = {100, 900})
    {
        scrivel::TextFormat format;
        format.size = size;
        format.color = color;
        TextObject text(scrivel::TextSettings(screen->palette()->lists().fonts[font], format));
        text.setText(u"Hello"_qs);
        text.setPos(at.x(), at.y());
        canvas().setObjectData(scrivel::DegrafaConverter::to({&text}), u"degrafa"_qs);
        stage::Node& layer = canvas().objectLayer();
        return layer.childAt(layer.numChildren() - 1)->bounds(&stage).center();
    }
    int shownFont() const { return find<stage::DropDown>("combo_list")->chosenIndex(); }
    double shownSize() const { return find<stage::Slider>("slider_mc")->value(); }
    stage::Argb shownColor() const
    {
        return find<stage::ColorPicker>("fill_color_mc")->selectedColor();
    }
};

TEST_F(SelectedText, SelectingOrEditingATextShowsItsSettings)
{
    const int comic = fontIndex(u"Comic Neue"_qs);
    ASSERT_GE(comic, 0) << "the app's fonts are not in the list";
    ASSERT_NE(comic, shownFont()) << "the text's font must differ from the one shown";
    const struct {
        const char* name;
        const char* tool;
        bool textToolTakesTheFont;
    } cases[] = {
        {"selected with the selection tool", "selection_tool_mc", false},
        {"edited with the text tool", "text_tool_mc", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tap(c.tool);
        const int before = shownFont();
        const QPointF onText = placeText(comic, 30, 0x00AA00);
        EXPECT_EQ(shownFont(), before) << "a text that nobody touched changes nothing";

        tap(onText);
        ASSERT_EQ(canvas().objectManager().numberSelectedObjects(), 1);
        EXPECT_EQ(shownFont(), comic);
        EXPECT_EQ(shownSize(), 30);
        EXPECT_EQ(shownColor(), 0x00AA00u);
        const scrivel::TextSettings& tool = *screen->tools()->text.textSettings();
        EXPECT_EQ(tool.textFormat()->size, 30);
        EXPECT_EQ(tool.font().name == u"Comic Neue"_qs, c.textToolTakesTheFont);

        canvas().objectManager().exitEditAll();
        canvas().clearCanvas();
    }
}

TEST_F(SelectedText, TheTextBeingEditedSpeaksForASelectionOfTwo)
{
    const int comic = fontIndex(u"Comic Neue"_qs);
    const int comfortaa = fontIndex(u"Comfortaa"_qs);
    ASSERT_GE(comic, 0);
    ASSERT_GE(comfortaa, 0);
    tap("selection_tool_mc");
    const QPointF first = placeText(comfortaa, 24, 0x112233);
    placeText(comic, 36, 0x445566, {100, 1000});
    canvas().objectManager().selectAll();
    EXPECT_EQ(shownFont(), comic) << "the last selected text";
    EXPECT_EQ(shownSize(), 36);

    // A double tap on the first text starts its editing without a new selection.
    doubleTap(first);
    auto* edited = qobject_cast<TextObject*>(canvas().objectLayer().childAt(0));
    ASSERT_NE(edited, nullptr);
    ASSERT_TRUE(edited->editing());
    EXPECT_EQ(shownFont(), comfortaa);
    EXPECT_EQ(shownSize(), 24);
    EXPECT_EQ(shownColor(), 0x112233u);
}

TEST_F(SelectedText, APaletteChangeRestylesTheSelectedText)
{
    const int comic = fontIndex(u"Comic Neue"_qs);
    ASSERT_GE(comic, 0);
    tap("selection_tool_mc");
    tap(placeText(comic, 30, 0x00AA00));
    auto* text = qobject_cast<TextObject*>(canvas().objectLayer().childAt(0));
    ASSERT_NE(text, nullptr);
    ASSERT_TRUE(text->selected());

    // The size slider dragged past its low end (left, or bottom when it stands upright): the
    // smallest text size.
    auto* slider = find<stage::Slider>("slider_mc");
    const QPointF thumb = slider->localToGlobal(slider->thumbCentre());
    stage.pointerDown(thumb);
    const QPointF lowEnd = slider->bounds(&stage).bottomLeft();
    stage.pointerMove(lowEnd);
    stage.pointerUp(lowEnd);
    EXPECT_EQ(shownSize(), 10);
    EXPECT_EQ(text->textSetting()->textFormat()->size, 10);
    EXPECT_EQ(text->textLabel().textFormatAt(0).size, 10);
    EXPECT_EQ(text->textSetting()->font().name, u"Comic Neue"_qs) << "the font it showed stays";
}

} // namespace
} // namespace colouring::test
