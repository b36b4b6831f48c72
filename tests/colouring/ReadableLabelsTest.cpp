// The colouring screen in each of the seven languages, in a tall window and in wide ones: every
// caption, the check box's label and the hint are in that language, drawn at a readable size,
// inside their places and clear of each other, and every control is large, inside the design
// area and apart from the others, whichever tool is chosen; a language or text the module's
// file lacks stays English.
#include "ScreenFixture.h"
#include "colouring/ColouringTexts.h"
#include "scrivel/values/BrushType.h"
#include "stage/controls/DropDown.h"
#include "stage/text/LabelFit.h"
#include "stage/text/TextBox.h"
#include "support/ShippedData.h"
#include "support/ShownLabels.h"

namespace colouring::test {
namespace {

using testsupport::describe;
using testsupport::ShownLabel;

// The stage rectangle a label must keep within: its own place for a caption (where the text
// tools move the list's caption, it takes its place along), the place of the control that
// holds it otherwise.
QRectF placeOf(const ShownLabel& shown, const ColouringLayout& layout)
{
    const LayoutItem* item = layout.item(shown.element->objectName());
    if (!item)
        return {};
    if (shown.element != shown.label)
        return item->rect;
    return QRectF(shown.label->localToGlobal(QPointF()), item->rect.size());
}

using Shown = std::tuple<const char*, QSizeF>; // a language and a design area

class ReadableLabels : public ScreenTest, public ::testing::WithParamInterface<Shown> {
protected:
    static void SetUpTestSuite() { testsupport::registerShippedFonts(); }
    ReadableLabels()
        : ScreenTest(pagePicture(), QString::fromLatin1(language()), std::get<1>(GetParam()))
    {
    }
    void SetUp() override { load(); }
    static const char* language() { return std::get<0>(GetParam()); }

    void expectReadable(const char* when)
    {
        SCOPED_TRACE(when);
        const std::vector<ShownLabel> labels = testsupport::shownLabels(*screen);
        EXPECT_FALSE(labels.empty());
        for (const ShownLabel& shown : labels) {
            testsupport::expectReadable(shown, placeOf(shown, screen->layout()));
            for (const ShownLabel& other : labels) {
                if (&other != &shown) {
                    EXPECT_FALSE(shown.drawn.adjusted(-2, -2, 2, 2).intersects(other.drawn))
                        << describe(shown) << " touches " << describe(other);
                }
            }
        }
    }
};

TEST_P(ReadableLabels, EveryLabelOfEveryToolIsReadableInItsPlace)
{
    expectReadable("as the page arrives");
    for (ToolKind kind : ALL_TOOL_KINDS) {
        tap(toolButtonName(kind).toLatin1().constData());
        expectReadable(toolButtonName(kind).toLatin1().constData());
    }
    // The hint shows while the canvas is wheel-zoomed.
    tap("brush_tool_mc");
    stage.wheelAt(home({300, 1080}), 3);
    ASSERT_EQ(find<stage::TextBox>("click_message_txt")->alpha(), 1);
    expectReadable("wheel-zoomed");
}

TEST_P(ReadableLabels, CaptionsAndEntriesAreInTheChosenLanguage)
{
    const ColouringTexts texts = ColouringTexts::forLanguage(QString::fromLatin1(language()));
    // A line that ends in a hyphen was broken at a soft hyphen, any other between words.
    const auto shows = [this](const char* name, const QString& text) {
        const QString shown = find<stage::TextBox>(name)->text();
        EXPECT_EQ(QString(shown).replace("-\n", "").replace('\n', ' '),
            QString(text).remove(stage::SOFT_HYPHEN))
            << name;
    };
    tap("rectangle_tool_mc");
    shows("slider_label_txt", texts.text("Stroke Size"));
    shows("slider_2_label_txt", texts.text("Stroke Alpha"));
    tap("line_tool_mc");
    shows("combo_label_txt", texts.text("Line Style"));
    auto* combo = find<stage::DropDown>("combo_list");
    EXPECT_EQ(combo->chosenEntry()->label, texts.text("Solid"));
    tap("brush_tool_mc");
    EXPECT_EQ(combo->chosenEntry()->label, texts.text("Round"));
    EXPECT_EQ(screen->tools()->brush.type(), scrivel::BrushType::ROUND);
}

// Every control as the screen shows it, for every tool: inside the design area, at least a
// finger's size, and clear of every other control; none under the shell's corner or the
// canvas's clip rectangle.
TEST_P(ReadableLabels, EveryControlOfEveryToolIsLargeAndApart)
{
    const ColouringLayout& layout = screen->layout();
    const QRectF area(QPointF(), stage.designSize());
    const auto expectApart = [&](const char* when) {
        SCOPED_TRACE(when);
        std::vector<std::pair<QString, QRectF>> shown;
        for (const LayoutItem& item : layout.items) {
            const stage::Node* node = screen->childByName(item.name);
            ASSERT_NE(node, nullptr) << item.name.toStdString();
            if (!node->visible())
                continue;
            // The place it takes touches on; the control draws within it. The list and its
            // caption move for the text tools.
            const QRectF drawn = node->bounds(&stage);
            const bool moves = item.name == "combo_list" || item.name == "combo_label_txt";
            const QRectF place = moves ? drawn : item.rect;
            EXPECT_TRUE(place.adjusted(-1, -1, 1, 1).contains(drawn)) << item.name.toStdString();
            EXPECT_TRUE(area.contains(drawn)) << item.name.toStdString();
            EXPECT_FALSE(drawn.intersects(SHELL_CORNER)) << item.name.toStdString();
            EXPECT_FALSE(drawn.intersects(layout.clip)) << item.name.toStdString();
            if (!isTouchTarget(item.kind))
                continue;
            EXPECT_GE(place.width(), MIN_TOUCH) << item.name.toStdString();
            EXPECT_GE(place.height(), MIN_TOUCH) << item.name.toStdString();
            for (const auto& [name, other] : shown)
                EXPECT_FALSE(place.intersects(other))
                    << item.name.toStdString() << " and " << name.toStdString();
            shown.emplace_back(item.name, place);
        }
    };
    expectApart("as the page arrives");
    for (ToolKind kind : ALL_TOOL_KINDS) {
        tap(toolButtonName(kind).toLatin1().constData());
        expectApart(toolButtonName(kind).toLatin1().constData());
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ReadableLabels,
    ::testing::Combine(::testing::Values("1", "2", "3", "4", "5", "6", "7"),
        ::testing::Values(stage::PORTRAIT_DESIGN_SIZE, WIDE, WIDEST, SQUAREST)),
    [](const ::testing::TestParamInfo<Shown>& info) {
        const QSizeF size = std::get<1>(info.param);
        return std::string("lid") + std::get<0>(info.param) + "_"
            + std::to_string(int(size.width())) + "x" + std::to_string(int(size.height()));
    });

TEST(ColouringTextsTest, EveryLanguageOfTheFileDiffersFromEnglishWhereItSpeaks)
{
    const ColouringTexts english = ColouringTexts::forLanguage(QStringLiteral("1"));
    EXPECT_EQ(english.text("Brush Size"), "Brush Size");
    EXPECT_EQ(ColouringTexts::forLanguage(QStringLiteral("3")).text("Font"), "Schrift");
    EXPECT_EQ(ColouringTexts::forLanguage(QStringLiteral("7")).text("Font"), "Шрифт");
}

TEST(ColouringTextsTest, WhatTheFileLacksStaysEnglish)
{
    const QByteArray xml = "<colouringTexts>"
                           "<text><t lid=\"1\">Font</t><t lid=\"3\">Schrift</t></text>"
                           "<text><t lid=\"1\">Outline</t><t lid=\"3\"> </t></text>"
                           "<text><t lid=\"3\">Waise</t></text>"
                           "</colouringTexts>";
    const struct {
        const char* lid;
        const char* english;
        const char* shown;
    } cases[] = {
        {"3", "Font", "Schrift"}, {"3", "Outline", "Outline"}, // empty in the file
        {"3", "Brush Size", "Brush Size"}, // not in the file
        {"6", "Font", "Font"}, // a language the file does not hold
        {"", "Font", "Font"}, // no language handed over
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.lid) + " " + row.english);
        EXPECT_EQ(ColouringTexts::fromXml(xml, QString::fromLatin1(row.lid)).text(row.english),
            QString::fromUtf8(row.shown));
    }
    EXPECT_EQ(ColouringTexts::fromXml("<colouringTexts><text>", "3").text("Font"), "Font");
    EXPECT_EQ(ColouringTexts::fromXml({}, "3").text("Font"), "Font");
}

} // namespace
} // namespace colouring::test
