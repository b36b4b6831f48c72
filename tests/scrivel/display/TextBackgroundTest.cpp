/*
 * Checks the shape drawn behind a text, which shows nothing, a coloured glow or a white box. A
 * test picks a look, draws the box through the shared helper and reads pixels of the rendered
 * image. Look and size are set by separate calls and either may come first: the look can change
 * after the box is drawn, and the box can be redrawn under the same look.
 */
#include "scrivel/display/TextBackground.h"

#include "scrivel/display/MarkRendering.h"
#include "scrivel/display/ScrivelObject.h"

#include <gtest/gtest.h>

namespace scrivel {
namespace {

using testing::alphaAt;
using testing::render;

// A box of 60 x 20 at (20, 30), rendered over nothing.
stage::Image renderBox(TextBackground& background, const QString& name)
{
    background.setPos(20, 30);
    background.drawBox({60, 20});
    return render(background, 100, 80, name);
}

TEST(TextBackgroundTest, IdleShowsNothing)
{
    TextBackground background;
    const stage::Image idle = renderBox(background, QStringLiteral("text_background_idle"));
    EXPECT_EQ(testing::inkedCount(idle), 0);
    background.showGlow(ScrivelObject::SELECTED_COLOR);
    background.showNothing();
    // Even the largest alpha difference must be 0, so switching back leaves no faint rest of the
    // glow.
    EXPECT_EQ(testing::alphaDifference(render(background, 100, 80), idle).largest, 0);
}

TEST(TextBackgroundTest, GlowsAroundTheBoxWithoutTheBoxItself)
{
    struct Case {
        stage::Argb color;
        QString name;
    };
    for (const Case& c : {Case {ScrivelObject::SELECTED_COLOR, QStringLiteral("selected")},
             Case {ScrivelObject::EDIT_COLOR, QStringLiteral("editing")}}) {
        TextBackground background;
        background.showGlow(c.color);
        const stage::Image image
            = renderBox(background, QStringLiteral("text_background_") + c.name);
        EXPECT_EQ(alphaAt(image, 50, 40), 0) << "knocked out";
        // The box spans x 20 to 80 and y 30 to 50, so this point lies 2 units to its left, while
        // (5, 40) lies 15 away, where the glow has run out.
        EXPECT_GT(alphaAt(image, 18, 40), 60) << "glow outside the left edge";
        EXPECT_GT(alphaAt(image, 50, 51), 60) << "glow below the bottom edge";
        EXPECT_EQ(alphaAt(image, 5, 40), 0) << "the glow fades";
        // The mask drops the alpha, because the glow's strength varies with distance while its
        // colour must match exactly.
        EXPECT_EQ(image.pixel(18, 40) & 0xFFFFFF, c.color);
    }
}

TEST(TextBackgroundTest, PlainBoxIsWhiteAndFollowsTheTextSize)
{
    TextBackground background;
    background.showBox();
    const stage::Image image = renderBox(background, QStringLiteral("text_background_box"));
    EXPECT_EQ(testing::inkedBox(image), QRect(20, 30, 60, 20));
    EXPECT_EQ(image.pixel(50, 40), 0xFFFFFFFFu);
    background.drawBox({70, 40});
    EXPECT_EQ(testing::inkedBox(render(background, 100, 80)), QRect(20, 30, 70, 40));
}

} // namespace
} // namespace scrivel
