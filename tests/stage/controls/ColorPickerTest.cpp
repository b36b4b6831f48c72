/*
 * Checks the colour picker from the tap that opens its grid to the colour it reports, along with
 * the grid's layout, the typed colour field, the parser and the palette. The fixture starts from
 * red and records handler calls in changes, which stays empty for colours set from code. Opening
 * goes through a real tap, and swatch positions are asked of the open grid, so layout and hit
 * testing are exercised together.
 */
#include "stage/controls/ColorPicker.h"

#include "ControlsFixture.h"
#include "stage/controls/Palette.h"
#include "stage/controls/Popup.h"
#include "stage/text/TextBox.h"

#include <set>
#include <vector>

namespace controlstest {
namespace {

using stage::Argb;
using stage::ColorPicker;

class ColorPickerTest : public ControlsTest {
public:
    ColorPickerTest()
        : picker(stage.make<ColorPicker>(QSizeF(45, 50)))
    {
        picker->setPos(300, 100);
        picker->setSelectedColor(0xFF0000);
        picker->onChange().connect([this](Argb rgb) { changes.push_back(rgb); });
    }
    void openGrid() { tap(at(*picker, {22, 25})); }
    // Needs an open grid, since it uses the grid pointer without a check. picker->openGrid() only
    // returns the grid; the fixture's own openGrid() is the one that taps.
    QPointF swatch(int index) const
    {
        stage::SwatchGrid* grid = picker->openGrid();
        return grid->localToGlobal(grid->swatchRect(index).center());
    }

    ColorPicker* picker;
    std::vector<Argb> changes;
};

TEST_F(ColorPickerTest, ATapOpensTheGridOverEverythingElse)
{
    // Joins the stage after the picker, so the popup must be added later still to end up as the
    // last child.
    stage.make<stage::Node>()->graphics().drawRect(0, 0, 720, 1280);
    openGrid();
    ASSERT_TRUE(picker->isOpen());
    EXPECT_NE(qobject_cast<stage::Popup*>(stage.childAt(stage.numChildren() - 1)), nullptr);
    EXPECT_EQ(stage.pointerTargetAt(swatch(5)), picker->openGrid());
}

TEST_F(ColorPickerTest, ATapOnASwatchChoosesItsColourClosesAndReports)
{
    openGrid();
    // Swatch indices are palette indices, so swatch 30 must yield palette entry 30.
    const Argb expected = stage::childPalette()[30];
    tap(swatch(30));
    EXPECT_FALSE(picker->isOpen());
    EXPECT_EQ(picker->selectedColor(), expected);
    EXPECT_EQ(changes, std::vector<Argb> {expected});
}

TEST_F(ColorPickerTest, APressOutsideTheGridClosesItWithoutAChoice)
{
    openGrid();
    tap({700, 1270});
    EXPECT_FALSE(picker->isOpen());
    EXPECT_EQ(picker->selectedColor(), 0xFF0000u);
    EXPECT_TRUE(changes.empty());
}

TEST_F(ColorPickerTest, ColoursSetFromCodeRunNoHandler)
{
    picker->setSelectedColor(0x123456);
    EXPECT_EQ(picker->selectedColor(), 0x123456u);
    // Only the low 24 bits are kept: 0xFF00FF00 becomes 0x00FF00.
    picker->setSelectedColor(0xFF00FF00); // alpha bits are not part of a colour
    EXPECT_EQ(picker->selectedColor(), 0x00FF00u);
    EXPECT_TRUE(changes.empty());
}

TEST_F(ColorPickerTest, ADisabledPickerDoesNotOpenAndDisablingClosesIt)
{
    picker->setEnabled(false);
    openGrid();
    EXPECT_FALSE(picker->isOpen());
    // The second half needs the grid open first, so the picker is enabled and tapped before it is
    // disabled again.
    picker->setEnabled(true);
    openGrid();
    picker->setEnabled(false);
    EXPECT_FALSE(picker->isOpen());
}

TEST_F(ColorPickerTest, TheGridFollowsItsStyles)
{
    // The fill picker of the colouring screen: 12 by 10 swatches of 50 with no padding.
    const std::pair<const char*, QVariant> styles[] = {{"swatchHeight", 50}, {"swatchWidth", 50},
        {"columnCount", 12}, {"rowCount", 10}, {"backgroundPadding", 0}, {"swatchPadding", 0}};
    for (const auto& [name, value] : styles)
        EXPECT_TRUE(picker->setStyle(QString::fromLatin1(name), value)) << name;
    openGrid();
    stage::SwatchGrid* grid = picker->openGrid();
    EXPECT_EQ(grid->bounds(), QRectF(0, 0, 600, 500));
    EXPECT_EQ(grid->shownCount(), 120);
    // With 12 columns, index 13 is row 1, column 1, hence (50, 50). The last point, (599, 499), is
    // column 11 of row 9: 9 * 12 + 11 = 119.
    EXPECT_EQ(grid->swatchRect(13), QRectF(50, 50, 50, 50));
    EXPECT_EQ(grid->indexAt({599, 499}), 119);
}

TEST_F(ColorPickerTest, PaddingsSpaceTheSwatchesAndGapsChooseNothing)
{
    picker->setStyle(QStringLiteral("backgroundPadding"), 10);
    picker->setStyle(QStringLiteral("swatchPadding"), 6);
    picker->setStyle(QStringLiteral("columnCount"), 4);
    picker->setStyle(QStringLiteral("rowCount"), 2);
    openGrid();
    stage::SwatchGrid* grid = picker->openGrid();
    // Index 5 of 4 columns is row 1, column 1. It starts after the outer padding, one swatch and
    // one gap: 10 + 50 + 6 = 66.
    EXPECT_EQ(grid->swatchRect(5), QRectF(66, 66, 50, 50));
    EXPECT_EQ(grid->shownCount(), 8);
    // The first column ends at 60 and the second starts at 66, so x = 63 is in the gap, while y =
    // 80 is within row 1. The grid stays open after such a tap.
    tap(grid->localToGlobal({63, 80})); // between two swatches
    EXPECT_TRUE(picker->isOpen());
    EXPECT_TRUE(changes.empty());
}

TEST(SwatchGridStyleTest, ValuesOutOfRangeOrOfTheWrongKindAreIgnored)
{
    const std::pair<const char*, QVariant> rejected[]
        = {{"columnCount", 0}, {"columnCount", 2.5}, {"rowCount", -3},
            {"rowCount", QStringLiteral("many")}, {"swatchWidth", 0}, {"swatchHeight", -1},
            {"swatchPadding", -2}, {"backgroundPadding", std::numeric_limits<double>::infinity()},
            {"swatchSize", 20}, {"columnCount", QVariant()}};
    // A fresh style for each case keeps one wrongly accepted value from hiding another. The
    // comparison with a default style shows that a refused value leaves nothing behind.
    for (const auto& [name, value] : rejected) {
        stage::SwatchGridStyle style;
        EXPECT_FALSE(style.set(QString::fromLatin1(name), value)) << name;
        EXPECT_EQ(style, stage::SwatchGridStyle()) << name;
    }
    stage::SwatchGridStyle style;
    // Text is accepted when it reads as a number: "6" passes where "many" was refused above.
    EXPECT_TRUE(style.set(QStringLiteral("columnCount"), QStringLiteral("6")));
    EXPECT_EQ(style.columnCount, 6);
}

TEST_F(ColorPickerTest, ATypedColourIsChosenWithEnter)
{
    openGrid();
    stage::TextBox* field = picker->textField();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), QStringLiteral("#FF0000"));
    stage.setFocus(field);
    // With everything selected, the first typed character replaces the old text instead of adding
    // to it.
    field->selectAll();
    // The upper-case code point serves as the key code, as Qt numbers its letter keys, while the
    // text argument keeps the lower case that was typed.
    for (QChar c : QStringLiteral("#12ab34"))
        stage.keyDown(c.toUpper().unicode(), QString(c));
    stage.keyDown(Qt::Key_Return);
    EXPECT_FALSE(picker->isOpen());
    EXPECT_EQ(picker->selectedColor(), 0x12AB34u);
    EXPECT_EQ(changes, std::vector<Argb> {0x12AB34});
}

TEST_F(ColorPickerTest, TypingThatIsNoColourChangesNothing)
{
    openGrid();
    stage::TextBox* field = picker->textField();
    stage.setFocus(field);
    field->selectAll();
    for (QChar c : QStringLiteral("red"))
        stage.keyDown(c.toUpper().unicode(), QString(c));
    // Enter on text that does not parse keeps the grid open and brings back the standing colour in
    // the field.
    stage.keyDown(Qt::Key_Return);
    EXPECT_TRUE(picker->isOpen());
    EXPECT_EQ(field->text(), QStringLiteral("#FF0000"));
    EXPECT_TRUE(changes.empty());
}

TEST_F(ColorPickerTest, WithoutTypedEntryTheFieldOnlyShows)
{
    // The field still exists but is read-only, and a tap on it must not give it the focus.
    picker->setEditable(false);
    openGrid();
    stage::TextBox* field = picker->textField();
    ASSERT_NE(field, nullptr);
    EXPECT_FALSE(field->editable());
    tap(field->localToGlobal({20, 20}));
    EXPECT_NE(stage.focus(), field);
}

TEST_F(ColorPickerTest, WithoutTheTextFieldTheGridShowsOnlySwatches)
{
    picker->setShowTextField(false);
    picker->setEditable(false);
    openGrid();
    EXPECT_EQ(picker->textField(), nullptr);
}

TEST(ColorParseTest, SixHexDigitsWithOrWithoutAPrefix)
{
    // An empty optional means refused, which differs from black, a present value of 0. Surrounding
    // spaces and one prefix are dropped; what remains must be exactly six hex digits.
    const std::pair<const char*, std::optional<Argb>> cases[] = {{"#12AB34", 0x12AB34},
        {"12ab34", 0x12AB34}, {"0xFFFFFF", 0xFFFFFF}, {" 000000 ", 0x000000}, {"#FFF", {}},
        {"#1234567", {}}, {"12345G", {}}, {"", {}}, {"##123456", {}}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ColorPicker::parseColor(QString::fromLatin1(text)), expected) << text;
}

TEST(PaletteTest, HoldsOneHundredTwentyDistinctColoursWithGreysAndPureHues)
{
    const std::vector<Argb>& palette = stage::childPalette();
    ASSERT_EQ(palette.size(), 120u);
    // A set drops duplicates, so equal sizes prove that the colours are distinct.
    const std::set<Argb> distinct(palette.begin(), palette.end());
    EXPECT_EQ(distinct.size(), 120u);
    for (Argb wanted : {0xFFFFFFu, 0x000000u, 0xFF0000u, 0x00FF00u, 0x0000FFu, 0xFFFF00u})
        EXPECT_TRUE(distinct.count(wanted)) << std::hex << wanted;
    // Grey means three equal channels, so black and white count towards the 12 as well.
    const auto grey = [](Argb c) {
        return (c >> 16 & 0xFF) == (c >> 8 & 0xFF) && (c >> 8 & 0xFF) == (c & 0xFF);
    };
    EXPECT_GE(std::count_if(palette.begin(), palette.end(), grey), 12);
}

} // namespace
} // namespace controlstest
