// The design area a window's shape asks for, and the stage taking another one.
#include "stage/display/DesignArea.h"

#include "stage/display/Stage.h"

#include <gtest/gtest.h>
#include <vector>

using namespace stage;

TEST(DesignArea, FollowsTheWindowsShape)
{
    struct Case {
        const char* what;
        QSizeF window;
        QSizeF expected;
    };
    // A window at least as tall as it is wide gets the portrait size, and so does an empty one. In
    // landscape the width stays 1640 and the height follows the window's shape, held between 820
    // and 1230: 1920 by 1080 gives 1640 * 1080 / 1920 = 922.5, while 1000 by 990 would give 1623.6
    // and is cut to 1230.
    const Case cases[] = {
        {"a phone", {1080, 2400}, PORTRAIT_DESIGN_SIZE},
        {"a square window counts as portrait", {900, 900}, PORTRAIT_DESIGN_SIZE},
        {"no window yet", {0, 0}, PORTRAIT_DESIGN_SIZE},
        {"a full-HD monitor", {1920, 1080}, {1640, 922.5}},
        {"a laptop", {1280, 720}, {1640, 922.5}},
        {"a 4:3 tablet on its side", {1024, 768}, {1640, 1230}},
        {"squarer than 4:3 keeps the tallest area", {1000, 990}, {1640, 1230}},
        {"wider than 2:1 keeps the lowest area", {3000, 1000}, {1640, 820}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(designSizeFor(c.window), c.expected) << c.what;
    EXPECT_FALSE(isLandscape(PORTRAIT_DESIGN_SIZE));
    EXPECT_TRUE(isLandscape(designSizeFor({1920, 1080})));
}

TEST(DesignArea, TheStageTakesAnotherSizeAndSaysSo)
{
    Stage stage(PORTRAIT_DESIGN_SIZE);
    // Emptied first, so that the region checked below can only come from the change of size.
    stage.takeDirtyRegion();
    std::vector<QSizeF> changed;
    QObject::connect(
        &stage, &Stage::designSizeChanged, [&changed](QSizeF size) { changed.push_back(size); });

    stage.setDesignSize({1640, 922});
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0], QSizeF(1640, 922));
    EXPECT_EQ(stage.designSize(), QSizeF(1640, 922));
    EXPECT_TRUE(stage.dirtyRegion().contains(QRect(0, 0, 1640, 922)));

    stage.setDesignSize({1640, 922}); // the same again
    stage.setDesignSize({0, 500}); // no area
    stage.setDesignSize({-1, -1});
    // Still one entry: a size that is unchanged or has no area neither sends the signal nor
    // replaces the size in force.
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(stage.designSize(), QSizeF(1640, 922));
}
