/*
 * Checks the colouring screen from its hand-off to its first tool changes, and its registration as
 * a module. A test that never calls load() sees the screen while it waits for the picture, with no
 * canvas yet; load() brings the picture and makes the screen ready, and a failed load leaves it
 * unready for good. The tests look controls up by their layout names and compare them with the
 * portrait layout.
 */
#include "ScreenFixture.h"
#include "colouring/ItemButton.h"
#include "stage/controls/ColorPicker.h"
#include "stage/controls/DropDown.h"
#include "stage/controls/PushButton.h"
#include "stage/controls/Slider.h"
#include "stage/load/ModuleRegistry.h"
#include "stage/text/TextBox.h"

namespace colouring::test {
namespace {

// The text of the hand-off is readable at once, while the canvas stays null until the picture
// arrives, so every control handler has to cope with a missing canvas.
TEST_F(ScreenTest, ReadsTheHandOffAndWaitsForThePicture)
{
    EXPECT_EQ(screen->fileXML(), PAGE);
    EXPECT_EQ(screen->imgInfoXML(), "A cat on a mat");
    EXPECT_FALSE(screen->ready());
    EXPECT_EQ(screen->canvas(), nullptr);
    // Tool buttons and sliders before the picture has arrived do nothing.
    tap("eraser_tool_mc");
    EXPECT_FALSE(find<ItemButton>("eraser_tool_mc")->selected());
    // Calls the handler directly, as a moved slider would, to reach the code that would otherwise
    // use the canvas.
    find<stage::Slider>("slider_mc")->onChange()(20);
    EXPECT_FALSE(screen->ready());
}

TEST_F(ScreenTest, IsReadyWithTheCanvasTheOutlineAndTheBrush)
{
    load();
    ASSERT_TRUE(screen->ready());
    EXPECT_EQ(canvas().pos(), QPointF(0, 220));
    EXPECT_EQ(canvas().canvasWidth(), 720u);
    EXPECT_EQ(canvas().canvasHeight(), 1180u);
    EXPECT_EQ(canvas().maxHistoryLength(), 10u);
    // The page as it opened is itself the one entry, so there is nothing to undo yet and both
    // history buttons start disabled.
    EXPECT_EQ(canvas().historyLength(), 1u);
    ASSERT_NE(screen->overlay_mc(), nullptr);
    EXPECT_EQ(screen->overlay_mc()->objectName(), "OverlayImage");
    EXPECT_EQ(screen->overlay_mc()->bounds(&canvas()), QRectF(0, 0, 720, 840));
    EXPECT_EQ(canvas().activeTool(), &screen->tools()->brush);
    EXPECT_TRUE(find<ItemButton>("brush_tool_mc")->selected());
    EXPECT_FALSE(find<ItemButton>("eraser_tool_mc")->selected());
    // How disabled they look is ScreenMends' matter, on the rendered screen.
    for (const char* name : {"undo_btn", "redo_btn"})
        EXPECT_FALSE(find<stage::PushButton>(name)->enabled()) << name;
    // The brush has no use for a stroke colour; choosing the rectangle tool enables this picker.
    EXPECT_FALSE(find<stage::ColorPicker>("stroke_color_mc")->enabled());
    EXPECT_EQ(find<stage::ColorPicker>("fill_color_mc")->selectedColor(), 0xFF0000u);
    EXPECT_EQ(find<stage::DropDown>("combo_list")->chosenEntry()->label, "Round");
    // Until the first tool choice the captions are the layout's, the list's among them.
    const std::pair<const char*, const char*> captions[]
        = {{"slider_label_txt", "Brush Size"}, {"slider_2_label_txt", "Brush Alpha"},
            {"slider_3_label_txt", "Brush Blur"}, {"combo_label_txt", "Brush Shapes"}};
    for (const auto& [label, caption] : captions) {
        EXPECT_TRUE(find<stage::TextBox>(label)->visible()) << label;
        // A caption longer than its place breaks onto a second line.
        EXPECT_EQ(find<stage::TextBox>(label)->text().replace('\n', ' '), caption) << label;
    }
    // The message is there from the start but fully transparent.
    EXPECT_EQ(find<stage::TextBox>("click_message_txt")->alpha(), 0);

    // The outline is drawn at start, doubled; the band below the picture is blank.
    const stage::Image picture = canvas().drawing();
    EXPECT_EQ(picture.size(), QSize(720, 1180));
    // The mask drops alpha, so only the colour has to be black; the white points must be opaque as
    // well. The last one, at y 1000, lies below the picture's 840 rows.
    EXPECT_EQ(picture.pixel(82, 400) & 0xFFFFFF, 0x000000u);
    EXPECT_EQ(picture.pixel(300, 400), 0xFFFFFFFFu);
    EXPECT_EQ(picture.pixel(300, 1000), 0xFFFFFFFFu);
}

// With no canvas to draw on or save, taps on a tool and on save must pass without effect, and no
// document may be written.
TEST_F(ScreenTest, AFailedPictureLeavesTheBareLayout)
{
    loader.fail(QString::fromLatin1(PAGE));
    EXPECT_FALSE(screen->ready());
    tap("brush_tool_mc");
    tap("save_btn");
    EXPECT_TRUE(documents.documents.empty());
}

TEST_F(ScreenTest, TappingAToolButtonSetsThePaletteAndMarksIt)
{
    load();
    tap("rectangle_tool_mc");
    EXPECT_TRUE(find<ItemButton>("rectangle_tool_mc")->selected());
    EXPECT_FALSE(find<ItemButton>("brush_tool_mc")->selected());
    EXPECT_EQ(canvas().activeTool(), &screen->tools()->shape);
    EXPECT_EQ(find<stage::TextBox>("slider_3_label_txt")->text(), "Fill\nAlpha");
    EXPECT_FALSE(find<stage::DropDown>("combo_list")->visible());
    EXPECT_TRUE(find<stage::ColorPicker>("stroke_color_mc")->enabled());

    // For text the list takes the place of the second slider, and the first slider's range grows
    // from 40 to 44.
    tap("text_tool_mc");
    auto* combo = find<stage::DropDown>("combo_list");
    EXPECT_TRUE(combo->visible());
    EXPECT_EQ(combo->x(), find<stage::Slider>("slider_2_mc")->x());
    // Its caption moves along, a little right of the hidden slider's caption.
    EXPECT_EQ(find<stage::TextBox>("combo_label_txt")->pos(), portraitLayout().fontListCaption);
    EXPECT_GT(
        portraitLayout().fontListCaption.x(), find<stage::TextBox>("slider_2_label_txt")->x());
    EXPECT_EQ(find<stage::Slider>("slider_mc")->maximum(), 44);
    // Going back must undo all of it: the list's place, its entries and the slider's range.
    tap("brush_tool_mc");
    EXPECT_EQ(combo->pos(), portraitLayout().item("combo_list")->rect.topLeft());
    EXPECT_EQ(combo->chosenEntry()->label, "Round");
    EXPECT_EQ(find<stage::Slider>("slider_mc")->maximum(), 40);
}

TEST_F(ScreenTest, RegistersUnderItsModuleName)
{
    stage::ModuleRegistry registry;
    registerColouringModule(registry);
    auto first = registry.create("scrivel_advanced_demo2");
    auto second = registry.create("scrivel_advanced_demo2");
    ASSERT_NE(first, nullptr);
    EXPECT_NE(qobject_cast<DCLS*>(first.get()), nullptr);
    // The cast gives null for null, so a failed second creation fails here without a check of its
    // own.
    EXPECT_NE(qobject_cast<DCLS*>(second.get()), nullptr); // each call makes a screen of its own
}

} // namespace
} // namespace colouring::test
