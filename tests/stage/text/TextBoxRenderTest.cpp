/*
 * Draws a text box into an image and checks single pixels, counts of a colour, or whole images
 * against each other. The box is drawn 4 pixels in from the image's top left corner on white, so
 * box point x, y is read at pixel 4 + x, 4 + y and the rim shows whether anything is painted
 * outside. Tests that turn on embedded fonts draw with the shipped ones, registered before each
 * test, so they do not depend on the fonts of the device.
 */
#include "TextBoxFixture.h"
#include "support/PixelAsserts.h"

#include <QDir>
#include <QFontDatabase>
#include <QInputMethodEvent>
#include <QTextCharFormat>

namespace texttest {
namespace {

// Set HUELOO_TEXT_PNG_DIR to look at what the tests render.
void keep(const QImage& image, const QString& name)
{
    // With the variable unset the directory is empty and nothing is written, so a normal run
    // leaves no files behind.
    const QString dir = qEnvironmentVariable("HUELOO_TEXT_PNG_DIR");
    if (!dir.isEmpty())
        image.save(QDir(dir).filePath(name + ".png"));
}

// The tolerance holds for each channel on its own: with 8, the colour B4D5FE also accepts BCCDFE.
// Text needs some, because smoothed glyph edges blend with what is behind them.
int countColour(const QImage& image, QRgb colour, int tolerance = 0)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (std::abs(qRed(p) - qRed(colour)) <= tolerance
                && std::abs(qGreen(p) - qGreen(colour)) <= tolerance
                && std::abs(qBlue(p) - qBlue(colour)) <= tolerance)
                ++count;
        }
    return count;
}

class TextBoxRender : public TextBoxTest {
protected:
    void SetUp() override { registerShippedFonts(); }
    QImage render(const QString& name)
    {
        // A fractional size is rounded up before the 4 pixel rim is added on each side: a width of
        // 30.2 gives 31 + 8 = 39 pixels.
        const QImage image
            = renderNode(*box, QSize(std::ceil(box->width()) + 8, std::ceil(box->height()) + 8), 4);
        keep(image, name);
        return image;
    }
};

TEST_F(TextBoxRender, AnEmbeddedFontDrawsWhereTheDeviceHasNoFontOfThatName)
{
    // If the device had a font of this name, the first image would not show the fallback and the
    // comparison would prove nothing.
    ASSERT_FALSE(QFontDatabase::families().contains("Hueloo Missing Font"));
    box->setText("Happy Hippo 123");
    box->setDefaultTextFormat({"Hueloo Missing Font", 24, 0x000000, false});
    // The text is already there, so the format is applied to it as well as made the default.
    box->setTextFormat(box->defaultTextFormat());
    const QImage fallback = render("device-fallback");
    box->setEmbedFonts(true);
    box->setDefaultTextFormat({"Comic Neue", 24, 0x000000, false});
    box->setTextFormat(box->defaultTextFormat());
    const QImage embedded = render("embedded-comic-neue");
    EXPECT_FALSE(testsupport::sameImages(fallback, embedded));
    // A blank image would also differ from the fallback, so some dark pixels must be found too.
    EXPECT_GT(countColour(embedded, qRgb(0, 0, 0), 60), 20) << "the text is drawn";
}

TEST_F(TextBoxRender, AnUnknownNameWithEmbeddedFontsDrawsTheFirstEmbeddedFont)
{
    box->setEmbedFonts(true);
    box->setDefaultTextFormat({"Comfortaa", 24, 0x000000, false});
    box->setText("Rainbow");
    const QImage comfortaa = render("embedded-comfortaa");
    box->setDefaultTextFormat({"Hueloo Missing Font", 24, 0x000000, false});
    // Setting the same text again makes it take on the new default format.
    box->setText("Rainbow");
    EXPECT_EQ(box->textFormatAt(0).font, "Hueloo Missing Font") << "the name asked for is kept";
    // Comfortaa stands for the first embedded font here, so the unknown name must give the very
    // same pixels.
    EXPECT_TRUE(testsupport::sameImages(comfortaa, render("embedded-unknown")));
}

TEST_F(TextBoxRender, SwitchingToEmbeddedFontsRedrawsTheTextAlreadyThere)
{
    box->setDefaultTextFormat({"Hueloo Missing Font", 24, 0x000000, false});
    box->setText("Rainbow");
    const QImage device = render("switch-device");
    // The text is not set again, so the switch alone must lay it out and draw it anew. Switching
    // back must restore the first image exactly.
    box->setEmbedFonts(true);
    const QImage embedded = render("switch-embedded");
    EXPECT_FALSE(testsupport::sameImages(device, embedded));
    box->setEmbedFonts(false);
    EXPECT_TRUE(testsupport::sameImages(device, render("switch-back")));
}

TEST_F(TextBoxRender, BackgroundAndBorderAreDrawnInTheirColours)
{
    box->setEmbedFonts(true);
    box->setDefaultTextFormat({"Comic Neue", 20, 0x00AA00, true});
    box->setText("Green\nbold");
    // The background colour is absent at first, so finding it later can only come from the
    // background.
    EXPECT_EQ(countColour(render("plain"), qRgb(0xFF, 0xCC, 0x00)), 0);
    box->setBackground(true);
    box->setBackgroundColor(0xFFCC00);
    box->setBorder(true);
    box->setBorderColor(0x0000FF);
    const QImage image = render("background-border");
    const int w = std::ceil(box->width()), h = std::ceil(box->height());
    EXPECT_EQ(image.pixel(4, 4 + h / 2), qRgb(0, 0, 0xFF)) << "left border";
    // A box of width w covers columns 4 to 4 + w - 1, so the right border is in the last of them.
    EXPECT_EQ(image.pixel(4 + w - 1, 4 + h / 2), qRgb(0, 0, 0xFF)) << "right border";
    EXPECT_EQ(image.pixel(4 + w / 2, 4), qRgb(0, 0, 0xFF)) << "top border";
    EXPECT_EQ(image.pixel(4 + 2, 4 + 2), qRgb(0xFF, 0xCC, 0x00)) << "background inside";
    EXPECT_EQ(image.pixel(2, 2), qRgb(0xFF, 0xFF, 0xFF)) << "nothing outside the box";
    EXPECT_GT(countColour(image, qRgb(0, 0xAA, 0), 40), 20) << "the text in its colour";
    box->setBackgroundColor(0x000000);
    // Black has the value 0 and must still be painted, not be taken for no background.
    EXPECT_EQ(render("black-background").pixel(4 + 2, 4 + 2), qRgb(0, 0, 0));
}

TEST_F(TextBoxRender, TheSelectionAndTheCaretShowOnlyWithFocus)
{
    box->setEmbedFonts(true);
    box->setDefaultTextFormat({"Comic Neue", 20, 0x000000, false});
    box->setText("select me");
    box->setSelection(0, 6);
    const QImage unfocused = render("selection-unfocused");
    focus();
    const QImage selected = render("selection-focused");
    EXPECT_FALSE(testsupport::sameImages(unfocused, selected));
    EXPECT_GT(countColour(selected, qRgb(0xB4, 0xD5, 0xFE), 8), 50);
    EXPECT_EQ(countColour(unfocused, qRgb(0xB4, 0xD5, 0xFE), 8), 0);

    // An empty selection at the end, index 9, leaves no highlight, so the caret is all that can
    // differ between the next two images.
    box->setSelection(9, 9);
    const QImage caret = render("caret-focused");
    stage.setFocus(nullptr);
    const QImage noCaret = render("caret-unfocused");
    EXPECT_FALSE(testsupport::sameImages(caret, noCaret));
    // The caret is a dark line right of the last letter.
    const int caretX = 4 + 2 + qRound(box->textWidth());
    int dark = 0;
    // Rounding may put the caret in either of two neighbouring columns, so both are looked at. The
    // "or" yields 0 or 1, so a row counts once even when both are dark.
    for (int y = 0; y < caret.height(); ++y)
        dark += qGray(caret.pixel(caretX, y)) < 100 || qGray(caret.pixel(caretX - 1, y)) < 100;
    EXPECT_GT(dark, 10);
}

TEST_F(TextBoxRender, AReadOnlyBoxShowsNoCaret)
{
    box->setText("label");
    box->setEditable(false);
    const QImage unfocused = render("readonly-unfocused");
    focus();
    // Focus must not change a single pixel of a box that cannot be edited.
    EXPECT_TRUE(testsupport::sameImages(unfocused, render("readonly-focused")));
}

TEST_F(TextBoxRender, FixedSizeTextIsClippedToTheBox)
{
    box->setAutoSize(false);
    box->setSize(40, 20);
    box->setDefaultTextFormat({QString(), 16, 0xFF0000, false});
    box->setText("a very long line of red text");
    // This does not use render(), whose image would end 4 pixels past the box and leave little
    // room for overflowing text to show.
    const QImage image = renderNode(*box, QSize(200, 40), 4);
    keep(image, "clipped");
    for (int y = 0; y < image.height(); ++y)
        for (int x = 4 + 41; x < image.width(); ++x)
            ASSERT_EQ(image.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
    // Without this, a box that drew no text at all would pass.
    EXPECT_GT(countColour(image, qRgb(255, 0, 0), 80), 5);
}

TEST_F(TextBoxRender, ALongTextWrapsWithinItsWidthAndShowsWhole)
{
    box->setEmbedFonts(true);
    box->setDefaultTextFormat({"Comfortaa", 16, 0x333333, false});
    box->setWordWrap(true);
    box->setWidth(200);
    // Cyrillic, accented Latin letters and an empty line all go through the same wrapping at 200
    // units.
    box->setText(QString::fromUtf8("Раскрась картинку любыми цветами. Colour the picture in any "
                                   "colours you like.\n\nZażółć gęślą jaźń, ¡Hola! Ça va?"));
    const QImage image = render("wrapped-panel");
    EXPECT_DOUBLE_EQ(box->width(), 200);
    EXPECT_GT(box->height(), 6 * 16);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 4 + 200; x < image.width(); ++x)
            ASSERT_EQ(image.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
    int inkRows = 0;
    // Looks at the bottom 24 rows of the box, one and a half times the font size. The break makes
    // each row count once, however many dark pixels it has, so the result is the height of the ink
    // and not its amount.
    for (int y = 4 + qRound(box->height()) - 24; y < 4 + qRound(box->height()); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                ++inkRows;
                break;
            }
    EXPECT_GT(inkRows, 4) << "the last line is inside the box";
}

TEST_F(TextBoxRender, GridFittingChangesHowGlyphsMeetThePixels)
{
    box->setEmbedFonts(true);
    box->setDefaultTextFormat({"Comic Neue", 13, 0x000000, false});
    box->setText("Minimum hinting 0123");
    box->setGridFitType(stage::GridFitType::Pixel);
    const QImage fitted = render("gridfit-pixel");
    box->setGridFitType(stage::GridFitType::None);
    const QImage free = render("gridfit-none");
    EXPECT_FALSE(testsupport::sameImages(fitted, free));
    box->setGridFitType(stage::GridFitType::Pixel);
    // Going back to the first setting must give the first image again, so the difference comes
    // from the setting and not from the order of drawing.
    EXPECT_TRUE(testsupport::sameImages(fitted, render("gridfit-pixel-again")));
}

TEST_F(TextBoxRender, ComposedTextIsDrawnUnderlinedAtTheCaretUntilCancelled)
{
    box->setEmbedFonts(true);
    box->setDefaultTextFormat({"Comic Neue", 20, 0x000000, false});
    box->setText("ab");
    focus();
    // The caret stands between the two letters, so the composed text has to push "b" aside.
    box->setSelection(1, 1);
    const QImage before = render("compose-before");
    QTextCharFormat underline;
    underline.setFontUnderline(true);
    // The underline covers all three composed characters, and the cursor stands after them at 3.
    // Its length of 1 keeps it visible.
    box->inputMethodEvent(QInputMethodEvent("xyz",
        {{QInputMethodEvent::TextFormat, 0, 3, underline}, {QInputMethodEvent::Cursor, 3, 1, {}}}));
    const QImage composing = render("compose-xyz");
    // The image is sized from the box, so a wider image means the box grew.
    EXPECT_GT(composing.width(), before.width());
    // An event with neither composed nor committed text cancels the composition, and no pixel of
    // it may remain.
    box->inputMethodEvent(QInputMethodEvent());
    EXPECT_TRUE(testsupport::sameImages(before, render("compose-cancelled")));
}

} // namespace
} // namespace texttest
