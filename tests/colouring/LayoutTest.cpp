#include "colouring/ColouringLayout.h"
#include "colouring/Icons.h"
#include "stage/controls/SvgIcon.h"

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
        "zoom_slider_mc", "click_message_txt"};
    for (const char* name : names)
        EXPECT_TRUE(layoutItem(name)) << name;
    EXPECT_EQ(colouringLayout().size(), std::size(names));
    EXPECT_FALSE(layoutItem("no_such_mc"));
}

TEST(ColouringLayoutTest, TouchTargetsAreLargeApartAndNeverUnderTheCanvas)
{
    const QRectF screen(QPointF(), DESIGN_SIZE);
    const auto& items = colouringLayout();
    for (const LayoutItem& item : items) {
        SCOPED_TRACE(item.name.toStdString());
        EXPECT_TRUE(screen.contains(item.rect));
        if (!isTouchTarget(item.kind))
            continue;
        EXPECT_GE(item.rect.width(), MIN_TOUCH);
        EXPECT_GE(item.rect.height(), MIN_TOUCH);
        // The clip rectangle is where the canvas can reach when zoom mode enlarges it.
        EXPECT_FALSE(item.rect.intersects(CLIP_RECT));
        for (const LayoutItem& other : items) {
            if (&other != &item && isTouchTarget(other.kind)) {
                EXPECT_FALSE(item.rect.intersects(other.rect)) << other.name.toStdString();
            }
        }
    }
    // Labels may stand in the strip that only an enlarged canvas covers, never under the
    // canvas at home.
    const QRectF canvasHome(QPointF(CANVAS_X, CANVAS_Y), CANVAS_SIZE);
    for (const LayoutItem& item : items)
        EXPECT_FALSE(item.rect.intersects(canvasHome)) << item.name.toStdString();
}

TEST(ColouringLayoutTest, EveryButtonHasAnIcon)
{
    for (const LayoutItem& item : colouringLayout()) {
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
