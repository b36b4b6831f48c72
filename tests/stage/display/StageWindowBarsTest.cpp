// The desktop window around the design area: bars that carry on the shown screen's backdrop,
// a first size that fits the screen, and F11 for full screen.
#include "DisplayTestSupport.h"
#include "stage/window/StageWindow.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QKeyEvent>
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

// A 200 x 400 stage with a screen of three bands; the window shows one window pixel per unit.
class WindowBars : public ::testing::Test {
protected:
    WindowBars()
    {
        // Differs from every band, so a bar that takes no backdrop can be told from one that does.
        stage.setBackground(BACKGROUND);
        home = stage.addChild(box(0, 0, 200, 400, 0x000000));
        // Each entry is the height where a band starts and its colour. A band lasts until the next
        // one starts, and the last goes on to the bottom.
        Stage::setBackdrop(*home, {{0, SKY}, {150, GRASS}, {300, SOIL}});
    }

    // The window's picture at one pixel per window coordinate.
    QImage shot()
    {
        // The grabbed picture may be in device pixels, 800 wide for a 400 wide window at a ratio
        // of 2. Scaling it back lets the tests sample by window coordinates.
        QImage image = window.grabContent().convertToFormat(QImage::Format_ARGB32);
        return image.scaled(window.size());
    }

    // Must stand before the window, which refers to it: members are built in this order and
    // destroyed in reverse.
    Stage stage {QSizeF(200, 400)};
    StageWindow window {stage};
    Node* home = nullptr;
};

} // namespace

TEST_F(WindowBars, SideBarsCarryEachBandOnAtItsHeight)
{
    // The full height fits at scale 1, so the stage stays 200 wide and (400 - 200) / 2 = 100 is
    // left on each side.
    window.resize(400, 400); // bars of 100 left and right
    const QImage image = shot();
    const struct {
        int y;
        Argb colour;
    } rows[] = {{0, SKY}, {149, SKY}, {151, GRASS}, {299, GRASS}, {301, SOIL}, {399, SOIL}};
    // Samples lie next to each band's edge, such as 149 and 151 around 150, but not on it, where
    // rounding could decide. The middle column shows that the bands stay out of the design area.
    for (const auto& row : rows) {
        EXPECT_EQ(rgbAt(image, 10, row.y), row.colour) << "left bar, row " << row.y;
        EXPECT_EQ(rgbAt(image, 390, row.y), row.colour) << "right bar, row " << row.y;
        EXPECT_EQ(rgbAt(image, 200, row.y), 0x000000u) << "the screen itself, row " << row.y;
    }
}

TEST_F(WindowBars, BarsAboveAndBelowTakeTheFirstAndLastBand)
{
    // The width limits: 100 / 200 = 0.5, so the stage is 200 high and the other 200 are split in
    // two.
    window.resize(100, 400); // half scale: bars of 100 above and below
    const QImage image = shot();
    EXPECT_EQ(rgbAt(image, 50, 10), SKY);
    EXPECT_EQ(rgbAt(image, 50, 390), SOIL);
}

TEST_F(WindowBars, BandsFollowTheScreenWhereItStandsAndAtTheWindowsScale)
{
    home->setY(50);
    // 800 / 400 = 2, so the stage is 400 wide and leaves 200 on each side.
    window.resize(800, 800); // double scale: bars of 200 left and right
    const QImage image = shot();
    // The grass band starts at 150 + 50 stage units, 400 window pixels down.
    EXPECT_EQ(rgbAt(image, 20, 398), SKY);
    // Two pixels either side of the edge at (150 + 50) * 2 = 400. Leaving out either the screen's
    // offset or the scale would move the edge far from here.
    EXPECT_EQ(rgbAt(image, 20, 402), GRASS);
    // The last band starts at (300 + 50) * 2 = 700.
    EXPECT_EQ(rgbAt(image, 780, 702), SOIL);
}

TEST_F(WindowBars, TheShownScreenDrawnLastGivesTheBars)
{
    window.resize(400, 400);
    // The holder has no backdrop of its own. It is there so that a screen can be hidden through
    // its parent while its own switch stays on.
    Node* holder = home->make<Node>();
    Node* colouring = holder->addChild(box(0, 0, 200, 400, 0x000000));
    Stage::setBackdrop(*colouring, {{0, PANEL}});
    Node* pages = stage.addChild(box(0, 0, 200, 400, 0x000000));
    Stage::setBackdrop(*pages, {{0, GRASS}});
    pages->setVisible(false);

    // All samples are taken in the left bar at height 100, which is inside the home screen's first
    // band. Each step changes what is shown and leaves the rest of the tree as it was.
    EXPECT_EQ(rgbAt(shot(), 10, 100), PANEL) << "a screen placed into another is over it";
    holder->setVisible(false);
    EXPECT_EQ(rgbAt(shot(), 10, 100), SKY) << "a hidden screen gives no bars";
    pages->setVisible(true);
    EXPECT_EQ(rgbAt(shot(), 10, 100), GRASS) << "a later sibling is drawn over";
    pages->setVisible(false);
    home->setVisible(false);
    EXPECT_EQ(rgbAt(shot(), 10, 100), BACKGROUND) << "no screen shown: the stage's background";
    // Shown again first, so that it is being off the stage, and not being hidden, that takes the
    // bars away.
    home->setVisible(true);
    home->takeFromParent();
    EXPECT_EQ(rgbAt(shot(), 10, 100), BACKGROUND) << "a screen off the stage gives no bars";
}

TEST_F(WindowBars, AnotherScreenRepaintsTheBarsOnTheScreen)
{
    Node* pages = stage.addChild(box(0, 0, 200, 400, 0x000000));
    Stage::setBackdrop(*pages, {{0, GRASS}});
    pages->setVisible(false);
    window.resize(400, 400);
    window.show();
    // What the window shows on the screen once the repaint it asks for has come, or after a
    // generous wait.
    const auto shownBar = [this](Argb awaited) {
        Argb shown = 0;
        QDeadlineTimer patience(5000);
        do {
            // Lets the window handle its events, its repaint among them. Without this the loop
            // would look at the same picture until the time ran out.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            const QImage image = window.screen()->grabWindow(window.winId()).toImage();
            // The screen's picture is in device pixels, so the sample point (10, 100) is scaled to
            // match.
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

TEST(WindowFirstSize, FitsNinetyPercentOfTheScreensHeightCentred)
{
    const QSizeF design(720, 1640);
    // Heights are nine tenths of the free height: 740 gives 666 and 1080 gives 972. For the last
    // screen that would be 1944, so the design height of 1640 holds instead. Two of the areas do
    // not start at (0, 0), which shows that the window is placed within the area and not from the
    // origin.
    const struct {
        const char* screen;
        QRect available;
        int height;
    } screens[] = {
        {"small laptop, panel on top", QRect(0, 28, 1366, 740), 666},
        {"full HD", QRect(0, 0, 1920, 1080), 972},
        {"QHD, panel below", QRect(0, 0, 2560, 1400), 1260},
        {"QHD beside a full HD screen", QRect(1920, 0, 2560, 1440), 1296},
        {"4K: never above the design size", QRect(0, 0, 3840, 2160), 1640},
    };
    for (const auto& s : screens) {
        const QRect first = StageWindow::firstGeometry(design, s.available);
        EXPECT_EQ(first.height(), s.height) << s.screen;
        // The width follows from the design's shape, 666 * 720 / 1640 = 292.4 for the first
        // screen, and may be a pixel off through rounding.
        EXPECT_NEAR(first.width(), s.height * design.width() / design.height(), 1) << s.screen;
        EXPECT_TRUE(s.available.contains(first)) << s.screen;
        EXPECT_LE(std::abs(first.center().x() - s.available.center().x()), 1) << s.screen;
        EXPECT_LE(std::abs(first.center().y() - s.available.center().y()), 1) << s.screen;
    }
    // A screen narrower than the design area's shape: the width is what limits.
    const QRect narrow = StageWindow::firstGeometry(design, QRect(0, 0, 400, 1000));
    // Nine tenths of 400 is 360. Going by the height, 900, would make the window 395 wide.
    EXPECT_EQ(narrow.width(), 360);
    EXPECT_NEAR(narrow.height(), 360 * design.height() / design.width(), 1);
}

TEST(WindowFirstSize, TheWindowOpensAtItsFirstGeometry)
{
    Stage stage(QSizeF(720, 1640));
    StageWindow window(stage);
    // Read from the machine the test runs on, so the expected value is worked out and not written
    // down. The window is never shown: its geometry has to be right once it is built.
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(window.geometry(), StageWindow::firstGeometry(stage.designSize(), available));
}

TEST(WindowFullScreen, F11TogglesFullScreenAndReachesNoNode)
{
    Stage stage(QSizeF(200, 400));
    StageWindow window(stage);
    window.show();
    std::vector<int> keys;
    QObject::connect(&stage, &Node::keyPressed, [&](const KeyEvent& e) { keys.push_back(e.key); });
    const auto pressF11 = [&window] {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F11, Qt::NoModifier);
        // Delivers the event before it returns, so the window's state can be checked on the next
        // line and the event can live on the stack.
        QCoreApplication::sendEvent(&window, &press);
    };
    pressF11();
    EXPECT_TRUE(window.windowStates().testFlag(Qt::WindowFullScreen));
    pressF11();
    EXPECT_FALSE(window.windowStates().testFlag(Qt::WindowFullScreen));
    // The last argument marks the press as a repeat from a key held down. Full screen is off at
    // this point, so a repeat that toggled would turn it on.
    QKeyEvent held(QEvent::KeyPress, Qt::Key_F11, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(&window, &held);
    EXPECT_FALSE(window.windowStates().testFlag(Qt::WindowFullScreen)) << "a held key toggles once";
    // None of the three presses came through to the stage, where a key would arrive with no node
    // focused.
    EXPECT_TRUE(keys.empty());
}
