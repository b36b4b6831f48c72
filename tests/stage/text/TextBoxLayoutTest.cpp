/*
 * Pins down how a text box gets its size from its text, format and width, and how points map back
 * to characters, caret and selection. Each test starts with an auto-sized, multiline box at (10,
 * 20) on the stage; those that need empty room around the text turn auto-size off and set a size.
 * Sizes are mostly compared with other measurements of the same box, as glyph widths depend on the
 * font. Points for charIndexAtPoint are in the box's own units, while pointer calls take stage
 * points.
 */
#include "TextBoxFixture.h"

namespace texttest {
namespace {

TEST_F(TextBoxTest, AutoSizeGrowsRightAndDownFromTheTopLeftCorner)
{
    box->setText("a");
    const QSizeF small(box->width(), box->height());
    focus();
    type("aaaaaaaa");
    EXPECT_GT(box->width(), small.width());
    EXPECT_DOUBLE_EQ(box->height(), small.height());
    type("\nb");
    EXPECT_GT(box->height(), small.height());
    EXPECT_DOUBLE_EQ(box->x(), 10);
    EXPECT_DOUBLE_EQ(box->y(), 20);
    // Asked for in the stage's coordinates, so the corner is the box's position and not (0, 0).
    const QRectF bounds = box->bounds(&stage);
    EXPECT_DOUBLE_EQ(bounds.left(), 10);
    EXPECT_DOUBLE_EQ(bounds.top(), 20);
    EXPECT_DOUBLE_EQ(bounds.width(), box->width());
}

TEST_F(TextBoxTest, AutoSizeShrinksWithTheText)
{
    box->setText("a long line of text");
    const qreal wide = box->width();
    box->setText("a");
    EXPECT_LT(box->width(), wide);
}

TEST_F(TextBoxTest, AnEmptyAutoSizedBoxIsOneLineHigh)
{
    box->setText("");
    box->setText("x");
    const qreal oneLine = box->height();
    // Back from a text to none: the box must shrink in width only and keep the height of a line.
    box->setText("");
    EXPECT_DOUBLE_EQ(box->height(), oneLine);
    // More than the margins alone, which are 2 units above and 2 below.
    EXPECT_GT(box->height(), 4);
}

TEST_F(TextBoxTest, AutoSizeCoversTheWholeText)
{
    box->setText("first line\nthe second, longer line\n3");
    // The 4 is the margin of 2 units on either side; the same holds for the height.
    EXPECT_GE(box->width(), box->textWidth() + 4);
    EXPECT_GE(box->height(), box->textHeight() + 4);
}

TEST_F(TextBoxTest, WithoutAutoSizeTheBoxKeepsItsSize)
{
    box->setAutoSize(false);
    box->setSize(50, 30);
    box->setText("a line much wider than fifty units\nand a second one");
    EXPECT_DOUBLE_EQ(box->width(), 50);
    EXPECT_DOUBLE_EQ(box->height(), 30);
    // The bounds follow the size that was set, not the text running out of it.
    EXPECT_EQ(box->bounds().width(), 50);
}

TEST_F(TextBoxTest, WordWrapBreaksAtTheWidthAndGrowsDown)
{
    box->setText("one two three four five six seven eight");
    const qreal oneLine = box->height();
    box->setWordWrap(true);
    box->setWidth(80);
    EXPECT_DOUBLE_EQ(box->width(), 80);
    // The margin counts once however many lines there are, so two lines are less than twice as
    // high as one. With 20-unit lines and a margin of 4, one line gives 24 and two give 44: under
    // 48, but over the 43.2 asked for here.
    EXPECT_GT(box->height(), 2 * oneLine * 0.9);
    EXPECT_LE(box->textWidth(), 80);
    // The first word is on the first line; the last one far below it.
    const int first = box->charIndexAtPoint({4, oneLine / 2});
    EXPECT_EQ(first, 0);
    // Six units up from the bottom edge is past the margin and inside the last line. A miss would
    // give -1 and fail as well.
    EXPECT_EQ(box->charIndexAtPoint({4, box->height() - 6}) > 10, true);
}

TEST_F(TextBoxTest, WordWrapBreaksAWordLongerThanTheWidth)
{
    box->setWordWrap(true);
    box->setWidth(40);
    // There is no space to break at, so only a break inside the word keeps the text within 40.
    box->setText("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa");
    EXPECT_DOUBLE_EQ(box->width(), 40);
    EXPECT_LE(box->textWidth(), 40);
}

TEST_F(TextBoxTest, WithoutWordWrapOnlyLineBreaksMakeLines)
{
    box->setText("one two three four five six seven eight");
    const qreal oneLine = box->height();
    box->setText("one two three four five six seven eight\nnine");
    // Between 1.5 and 2.5 times one line means two lines: the break in the text made one, and the
    // long first line was not wrapped.
    EXPECT_GT(box->height(), 1.5 * oneLine);
    EXPECT_LT(box->height(), 2.5 * oneLine);
}

TEST_F(TextBoxTest, CharIndexAtPointFindsTheCharacterUnderThePoint)
{
    box->setText("abc\ndef");
    // Two lines of the same format, so half the text height is one line.
    const qreal lineHeight = box->textHeight() / 2;
    EXPECT_EQ(box->charIndexAtPoint({2.5, 2 + lineHeight / 2}), 0);
    const int last = box->charIndexAtPoint({2 + box->textWidth() - 1, 2 + lineHeight / 2});
    EXPECT_EQ(last, 2);
    // The line break takes index 3, so the second line starts at 4.
    EXPECT_EQ(box->charIndexAtPoint({2.5, 2 + 1.5 * lineHeight}), 4);
}

TEST_F(TextBoxTest, CharIndexAtPointIsMinusOneWhereNoCharacterIs)
{
    box->setText("abc\nlonger line");
    box->setAutoSize(false);
    box->setSize(300, 200);
    const qreal lineHeight = box->textHeight() / 2;
    // In turn: left of the box, above it, inside the left margin, right of the short first line,
    // below the text, and outside the box altogether. The second line is longer, so the fourth
    // point shows that each line ends at its own width.
    for (const QPointF point : {QPointF(-5, 5), QPointF(5, -5), QPointF(1, 2 + lineHeight / 2),
             QPointF(250, 2 + lineHeight / 2), QPointF(5, 150), QPointF(500, 500)})
        EXPECT_EQ(box->charIndexAtPoint(point), -1) << point.x() << "," << point.y();
    box->setText("");
    EXPECT_EQ(box->charIndexAtPoint({3, 5}), -1);
}

TEST_F(TextBoxTest, APressPlacesTheCaretAndADragSelects)
{
    box->setText("abcdef");
    // The average width of the six letters. A press at 1.1 widths puts the caret at 1 and the drag
    // to 4.1 takes it to 4, which selects the letters 1 to 3, "bcd". The extra tenth keeps the
    // points off the borders between letters.
    const qreal charWidth = box->textWidth() / 6;
    stage.pointerDown(onFirstLine(charWidth * 1.1));
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(box->caretIndex(), 1);
    stage.pointerMove(onFirstLine(charWidth * 4.1));
    stage.pointerUp(onFirstLine(charWidth * 4.1));
    EXPECT_EQ(box->selectedText(), "bcd");
    stage.pointerMove(onFirstLine(charWidth * 5.1));
    EXPECT_EQ(box->selectedText(), "bcd") << "moves after the release select nothing";
}

TEST_F(TextBoxTest, APressBeyondTheTextPutsTheCaretAtTheNearestPlace)
{
    box->setText("abc\ndef");
    box->setAutoSize(false);
    box->setSize(300, 200);
    stage.pointerDown(onFirstLine(250));
    stage.pointerUp(onFirstLine(250));
    // Right of the first line the caret stops before the line break, at 3, and does not slip onto
    // the next line.
    EXPECT_EQ(box->caretIndex(), 3);
    stage.pointerDown({box->x() + 100, box->y() + 190});
    stage.pointerUp({box->x() + 100, box->y() + 190});
    // Below the text it goes to the very end: three letters, the break and three more make 7.
    EXPECT_EQ(box->caretIndex(), 7);
}

TEST_F(TextBoxTest, ANotSelectableBoxIgnoresPresses)
{
    box->setText("abcdef");
    box->setSelectable(false);
    stage.pointerDown(onFirstLine(20));
    stage.pointerUp(onFirstLine(20));
    EXPECT_FALSE(box->hasFocus());
    // The caret was at the end after setText, and the press did not move it.
    EXPECT_EQ(box->caretIndex(), 6);
}

TEST_F(TextBoxTest, SetSelectionClampsAndCollapseKeepsTheCaret)
{
    box->setText("abcdef");
    box->setSelection(-4, 99);
    EXPECT_EQ(box->selectionBeginIndex(), 0);
    EXPECT_EQ(box->selectionEndIndex(), 6);
    // The second index is the caret, so a selection can run backwards; the text still reads
    // forwards, from 2 up to 5.
    box->setSelection(5, 2);
    EXPECT_EQ(box->caretIndex(), 2);
    EXPECT_EQ(box->selectedText(), "cde");
    box->collapseSelection();
    EXPECT_EQ(box->caretIndex(), 2);
    EXPECT_EQ(box->selectionBeginIndex(), 2);
    EXPECT_EQ(box->selectionEndIndex(), 2);
}

} // namespace
} // namespace texttest

namespace texttest {
namespace {

TEST_F(TextBoxTest, TheFormatsSizeAndWeightShapeTheLayout)
{
    box->setText("Hello");
    const QSizeF normal(box->width(), box->height());
    box->setTextFormat({QString(), 32, 0x000000, false});
    // Twice the font size should come close to twice the width; 1.5 leaves room for the fixed
    // margin and for rounding.
    EXPECT_GT(box->width(), normal.width() * 1.5);
    EXPECT_GT(box->height(), normal.height() * 1.5);
    const qreal large = box->width();
    box->setTextFormat({QString(), 32, 0x000000, true});
    EXPECT_GT(box->width(), large);
}

TEST_F(TextBoxTest, AFractionalSizeIsKept)
{
    box->setDefaultTextFormat({"Serif", 14.5, 0x123456, false});
    // Set after the default format, so that the new text takes it on.
    box->setText("x");
    EXPECT_EQ(box->textFormatAt(0), (stage::TextFormat {"Serif", 14.5, 0x123456, false}));
}

// Labels are fitted by measuring candidate lines with the box's font metrics alone, so those
// must give the width the box lays the line out at, in every font, size, weight and hinting.
TEST_F(TextBoxTest, ItsFontMetricsMeasureALineAsItIsLaidOut)
{
    texttest::registerShippedFonts();
    QStringList fonts = {QString()};
    for (const stage::Font& font : stage::fontList(stage::FontSet::Embedded))
        fonts << font.name;
    // The format without a family name and the two shipped fonts; with fewer, the loops would pass
    // without having measured the shipped ones.
    ASSERT_GE(fonts.size(), 3);
    box->setMultiline(false);
    box->setEmbedFonts(true);
    const QString lines[] = {"Teilen", "Brush Size", "Nutzungs-", "Политика", "confi-dentialité"};
    for (const QString& font : fonts)
        for (const stage::GridFitType fit : {stage::GridFitType::Pixel, stage::GridFitType::None})
            for (const qreal size : {24.0, 31.0, 45.0})
                for (const bool bold : {false, true}) {
                    const stage::TextFormat format {font, size, 0x000000, bold};
                    // Hinting and format are set before the text, so each line is laid out under
                    // the settings its metrics are asked for. With three fonts the loops compare 3
                    // * 2 * 3 * 2 * 5 = 180 widths.
                    box->setGridFitType(fit);
                    box->setDefaultTextFormat(format);
                    for (const QString& line : lines) {
                        box->setText(line);
                        EXPECT_DOUBLE_EQ(
                            box->fontMetrics(format).horizontalAdvance(line), box->textWidth())
                            << line.toStdString() << " in " << font.toStdString() << " " << size;
                    }
                }
}

} // namespace
} // namespace texttest
