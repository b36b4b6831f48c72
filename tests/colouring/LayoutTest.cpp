#include "colouring/ColouringControls.h"
#include "colouring/ColouringLayout.h"
#include "colouring/Icons.h"
#include "stage/controls/SvgIcon.h"
#include "stage/display/DesignArea.h"
#include "stage/text/LabelFit.h"
#include "stage/text/TextBox.h"

#include <gtest/gtest.h>

namespace colouring {
namespace {

TEST(ColouringLayoutTest, HoldsEveryNamedElement)
{
    const char* names[] = {"brush_tool_mc", "eraser_tool_mc", "line_tool_mc", "rectangle_tool_mc",
        "oval_tool_mc", "fillbucket_tool_mc", "selection_tool_mc", "text_tool_mc", "undo_btn",
        "redo_btn", "clear_btn", "save_btn", "slider_mc", "slider_2_mc", "slider_3_mc",
        "slider_label_txt", "slider_2_label_txt", "slider_3_label_txt", "combo_list",
        "combo_label_txt", "fill_color_mc", "stroke_color_mc", OUTLINE_CHECK_BOX, "zoom_mc",
        "zoom_slider_mc", "zoom_slider_icon", "click_message_txt", PRINT_BUTTON};
    for (const char* name : names)
        EXPECT_TRUE(portraitLayout().item(name)) << name;
    EXPECT_EQ(portraitLayout().items.size(), std::size(names));
    EXPECT_FALSE(portraitLayout().item("no_such_mc"));
}

// The portrait layout, and the landscape ones of a 16:9 window and of the widest and the
// squarest wide areas.
const QSizeF AREAS[] = {stage::PORTRAIT_DESIGN_SIZE, stage::designSizeFor(QSizeF(1920, 1080)),
    QSizeF(stage::LANDSCAPE_DESIGN_WIDTH, stage::LANDSCAPE_MIN_HEIGHT),
    QSizeF(stage::LANDSCAPE_DESIGN_WIDTH, stage::LANDSCAPE_MAX_HEIGHT)};

std::string areaName(const ::testing::TestParamInfo<QSizeF>& info)
{
    return std::to_string(int(info.param.width())) + "x" + std::to_string(int(info.param.height()));
}

class EveryLayout : public ::testing::TestWithParam<QSizeF> {
protected:
    EveryLayout()
        : layout(colouringLayoutFor(GetParam()))
    {
    }
    ColouringLayout layout;
};

TEST_P(EveryLayout, HoldsTheSameElementsInTheSameOrder)
{
    EXPECT_EQ(layout.designSize, GetParam());
    EXPECT_EQ(stage::isLandscape(GetParam()), layout.designSize != portraitLayout().designSize);
    ASSERT_EQ(layout.items.size(), portraitLayout().items.size());
    for (std::size_t i = 0; i < layout.items.size(); ++i) {
        EXPECT_EQ(layout.items[i].name, portraitLayout().items[i].name);
        EXPECT_EQ(layout.items[i].kind, portraitLayout().items[i].kind);
        EXPECT_EQ(layout.items[i].caption, portraitLayout().items[i].caption);
        EXPECT_EQ(layout.items[i].icon, portraitLayout().items[i].icon);
    }
}

TEST_P(EveryLayout, TouchTargetsAreLargeApartAndNeverUnderTheCanvas)
{
    const QRectF screen(QPointF(), layout.designSize);
    const auto& items = layout.items;
    for (const LayoutItem& item : items) {
        SCOPED_TRACE(item.name.toStdString());
        EXPECT_TRUE(screen.contains(item.rect));
        // The clip rectangle is where the canvas can reach when zoom mode enlarges it: no
        // control and no caption stands there.
        EXPECT_FALSE(item.rect.intersects(layout.clip));
        if (!isTouchTarget(item.kind))
            continue;
        EXPECT_GE(item.rect.width(), MIN_TOUCH);
        EXPECT_GE(item.rect.height(), MIN_TOUCH);
        for (const LayoutItem& other : items) {
            if (&other != &item && isTouchTarget(other.kind)) {
                EXPECT_FALSE(item.rect.intersects(other.rect)) << other.name.toStdString();
            }
        }
    }
    EXPECT_TRUE(screen.contains(layout.clip));
    EXPECT_FALSE(layout.clip.intersects(SHELL_CORNER));
    EXPECT_TRUE(layout.clip.contains(layout.canvasRect()));
    EXPECT_EQ(layout.pictureRect().topLeft(), layout.canvasRect().topLeft());
}

TEST_P(EveryLayout, TheTextToolsListTakesTheHiddenSecondSlidersPlace)
{
    // There it meets only the second and third sliders and their captions, hidden then, and
    // the list's own place; its caption moves along.
    const auto mayMeet = [](const QString& name) {
        return name == "slider_2_mc" || name == "slider_2_label_txt" || name == "slider_3_mc"
            || name == "slider_3_label_txt" || name == "combo_list" || name == "combo_label_txt";
    };
    const QRectF caption(layout.fontListCaption, layout.item("combo_label_txt")->rect.size());
    EXPECT_EQ(layout.fontList.height(), layout.item("combo_list")->rect.height());
    EXPECT_GE(layout.fontList.width(), layout.item("combo_list")->rect.width());
    for (const LayoutItem& item : layout.items) {
        if (mayMeet(item.name))
            continue;
        EXPECT_FALSE(layout.fontList.intersects(item.rect)) << item.name.toStdString();
        EXPECT_FALSE(caption.intersects(item.rect)) << item.name.toStdString();
    }
    EXPECT_FALSE(caption.intersects(layout.fontList));
}

INSTANTIATE_TEST_SUITE_P(Areas, EveryLayout, ::testing::ValuesIn(AREAS), areaName);

// A window of that size shows the wide area scaled by its width (the area has the window's
// shape): the canvas as tall as the window allows, and the captions large enough to read.
TEST(ColouringLayoutTest, TheCanvasFillsAWideWindowsHeightAndCaptionsStayReadable)
{
    const struct {
        QSizeF window;
        double canvasPixels; // tall, at least
    } cases[] = {{{1920, 1080}, 1000}, {{1280, 720}, 660}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.window.width());
        const ColouringLayout layout = colouringLayoutFor(stage::designSizeFor(row.window));
        const double pixelsPerUnit = row.window.width() / layout.designSize.width();
        EXPECT_DOUBLE_EQ(layout.designSize.height() * pixelsPerUnit, row.window.height());
        EXPECT_GE(layout.canvasRect().height() * pixelsPerUnit, row.canvasPixels);
        EXPECT_GE(stage::MIN_READABLE_SIZE * pixelsPerUnit, 14);
    }
}

// The controls as the screen builds them for a layout, each found by its layout name.
class BuiltControlsTest : public ::testing::TestWithParam<QSizeF> {
protected:
    BuiltControlsTest()
        : layout(colouringLayoutFor(GetParam()))
    {
        buildColouringControls(screen, layout);
    }
    const stage::Node& control(const LayoutItem& item) const
    {
        const stage::Node* node = screen.childByName(item.name);
        EXPECT_NE(node, nullptr) << item.name.toStdString();
        return node ? *node : screen;
    }
    ColouringLayout layout;
    stage::Node screen;
};

TEST_P(BuiltControlsTest, NothingStandsUnderTheShellsButtons)
{
    // The shell shows its back, info and share buttons over this screen, 76 units square in a
    // row along the top-left corner.
    const QRectF shellButtons[] = {{12, 12, 76, 76}, {100, 12, 76, 76}, {188, 12, 76, 76}};
    for (const LayoutItem& item : layout.items) {
        const QRectF drawn = control(item).bounds(&screen);
        for (const QRectF& button : shellButtons) {
            EXPECT_FALSE(item.rect.intersects(button)) << item.name.toStdString();
            EXPECT_FALSE(drawn.intersects(button)) << item.name.toStdString();
        }
    }
}

TEST_P(BuiltControlsTest, EveryControlDrawsWithinItsPlace)
{
    // A control wider or taller than its place runs into its neighbours or off the screen, as
    // a check box whose label is longer than the layout allows.
    for (const LayoutItem& item : layout.items) {
        const QRectF drawn = control(item).bounds(&screen);
        EXPECT_TRUE(item.rect.adjusted(-1, -1, 1, 1).contains(drawn))
            << item.name.toStdString() << " draws " << drawn.x() << "," << drawn.y() << " "
            << drawn.width() << "x" << drawn.height();
    }
}

TEST_P(BuiltControlsTest, EveryCaptionFitsItsLabelWhole)
{
    // Every caption a label shows, at the start or for some tool; the drop-down list's caption
    // keeps its size where the text tools move it.
    const struct {
        std::vector<const char*> labels;
        std::vector<const char*> captions;
    } cases[] = {
        {{"slider_label_txt", "slider_2_label_txt", "slider_3_label_txt"},
            {"Brush Size", "Brush Alpha", "Brush Blur", "Line Alpha", "Stroke Size", "Stroke Alpha",
                "Fill Alpha", "Text Size"}},
        {{"combo_label_txt"}, {"Brush Shapes", "Line Style", "Font"}},
    };
    for (const auto& row : cases) {
        for (const char* name : row.labels) {
            auto* label
                = qobject_cast<stage::TextBox*>(screen.childByName(QString::fromLatin1(name)));
            ASSERT_NE(label, nullptr) << name;
            for (const char* caption : row.captions) {
                showCaption(*label, QString::fromLatin1(caption));
                SCOPED_TRACE(std::string(name) + ": " + caption);
                EXPECT_LE(label->textWidth(), label->width() - 4);
                EXPECT_LE(label->textHeight(), label->height() - 4);
            }
        }
    }
    auto* hint
        = qobject_cast<stage::TextBox*>(screen.childByName(QStringLiteral("click_message_txt")));
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(hint->text().isEmpty());
    EXPECT_LE(hint->textHeight(), hint->height() - 4);
    // Labels stand apart from each other and from everything a finger uses; only the hint and
    // the zoom slider's magnifier share a place, as they never show together.
    const auto& items = layout.items;
    const auto takeTurns = [](const LayoutItem& a, const LayoutItem& b) {
        return a.name == "click_message_txt" && b.name == "zoom_slider_icon";
    };
    for (const LayoutItem& item : items) {
        if (item.kind != ControlKind::Label)
            continue;
        for (const LayoutItem& other : items) {
            if (&other != &item && !takeTurns(item, other)) {
                EXPECT_FALSE(item.rect.intersects(other.rect))
                    << item.name.toStdString() << " and " << other.name.toStdString();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Areas, BuiltControlsTest, ::testing::ValuesIn(AREAS), areaName);

TEST(ColouringLayoutTest, EveryButtonHasAnIcon)
{
    for (const LayoutItem& item : portraitLayout().items) {
        if (item.kind != ControlKind::ToolButton && item.kind != ControlKind::PushButton
            && item.kind != ControlKind::LookButton)
            continue;
        EXPECT_TRUE(stage::SvgIcon::fromData(colouringIcon(item.icon), {48, 48})->valid())
            << item.name.toStdString();
    }
    EXPECT_TRUE(stage::SvgIcon::fromData(colouringIcon("zoom_on"), {48, 48})->valid());
    EXPECT_TRUE(colouringIcon("no_such_icon").isEmpty());
}

} // namespace
} // namespace colouring
