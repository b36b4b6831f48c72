// A text written on the page's outline stays above it when the outline box is unticked and
// ticked again: on the screen and in the saved picture, the outline lies below the text.
#include "ScreenFixture.h"
#include "stage/controls/CheckBox.h"
#include "stage/controls/ColorPicker.h"
#include "stage/controls/Slider.h"
#include "stage/text/TextBox.h" // the picker's text field, which its header only names
#include "support/ShippedData.h"

#include <algorithm>

namespace colouring::test {
namespace {

constexpr stage::Argb RED = 0xFF0000;

class OutlineBox : public ScreenTest {
protected:
    static void SetUpTestSuite() { testsupport::registerShippedFonts(); }
    void SetUp() override { load(); }

    // The text's box in canvas pixels, which are screen units moved down by the canvas's place.
    QRect textArea() const
    {
        const stage::Node& layer = canvas().objectLayer();
        return layer.childAt(layer.numChildren() - 1)
            ->bounds(&canvas().container())
            .toAlignedRect()
            .intersected(QRect(QPoint(), CANVAS_SIZE.toSize()));
    }
    QImage shownText() const
    {
        return stage.grab().copy(textArea().translated(
            QPoint(portraitLayout().canvasHome.x(), portraitLayout().canvasHome.y())));
    }
    QImage savedText()
    {
        tap("save_btn");
        EXPECT_FALSE(documents.documents.empty());
        if (documents.documents.empty())
            return {};
        return QImage::fromData(documents.documents.back().bytes, "PNG")
            .copy(textArea())
            .convertToFormat(QImage::Format_RGB32);
    }
    // The pixels of the text's colour, or nearly, that lie on the opaque core of the frame's
    // left line, canvas x 77 to 82: where the outline covered the text they would be black.
    static int redOnTheLine(const QImage& text, const QRect& area)
    {
        int red = 0;
        for (int y = 0; y < text.height(); ++y)
            for (int x = std::max(0, 77 - area.left()); x <= 82 - area.left() && x < text.width();
                 ++x)
                red += qRed(text.pixel(x, y)) > 160 && qGreen(text.pixel(x, y)) < 120;
        return red;
    }
    int overlayIndex() const { return canvas().container().childIndex(canvas().overlay()); }
    int objectLayerIndex() const
    {
        return canvas().container().childIndex(&canvas().objectLayer());
    }
};

TEST_F(OutlineBox, UntickingAndTickingTheOutlineLeavesItBelowATextOnIt)
{
    find<stage::ColorPicker>("fill_color_mc")->onChange()(RED); // as the child picks it
    tap("text_tool_mc");
    auto* size = find<stage::Slider>("slider_mc"); // the largest letters, as the child sets them
    size->setValue(size->maximum());
    size->onChange()(size->value());
    tap(QPointF(60,
        portraitLayout().canvasHome.y()
            + 400)); // the first letter across the frame's left line, x 76 to 83
    ASSERT_TRUE(canvas().objectManager().areObjectsBeingEdited());
    for (int i = 0; i < 4; ++i)
        stage.keyDown(Qt::Key_H, QStringLiteral("H"));
    tap("brush_tool_mc"); // the typing ends
    ASSERT_FALSE(canvas().objectManager().areObjectsBeingEdited());
    const QRect area = textArea();
    ASSERT_TRUE(area.intersects(QRect(76, 0, 8, 1180))) << "the text lies across the line";
    const QImage shown = shownText();
    const QImage saved = savedText();
    ASSERT_GT(redOnTheLine(shown, area), 10) << "the text shows over the outline";
    ASSERT_GT(redOnTheLine(saved, area), 10);

    auto* outlineBox = find<stage::CheckBox>(OUTLINE_CHECK_BOX);
    tap(OUTLINE_CHECK_BOX);
    ASSERT_FALSE(outlineBox->checked());
    ASSERT_EQ(canvas().overlay(), nullptr);
    tap(OUTLINE_CHECK_BOX);
    ASSERT_TRUE(outlineBox->checked());
    ASSERT_NE(canvas().overlay(), nullptr);

    EXPECT_LT(overlayIndex(), objectLayerIndex()) << "the outline lies below the objects";
    EXPECT_EQ(shownText(), shown);
    EXPECT_EQ(savedText(), saved);
}

} // namespace
} // namespace colouring::test
