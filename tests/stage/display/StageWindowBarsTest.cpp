// The desktop window around the design area: bars that carry on the shown screen's backdrop.
#include "DisplayTestSupport.h"
#include "stage/display/DesignArea.h"
#include "stage/window/StageWindow.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QScreen>
#include <gtest/gtest.h>

using namespace stage;
using displaytest::box;
using displaytest::rgbAt;

namespace {

// All five colours differ and none is the black of the screens' boxes, so one sampled pixel tells
// where it came from. They hold no alpha, and rgbAt() results are compared with them directly.
constexpr Argb SKY = 0x88CCFF;
constexpr Argb GRASS = 0x33AA33;
constexpr Argb SOIL = 0x886644;
constexpr Argb PANEL = 0xEEEEF8;
constexpr Argb BACKGROUND = 0xFFFFFF;

// A portrait stage with a screen of three bands.
class WindowBars : public ::testing::Test {
protected:
    WindowBars()
    {
        stage.setBackground(BACKGROUND);
        home = stage.addChild(box(0, 0, 720, 1640, 0x000000));
        Stage::setBackdrop(*home, {{0, SKY}, {600, GRASS}, {1200, SOIL}});
    }

    // The window's picture at one pixel per window coordinate.
    QImage shot()
    {
        // The grabbed picture may be in device pixels, 800 wide for a 400 wide window at a ratio
        // of 2. Scaling it back lets the tests sample by window coordinates.
        QImage image = window.grabContent().convertToFormat(QImage::Format_ARGB32);
        return image.scaled(window.size());
    }

    Stage stage {PORTRAIT_DESIGN_SIZE};
    StageWindow window {stage};
    Node* home = nullptr;
};

} // namespace

TEST_F(WindowBars, SideBarsCarryEachBandOnAtItsHeight)
{
    window.resize(1640, 1640); // one pixel per unit, bars of 460 left and right
    const QImage image = shot();
    const struct {
        int y;
        Argb colour;
    } rows[] = {{0, SKY}, {599, SKY}, {601, GRASS}, {1199, GRASS}, {1201, SOIL}, {1639, SOIL}};
    for (const auto& row : rows) {
        EXPECT_EQ(rgbAt(image, 10, row.y), row.colour) << "left bar, row " << row.y;
        EXPECT_EQ(rgbAt(image, 1630, row.y), row.colour) << "right bar, row " << row.y;
        EXPECT_EQ(rgbAt(image, 820, row.y), 0x000000u) << "the screen itself, row " << row.y;
    }
}

TEST_F(WindowBars, BarsAboveAndBelowTakeTheFirstAndLastBand)
{
    window.resize(360, 1640); // half scale: bars of 410 above and below
    const QImage image = shot();
    EXPECT_EQ(rgbAt(image, 180, 10), SKY);
    EXPECT_EQ(rgbAt(image, 180, 1630), SOIL);
}

TEST_F(WindowBars, BandsFollowTheScreenWhereItStandsAndAtTheWindowsScale)
{
    home->setY(100);
    window.resize(820, 820); // half scale: bars of 230 left and right
    const QImage image = shot();
    // The grass band starts at 600 + 100 stage units, 350 window pixels down.
    EXPECT_EQ(rgbAt(image, 20, 348), SKY);
    EXPECT_EQ(rgbAt(image, 20, 352), GRASS);
    EXPECT_EQ(rgbAt(image, 800, 652), SOIL);
}

TEST_F(WindowBars, TheShownScreenDrawnLastGivesTheBars)
{
    window.resize(1640, 1640);
    Node* holder = home->make<Node>();
    Node* colouring = holder->addChild(box(0, 0, 720, 1640, 0x000000));
    Stage::setBackdrop(*colouring, {{0, PANEL}});
    Node* pages = stage.addChild(box(0, 0, 720, 1640, 0x000000));
    Stage::setBackdrop(*pages, {{0, GRASS}});
    pages->setVisible(false);

    EXPECT_EQ(rgbAt(shot(), 10, 100), PANEL) << "a screen placed into another is over it";
    holder->setVisible(false);
    EXPECT_EQ(rgbAt(shot(), 10, 100), SKY) << "a hidden screen gives no bars";
    pages->setVisible(true);
    EXPECT_EQ(rgbAt(shot(), 10, 100), GRASS) << "a later sibling is drawn over";
    pages->setVisible(false);
    home->setVisible(false);
    EXPECT_EQ(rgbAt(shot(), 10, 100), BACKGROUND) << "no screen shown: the stage's background";
    home->setVisible(true);
    home->takeFromParent();
    EXPECT_EQ(rgbAt(shot(), 10, 100), BACKGROUND) << "a screen off the stage gives no bars";
}

TEST_F(WindowBars, AnotherScreenRepaintsTheBarsOnTheScreen)
{
    Node* pages = stage.addChild(box(0, 0, 720, 1640, 0x000000));
    Stage::setBackdrop(*pages, {{0, GRASS}});
    pages->setVisible(false);
    window.resize(820, 820);
    window.show();
    // What the window shows on the screen once the repaint it asks for has come, or after a
    // generous wait.
    const auto shownBar = [this](Argb awaited) {
        Argb shown = 0;
        QDeadlineTimer patience(5000);
        do {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            const QImage image = window.screen()->grabWindow(window.winId()).toImage();
            const qreal ratio = window.devicePixelRatio();
            shown = rgbAt(image.convertToFormat(QImage::Format_ARGB32),
                static_cast<int>(10 * ratio), static_cast<int>(100 * ratio));
        } while (shown != awaited && !patience.hasExpired());
        return shown;
    };
    EXPECT_EQ(shownBar(SKY), SKY);
    pages->setVisible(true);
    EXPECT_EQ(shownBar(GRASS), GRASS);
    pages->setVisible(false);
    EXPECT_EQ(shownBar(SKY), SKY);
}
