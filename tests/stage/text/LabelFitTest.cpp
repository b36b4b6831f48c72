// Fitting a label: where its text breaks, how a soft hyphen shows, and which size it keeps.
#include "stage/text/LabelFit.h"

#include "TextBoxFixture.h"
#include "stage/controls/Theme.h"

namespace {

using stage::breakLines;

// One unit per character, so that a width reads as a number of characters.
qreal characters(const QString& line)
{
    return line.size();
}

const QString SHY(stage::SOFT_HYPHEN);

TEST(BreakLines, BreaksBetweenWordsAndAtSoftHyphensOnly)
{
    const struct {
        QString text;
        qreal width;
        QString lines;
    } cases[] = {
        {"Brush Size", 10, "Brush Size"},
        {"Brush Size", 9, "Brush\nSize"},
        {"Nutzungs" + SHY + "bedingungen", 19, "Nutzungsbedingungen"},
        {"Nutzungs" + SHY + "bedingungen", 12, "Nutzungs-\nbedingungen"},
        // Without a soft hyphen a long word stays whole, however narrow the box.
        {"Nutzungsbedingungen", 12, "Nutzungsbedingungen"},
        {"Politique de confi" + SHY + "dentialité", 12, "Politique de\nconfi-\ndentialité"},
        // A line that ends at a soft hyphen keeps room for the hyphen.
        {"Политика конфи" + SHY + "денци" + SHY + "альности", 14,
            "Политика\nконфиденци-\nальности"},
        // Between words first: a word is broken only where it does not fit whole.
        {"Политика конфи" + SHY + "денци" + SHY + "альности", 20, "Политика\nконфиденциальности"},
        // A break the text already has stays where it is.
        {"One\nTwo words", 20, "One\nTwo words"},
        {"", 5, ""},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text.toStdString());
        EXPECT_EQ(breakLines(row.text, row.width, characters), row.lines);
    }
}

class LabelFitTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { texttest::registerShippedFonts(); }
    std::unique_ptr<stage::TextBox> label = stage::theme::makeLabel({}, 30);
};

TEST_F(LabelFitTest, KeepsTheLargestSizeThatFits)
{
    ASSERT_TRUE(stage::fitLabel(*label, "Teilen", {400, 100}, 30));
    EXPECT_EQ(label->defaultTextFormat().size, 30);
    EXPECT_EQ(label->text(), "Teilen");

    const qreal wide = label->width();
    ASSERT_TRUE(stage::fitLabel(*label, "Teilen", {wide - 4, 100}, 30));
    EXPECT_LT(label->defaultTextFormat().size, 30);
    EXPECT_GE(label->defaultTextFormat().size, stage::MIN_READABLE_SIZE);
    EXPECT_LE(label->width(), wide - 4);
}

TEST_F(LabelFitTest, BreaksAtASoftHyphenRatherThanShrinkBelowTheReadableSize)
{
    const QString word = "Nutzungs" + SHY + "bedingungen";
    ASSERT_TRUE(stage::fitLabel(*label, word, {180, 95}, 24));
    EXPECT_EQ(label->defaultTextFormat().size, 24);
    EXPECT_EQ(label->text(), "Nutzungs-\nbedingungen");
    EXPECT_LE(label->width(), 180);
    EXPECT_LE(label->height(), 95);
}

TEST_F(LabelFitTest, ReportsATextThatCannotFitAndLeavesItReadable)
{
    EXPECT_FALSE(stage::fitLabel(*label, "Nutzungsbedingungen", {100, 40}, 30));
    EXPECT_EQ(label->defaultTextFormat().size, stage::MIN_READABLE_SIZE);
    EXPECT_EQ(label->text(), "Nutzungsbedingungen");
}

// The floor is a figure of its own, 24 units: a label that cannot fit stops there, and one that
// fits only below it is not shrunk to fit.
TEST_F(LabelFitTest, NoLabelShrinksBelowTwentyFourUnits)
{
    EXPECT_FALSE(stage::fitLabel(*label, "Nutzungsbedingungen", {100, 40}, 30));
    EXPECT_EQ(label->defaultTextFormat().size, 24);

    ASSERT_TRUE(stage::fitLabel(*label, "Teilen", {400, 100}, 24));
    const qreal atFloor = label->width();
    EXPECT_FALSE(stage::fitLabel(*label, "Teilen", {atFloor - 2, 100}, 30));
    EXPECT_EQ(label->defaultTextFormat().size, 24);
}

} // namespace
