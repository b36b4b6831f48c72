// The desktop window's size and shape: the design area it gives the stage on every resize and
// before any paint, the smallest size it lets itself be made, where it first opens, F11 for
// full screen, and the end of its native window behind the app's back.
#include "stage/display/DesignArea.h"
#include "stage/window/StageWindow.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <gtest/gtest.h>

#if __has_include(<xcb/xproto.h>)
#include <xcb/xproto.h>
#define HUELOO_TEST_XCB 1
#endif

using namespace stage;

namespace {

// The pixels that a square of `units` stage units covers in the window.
qreal pixelsOf(const StageWindow& window, qreal units)
{
    return window.stageToWindow().mapRect(QRectF(0, 0, units, units)).width();
}

// A window that notes, at each paint, the design area its size needs and the one the stage has.
class PaintNotingWindow : public StageWindow {
public:
    using StageWindow::StageWindow;
    std::vector<std::pair<QSizeF, QSizeF>> painted;

protected:
    // Notes the layout a frame was drawn in, and the one the window's size asks for.
    void paintEvent(QPaintEvent* event) override
    {
        StageWindow::paintEvent(event);
        painted.emplace_back(designSizeFor(size()), stage().designSize());
    }
};

} // namespace

TEST(WindowShape, EveryResizeGivesTheStageTheAreaOfTheWindowsShape)
{
    Stage stage(PORTRAIT_DESIGN_SIZE);
    StageWindow window(stage);
    std::vector<QSizeF> heard;
    QObject::connect(
        &stage, &Stage::designSizeChanged, [&](QSizeF size) { heard.push_back(size); });
    const struct {
        QSize window;
        QSizeF design;
    } steps[] = {
        {{1640, 1640}, PORTRAIT_DESIGN_SIZE}, // a square window is not wide
        {{1920, 1080}, {1640, 922.5}},
        {{1280, 720}, {1640, 922.5}},
        {{2400, 900}, {1640, 820}}, // wider than 2:1: the lowest area, bars beside
        {{1000, 900}, {1640, 1230}}, // squarer than 4:3: the highest, bars above and below
        {{600, 1000}, PORTRAIT_DESIGN_SIZE},
    };
    QSizeF before = stage.designSize();
    for (const auto& step : steps) {
        heard.clear();
        window.resize(step.window);
        EXPECT_EQ(stage.designSize(), step.design)
            << step.window.width() << "x" << step.window.height();
        // Heard once, with the final area: never an area of a half-made size on the way.
        const std::vector<QSizeF> expected
            = step.design == before ? std::vector<QSizeF>() : std::vector<QSizeF>({step.design});
        EXPECT_EQ(heard, expected) << step.window.width() << "x" << step.window.height();
        before = step.design;
    }
}

TEST(WindowShape, NoFrameIsPaintedInAnotherLayoutThanTheWindowsShape)
{
    Stage stage(PORTRAIT_DESIGN_SIZE);
    PaintNotingWindow window(stage);
    window.resize(600, 1000);
    window.show();
    // Runs events until a paint has come in the window's present shape, or a generous wait.
    const auto paintedNow = [&window] {
        QDeadlineTimer patience(5000);
        while (!patience.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            if (!window.painted.empty()
                && window.painted.back().first == designSizeFor(window.size()))
                return true;
        }
        return false;
    };
    EXPECT_TRUE(paintedNow());
    for (const QSize size : {QSize(1920, 1080), QSize(700, 1200), QSize(1000, 900)}) {
        window.resize(size);
        EXPECT_TRUE(paintedNow()) << size.width() << "x" << size.height();
    }
    window.toggleFullScreen();
    EXPECT_TRUE(paintedNow()) << "full screen";
    EXPECT_EQ(stage.designSize(), designSizeFor(window.size())) << "full screen";
    window.toggleFullScreen();
    EXPECT_TRUE(paintedNow()) << "back from full screen";
    for (const auto& [needed, had] : window.painted)
        EXPECT_EQ(had, needed) << "a frame in the wrong layout";
}

TEST(WindowShape, TheSmallestWindowKeepsEveryControlAtLeast32Pixels)
{
    // Half scale: a 64-unit target, the smallest, shows at 32 pixels.
    EXPECT_EQ(StageWindow::minimumSizeFor(PORTRAIT_DESIGN_SIZE), QSize(360, 820));
    for (const QSizeF wide : {QSizeF(1640, 820), QSizeF(1640, 922.5), QSizeF(1640, 1230)})
        EXPECT_EQ(StageWindow::minimumSizeFor(wide), QSize(820, 410)) << wide.height();

    Stage stage(PORTRAIT_DESIGN_SIZE);
    StageWindow window(stage);
    for (int width = 300; width <= 2600; width += 37) {
        for (int height = 300; height <= 2000; height += 41) {
            window.resize(width, height);
            EXPECT_EQ(window.minimumSize(), StageWindow::minimumSizeFor(stage.designSize()));
            const QSize allowed = window.size().expandedTo(window.minimumSize());
            window.resize(allowed);
            // The floor may not change as the window grows to it (it would have to grow again).
            ASSERT_EQ(window.minimumSize(), StageWindow::minimumSizeFor(stage.designSize()));
            EXPECT_GE(pixelsOf(window, 64), 32 - 1e-9) << width << "x" << height;
        }
    }
    // The floor asks no more than it needs, and a laptop's 1280 x 720 stays allowed.
    for (const QSize smallest : {QSize(360, 820), QSize(820, 410)}) {
        window.resize(smallest);
        EXPECT_EQ(window.minimumSize(), smallest);
        EXPECT_DOUBLE_EQ(pixelsOf(window, 64), 32);
    }
    window.resize(1280, 720);
    EXPECT_TRUE(window.minimumSize().boundedTo(QSize(1280, 720)) == window.minimumSize());
}

TEST(WindowFirstSize, OnAWideScreenNineTenthsOfItEachWayCentred)
{
    const struct {
        const char* screen;
        QRect available;
        QSize size;
    } screens[] = {
        {"small laptop, panel on top", QRect(0, 28, 1366, 740), {1229, 666}},
        {"full HD", QRect(0, 0, 1920, 1080), {1728, 972}},
        {"QHD beside a full HD screen", QRect(1920, 0, 2560, 1440), {2304, 1296}},
        {"4K", QRect(0, 0, 3840, 2160), {3456, 1944}},
        {"ultra-wide", QRect(0, 0, 3440, 1440), {3096, 1296}},
    };
    for (const auto& s : screens) {
        const QRect first = StageWindow::firstGeometry(s.available);
        EXPECT_EQ(first.size(), s.size) << s.screen;
        EXPECT_TRUE(isLandscape(designSizeFor(first.size()))) << s.screen;
        EXPECT_TRUE(s.available.contains(first)) << s.screen;
        EXPECT_LE(std::abs(first.center().x() - s.available.center().x()), 1) << s.screen;
        EXPECT_LE(std::abs(first.center().y() - s.available.center().y()), 1) << s.screen;
    }
}

TEST(WindowFirstSize, OnAnUprightScreenThePortraitAreasShape)
{
    const QSizeF design = PORTRAIT_DESIGN_SIZE;
    const struct {
        const char* screen;
        QRect available;
        int height;
    } screens[] = {
        {"turned full HD monitor", QRect(0, 0, 1080, 1850), 1640}, // never above the design size
        {"turned laptop", QRect(0, 0, 768, 1300), 1170},
        {"square", QRect(0, 0, 1200, 1200), 1080},
    };
    for (const auto& s : screens) {
        const QRect first = StageWindow::firstGeometry(s.available);
        EXPECT_EQ(first.height(), s.height) << s.screen;
        EXPECT_NEAR(first.width(), s.height * design.width() / design.height(), 1) << s.screen;
        EXPECT_FALSE(isLandscape(designSizeFor(first.size()))) << s.screen;
        EXPECT_TRUE(s.available.contains(first)) << s.screen;
        EXPECT_LE(std::abs(first.center().x() - s.available.center().x()), 1) << s.screen;
    }
    // A screen narrower than the design area's shape: the width is what limits.
    const QRect narrow = StageWindow::firstGeometry(QRect(0, 0, 500, 1200));
    EXPECT_EQ(narrow.width(), 450);
    EXPECT_NEAR(narrow.height(), 450 * design.height() / design.width(), 1);
    // A screen too small for the smallest window: as large as the screen allows.
    EXPECT_EQ(StageWindow::firstGeometry(QRect(0, 0, 480, 800)).size(), QSize(360, 800));
}

TEST(WindowFirstSize, TheRememberedSizeWhenItIsOne)
{
    const QRect fullHd(0, 0, 1920, 1080);
    const struct {
        const char* what;
        QSize remembered;
        QSize size;
    } cases[] = {
        {"a wide size", {1500, 900}, {1500, 900}},
        {"a portrait size on a wide screen", {600, 1000}, {600, 1000}},
        {"larger than the screen: as large as it", {2500, 1400}, {1920, 1080}},
        {"below the smallest upright window", {100, 300}, {360, 820}},
        {"below the smallest wide window", {700, 300}, {820, 410}},
        {"none", {}, {1728, 972}},
        {"empty", {0, 700}, {1728, 972}},
        {"negative", {-800, -600}, {1728, 972}},
    };
    for (const auto& c : cases) {
        const QRect first = StageWindow::firstGeometry(fullHd, c.remembered);
        EXPECT_EQ(first.size(), c.size) << c.what;
        EXPECT_TRUE(fullHd.contains(first)) << c.what;
        EXPECT_LE(std::abs(first.center().x() - fullHd.center().x()), 1) << c.what;
    }
}

TEST(WindowFirstSize, TheWindowOpensAtItsFirstGeometryInItsShapesArea)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    for (const QSize remembered : {QSize(), QSize(400, 590), QSize(700, 500)}) {
        Stage stage(PORTRAIT_DESIGN_SIZE);
        StageWindow window(stage, remembered);
        EXPECT_EQ(window.geometry(), StageWindow::firstGeometry(available, remembered))
            << remembered.width();
        EXPECT_EQ(stage.designSize(), designSizeFor(window.size())) << remembered.width();
    }
}

TEST(WindowFullScreen, F11TogglesFullScreenAndReachesNoNode)
{
    Stage stage(PORTRAIT_DESIGN_SIZE);
    StageWindow window(stage);
    window.show();
    std::vector<int> keys;
    QObject::connect(&stage, &Node::keyPressed, [&](const KeyEvent& e) { keys.push_back(e.key); });
    const auto pressF11 = [&window] {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F11, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &press);
    };
    pressF11();
    EXPECT_TRUE(window.windowStates().testFlag(Qt::WindowFullScreen));
    pressF11();
    EXPECT_FALSE(window.windowStates().testFlag(Qt::WindowFullScreen));
    QKeyEvent held(QEvent::KeyPress, Qt::Key_F11, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(&window, &held);
    EXPECT_FALSE(window.windowStates().testFlag(Qt::WindowFullScreen)) << "a held key toggles once";
    EXPECT_TRUE(keys.empty());
}

#ifdef HUELOO_TEST_XCB
TEST(WindowNativeEnd, ADestroyedNativeWindowIsToldInALaterTurn)
{
    Stage stage(PORTRAIT_DESIGN_SIZE);
    StageWindow window(stage);
    window.create();
    int told = 0;
    QObject::connect(&window, &StageWindow::nativeWindowDestroyed, [&told] { ++told; });
    // What the display server sends, as Qt's X11 platform hands it to native event filters.
    const auto hear = [](std::uint8_t type, WId id) {
        xcb_destroy_notify_event_t event {};
        event.response_type = type;
        event.event = static_cast<xcb_window_t>(id);
        event.window = static_cast<xcb_window_t>(id);
        qintptr result = 0;
        QAbstractEventDispatcher::instance()->filterNativeEvent(
            QByteArrayLiteral("xcb_generic_event_t"), &event, &result);
    };
    const auto settle = [] {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    };
    hear(XCB_DESTROY_NOTIFY, window.winId() + 1);
    hear(XCB_UNMAP_NOTIFY, window.winId());
    settle();
    EXPECT_EQ(told, 0) << "another window's end, or a window only hidden";

    hear(XCB_DESTROY_NOTIFY | 0x80, window.winId()); // sent by another client: as final
    EXPECT_EQ(told, 0) << "told at once, in the middle of the platform's own handling";
    settle();
    EXPECT_EQ(told, 1);
    hear(XCB_DESTROY_NOTIFY, window.winId());
    settle();
    EXPECT_EQ(told, 1) << "told once";
}
#endif
