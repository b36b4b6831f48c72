// The app's window helpers: the list of named elements that scripts tap by, which first says
// where the design area stands in the window in either layout, and the window's size in text,
// from --size and from the last run's store.
#include "NamedRects.h"
#include "WindowSize.h"
#include "stage/display/DesignArea.h"
#include "stage/window/StageWindow.h"

#include <QCoreApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A stage with one named, tappable box at (100, 200), 80 x 60 units.
class NamedRectsList : public ::testing::Test {
protected:
    // The drawn rectangle gives the node its 80 x 60 box, which the list reports and a tap can
    // hit. Each pressed signal adds to presses, so a test compares the count before and after a
    // tap.
    NamedRectsList()
    {
        target = stage.make<stage::Node>();
        target->setObjectName(QStringLiteral("target"));
        target->graphics().beginFill(0xFF0000);
        target->graphics().drawRect(0, 0, 80, 60);
        target->graphics().endFill();
        target->setPos(100, 200);
        QObject::connect(target, &stage::Node::pressed, [this] { ++presses; });
    }

    QStringList fields(int line) const
    {
        return app::describeNamedRects(window)
            .split(QLatin1Char('\n'))
            .at(line)
            .split(QLatin1Char('\t'));
    }

    // Declared before the window, which is built on it, so the stage is constructed first and
    // destroyed last.
    stage::Stage stage {stage::PORTRAIT_DESIGN_SIZE};
    stage::StageWindow window {stage};
    stage::Node* target = nullptr;
    int presses = 0;
};

} // namespace

TEST_F(NamedRectsList, FirstSaysWhereTheDesignAreaStandsAndHowLargeItIs)
{
    // The rectangle is in window pixels and is centred when it does not fill the window: 1000 -
    // 720 leaves 280, so 140 on each side. In the widest case the area stops at 2000 x 1000, with
    // (2460 - 2000) / 2 = 230 beside it, and 2000 / 1640 equals 1000 / 820, so one scale serves
    // both directions.
    const struct {
        QSize window;
        QString rect;
        QString units;
    } cases[] = {
        {{1920, 1080}, "0.0 0.0 1920.0 1080.0", "1640.0 922.5"},
        {{1000, 1640}, "140.0 0.0 720.0 1640.0", "720.0 1640.0"},
        {{2460, 1000}, "230.0 0.0 2000.0 1000.0", "1640.0 820.0"},
    };
    for (const auto& c : cases) {
        window.resize(c.window);
        EXPECT_EQ(fields(0), QStringList({"window", c.rect, c.units})) << c.window.width();
        // The elements follow in stage units, whatever the window.
        EXPECT_EQ(fields(2), QStringList({"target", "100.0 200.0 80.0 60.0", ""}));
    }
}

TEST_F(NamedRectsList, ATapPlacedByTheListReachesTheElementInEitherLayout)
{
    for (const QSize size : {QSize(1920, 1080), QSize(600, 1000), QSize(1280, 720)}) {
        window.resize(size);
        // What a script does: the element's centre in units, turned into window pixels by the
        // window line alone.
        const QStringList area = fields(0).at(1).split(QLatin1Char(' '));
        const QStringList units = fields(0).at(2).split(QLatin1Char(' '));
        const qreal scale = area.at(2).toDouble() / units.at(0).toDouble();
        // The centre of the target is 100 + 80 / 2 = 140 by 200 + 60 / 2 = 230 units. At 1920 x
        // 1080 the scale is 1920 / 1640, about 1.17, which puts the tap near (164, 269).
        const QPointF at(area.at(0).toDouble() + 140 * scale, area.at(1).toDouble() + 230 * scale);
        const int before = presses;
        QMouseEvent press(
            QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // sendEvent delivers before it returns, so the events can live on the stack and presses is
        // up to date for the check below.
        QCoreApplication::sendEvent(&window, &press);
        // The buttons argument is the state after the event, hence NoButton here and LeftButton
        // for the press.
        QMouseEvent release(
            QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &release);
        EXPECT_EQ(presses, before + 1) << size.width() << "x" << size.height();
    }
}

// Zero, negative, fractional and overly large sides are refused along with malformed text, and a
// refusal is nullopt rather than an empty QSize.
TEST(WindowSizeText, ReadsTwoWholeNumbersAndNothingElse)
{
    const struct {
        const char* text;
        std::optional<QSize> size;
    } cases[] = {
        {"1920x1080", QSize(1920, 1080)},
        {"450x800", QSize(450, 800)},
        {"", std::nullopt},
        {"1920", std::nullopt},
        {"1920x", std::nullopt},
        {"0x800", std::nullopt},
        {"-450x800", std::nullopt},
        {"450x800x2", std::nullopt},
        {"wide", std::nullopt},
        {"1.5x2", std::nullopt},
        {"9999999x800", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(app::parseWindowSize(QString::fromLatin1(c.text)), c.size) << c.text;
}

TEST(WindowSizeMemory, TheSizeOfOneRunIsTheFirstOfTheNext)
{
    // A fresh folder for the test, removed with this object, so no size from an earlier run can be
    // read back.
    const QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    EXPECT_EQ(app::rememberedWindowSize(home.path()), std::nullopt) << "a first start";

    stage::Stage stage(stage::PORTRAIT_DESIGN_SIZE);
    stage::StageWindow window(stage);
    window.resize(1500, 900);
    app::rememberWindowSize(window, home.path());
    EXPECT_EQ(app::rememberedWindowSize(home.path()), QSize(1500, 900));

    window.show();
    // The state has to change before the resize, so that 800 x 600 belongs to the full screen.
    // Remembering it must leave the stored 1500 x 900 alone.
    window.setWindowStates(Qt::WindowFullScreen);
    window.resize(800, 600);
    app::rememberWindowSize(window, home.path());
    EXPECT_EQ(app::rememberedWindowSize(home.path()), QSize(1500, 900))
        << "the full screen's size is not the window's own";
}

TEST(WindowSizeMemory, ADamagedValueIsIgnored)
{
    const QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    for (const char* damaged : {"size=wide\n", "size=0x0\n", "size=99999999x5\n", "\x01\xFF[=\n"}) {
        // Must be the same file name that rememberedWindowSize reads; otherwise nullopt would only
        // mean that no file was found.
        QFile file(home.filePath(QStringLiteral("window.ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(damaged);
        // Closing flushes the bytes to disk before the next line reads them, and Truncate clears
        // the previous case.
        file.close();
        EXPECT_EQ(app::rememberedWindowSize(home.path()), std::nullopt) << damaged;
    }
}
