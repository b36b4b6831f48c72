// How a text object looks in its states, read off rendered pixels.
#include "TextObjectFixture.h"
#include "scrivel/display/MarkRendering.h"

namespace scrivel::testing {
namespace {

// Compares names instead of enum values, so a failure prints which look was found. It works only
// inside the fixture's tests, because look is a protected member there.
#define EXPECT_LOOK(object, expected, png)                                                         \
    EXPECT_STREQ(lookName(look(object, png)), lookName(expected))

TEST_F(TextObjectTest, ShowsItsThreeStatesAndThePlainBox)
{
    TextObject& text = add(QStringLiteral("Hello there"));
    EXPECT_EQ(text.numChildren(), 2);
    // The background comes first and so lies under the label, or the box would cover the text.
    EXPECT_EQ(text.childAt(0), &text.background());
    EXPECT_EQ(text.childAt(1), &text.textLabel());
    EXPECT_EQ(text.textLabel().objectName(), QStringLiteral("text_label"));
    EXPECT_LOOK(text, Look::Nothing, QStringLiteral("text_object_idle"));
    // The box is there while idle, but fully transparent.
    EXPECT_EQ(text.background().alpha(), 0);

    text.setSelected(true);
    EXPECT_LOOK(text, Look::RedGlow, QStringLiteral("text_object_selected"));
    // The change shows at once on a text that is already selected, and is undone the same way.
    text.setShowSelectionRectangle(false);
    EXPECT_LOOK(text, Look::WhiteBox, QStringLiteral("text_object_selected_no_frame"));
    text.setShowSelectionRectangle(true);
    EXPECT_LOOK(text, Look::RedGlow, QString());

    // Editing wins over the selection while both are on.
    text.setEditing(true);
    EXPECT_LOOK(text, Look::AmberGlow, QStringLiteral("text_object_editing"));
    // Taking the selection away clears the amber glow too, although the edit was not ended by a
    // call of its own.
    text.setSelected(false);
    EXPECT_LOOK(text, Look::Nothing, QString());
}

TEST_F(TextObjectTest, ASelectedTextWithoutItsFrameShowsNoGlow)
{
    TextObject& fresh = add(QStringLiteral("Fresh"));
    // The frame is hidden before the text is selected, so the selecting itself has to respect the
    // flag, not just the flag's setter.
    fresh.setShowSelectionRectangle(false);
    fresh.setSelected(true);
    EXPECT_LOOK(fresh, Look::WhiteBox, QString());

    // An ended edit shows the red glow; selecting the text again without its frame takes it.
    TextObject& edited = add(QStringLiteral("Edited"));
    edited.setShowSelectionRectangle(false);
    edited.setSelected(true);
    edited.setEditing(true);
    edited.setEditing(false);
    EXPECT_LOOK(edited, Look::RedGlow, QString());
    // The text is already selected, so this call changes no state, yet it has to work out the look
    // again. Returning early on an equal value would leave the red glow.
    edited.setSelected(true);
    EXPECT_LOOK(edited, Look::WhiteBox, QString());
}

TEST_F(TextObjectTest, TheTextItselfIsDrawnInItsColourInEveryState)
{
    TextObject& text = add(QStringLiteral("HHHH"));
    // Counts only pixels of exactly 0xFF102060, the fixture's dark blue at full cover. The soft
    // edges of the letters are left out, as their values depend on what lies behind them.
    const auto darkPixels = [&] {
        const stage::Image image = render(text, 400, 150);
        int dark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                dark += image.pixel(x, y) == (0xFF000000u | 0x102060u) ? 1 : 0;
        return dark;
    };
    const int idle = darkPixels();
    // Makes sure there is text to count, or the comparisons below could pass as 0 == 0.
    EXPECT_GT(idle, 40);
    text.setSelected(true);
    // An equal count means that no glow or box is drawn over the letters or tints them.
    EXPECT_EQ(darkPixels(), idle);
    text.setShowSelectionRectangle(false);
    EXPECT_EQ(darkPixels(), idle);
}

TEST_F(TextObjectTest, EditingLooksStayAmberWhateverTheSelectionDoes)
{
    TextObject& text = add(QStringLiteral("Edit me"));
    text.setEditing(true);
    text.setSelected(true);
    EXPECT_LOOK(text, Look::AmberGlow, QString());
    text.setShowSelectionRectangle(false);
    EXPECT_LOOK(text, Look::AmberGlow, QString());
    // Ending the edit of a selected text shows the red glow, even with the frame hidden.
    text.setEditing(false);
    EXPECT_LOOK(text, Look::RedGlow, QStringLiteral("text_object_edit_ended_no_frame"));
    text.setSelected(false);
    EXPECT_LOOK(text, Look::Nothing, QString());

    // The red glow after an edit belongs to the selection: a text that was not selected goes
    // straight back to plain.
    TextObject& other = add(QStringLiteral("Not selected"));
    other.setEditing(true);
    other.setEditing(false);
    EXPECT_LOOK(other, Look::Nothing, QString());
}

TEST_F(TextObjectTest, TheBoxAndItsGlowGrowWithTheText)
{
    TextObject& text = add(QStringLiteral("a"));
    // Editing comes first, so that the keys sent to the stage below end up in this text.
    text.setEditing(true);
    const QRectF before = text.background().bounds(&text);
    EXPECT_EQ(before.size(), QSizeF(text.textLabel().width(), text.textLabel().height()));
    for (const QChar c : QStringLiteral("bcdefgh"))
        stage.keyDown(Qt::Key_unknown, QString(c));
    // Return adds a line break instead of ending the edit, as the text expected below shows.
    stage.keyDown(Qt::Key_Return);
    stage.keyDown(Qt::Key_unknown, QStringLiteral("second line"));
    // Stops here if the typing went wrong, since the sizes below would mean nothing for another
    // text.
    ASSERT_EQ(text.text(), QStringLiteral("abcdefgh\nsecond line"));
    const QRectF after = text.background().bounds(&text);
    EXPECT_EQ(after.size(), QSizeF(text.textLabel().width(), text.textLabel().height()));
    // The margins of 40 and 10 are far smaller than the growth from one letter to two lines, so
    // the test does not depend on exact font metrics.
    EXPECT_GT(after.width(), before.width() + 40);
    EXPECT_GT(after.height(), before.height() + 10);

    // The amber glow runs along the whole grown box, below its new bottom edge too.
    const stage::Image image = render(text, 400, 150, QStringLiteral("text_object_grown"));
    // The bounds are in the text's own coordinates, while the image shows it at its position, so
    // the box is moved by that position before pixels are picked.
    const QRectF box = after.translated(text.pos());
    // One pixel under the bottom edge and three in from the right corner: a glow still shaped for
    // the old, smaller box would not reach it.
    const stage::Argb below = image.pixel(qRound(box.right()) - 3, qRound(box.bottom()) + 1);
    // The colour is compared without alpha, because the glow is partly transparent. The next check
    // asks for enough alpha to be seen.
    EXPECT_EQ(below & 0xFFFFFF, ScrivelObject::EDIT_COLOR);
    EXPECT_GT(static_cast<int>(below >> 24), 60);

    // Writing the text by code redraws the box as well.
    text.setText(QStringLiteral("x"));
    EXPECT_EQ(text.background().bounds(&text).size(),
        QSizeF(text.textLabel().width(), text.textLabel().height()));
    EXPECT_LT(text.background().bounds(&text).width(), after.width());
}

TEST_F(TextObjectTest, BackgroundAndBorderColoursOfTheSettings)
{
    // Only -1 means none. Black is 0 and counts as a colour, so a test for zero would lose it.
    // Without a colour the label reports white, with the flag off.
    const struct {
        std::int32_t background, border;
        bool hasBackground, hasBorder;
        stage::Argb backgroundColor, borderColor;
    } cases[] = {
        {-1, -1, false, false, 0xFFFFFF, 0xFFFFFF},
        {0x000000, -1, true, false, 0x000000, 0xFFFFFF},
        {-1, 0xFF8800, false, true, 0xFFFFFF, 0xFF8800},
        {0x123456, 0x000000, true, true, 0x123456, 0x000000},
    };
    for (const auto& c : cases) {
        TextObject& text = add(QStringLiteral("Colours"), settings(c.background, c.border));
        const stage::TextBox& box = text.textLabel();
        EXPECT_EQ(box.background(), c.hasBackground) << c.background;
        EXPECT_EQ(box.backgroundColor(), c.backgroundColor) << c.background;
        EXPECT_EQ(box.border(), c.hasBorder) << c.border;
        EXPECT_EQ(box.borderColor(), c.borderColor) << c.border;
        const stage::Image image = render(text, 400, 150);
        // One pixel in from the corner is inside the box but still clear of the letters.
        const stage::Argb inside = image.pixel(qRound(text.x()) + 1, qRound(text.y()) + 1);
        // With a border and no background the pixel is not checked, as it lies right beside the
        // border.
        if (c.hasBackground) {
            EXPECT_EQ(inside, 0xFF000000u | c.backgroundColor) << c.background;
        } else if (!c.hasBorder) {
            EXPECT_EQ(inside >> 24, 0u);
        }
        // Takes the text off the stage before the next case adds its own. It comes last because
        // text and box are not to be used after it.
        text.takeFromParent();
    }
    // Only kept as a picture to look at (under HUELOO_TEST_PNG_DIR); the loop above checks it.
    render(add(QStringLiteral("Black box"), settings(0x000000, 0xFF0000)), 400, 150,
        QStringLiteral("text_object_black_background"));
}

} // namespace
} // namespace scrivel::testing
