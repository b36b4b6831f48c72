/*
 * Exercises push buttons, buttons with several looks and SVG icons, either through the pointer
 * calls a finger would cause or by painting one node alone on white and reading its pixels. The
 * two button fixtures put a single button on the stage and count handler runs in taps, so a test
 * taps a point and compares the count. The icon tests need no stage: they load a picture, ask
 * whether it is valid and probe it.
 */
#include "ControlsFixture.h"
#include "stage/controls/LookButton.h"
#include "stage/controls/PushButton.h"
#include "stage/controls/SvgIcon.h"
#include "stage/controls/Theme.h"

#include <QColor>

namespace controlstest {
namespace {

using stage::PushButton;

class PushButtonTest : public ControlsTest {
public:
    PushButtonTest()
        : button(stage.make<PushButton>(QStringLiteral("Save"), QSizeF(160, 64)))
    {
        button->setPos(100, 200);
        button->onTap().connect([this] { ++taps; });
    }
    // Mapped through the button's own coordinates, so the point follows setPos: local (80, 30) is
    // stage (180, 230) here.
    QPointF centre() const { return at(*button, {80, 30}); }

    PushButton* button;
    int taps = 0;
};

TEST_F(PushButtonTest, TapRunsTheHandlerOnce)
{
    tap(centre());
    EXPECT_EQ(taps, 1);
}

TEST_F(PushButtonTest, ConnectingTwiceActsOnce)
{
    // The fixture has already connected a handler. The second connect replaces it; if both ran,
    // one tap would count 2.
    button->onTap().connect([this] { ++taps; });
    tap(centre());
    EXPECT_EQ(taps, 1);
}

TEST_F(PushButtonTest, ADisconnectedButtonDoesNothing)
{
    button->onTap().disconnect();
    EXPECT_FALSE(button->onTap().connected());
    tap(centre());
    EXPECT_EQ(taps, 0);
}

TEST_F(PushButtonTest, ADisabledButtonIgnoresTapsUntilEnabledAgain)
{
    button->setEnabled(false);
    tap(centre());
    EXPECT_EQ(taps, 0);
    button->setEnabled(true);
    tap(centre());
    EXPECT_EQ(taps, 1);
}

TEST_F(PushButtonTest, APressThatEndsElsewhereIsNoTap)
{
    stage.pointerDown(centre());
    stage.pointerMove({600, 900});
    stage.pointerUp({600, 900});
    EXPECT_EQ(taps, 0);
    EXPECT_FALSE(button->isPressed());
}

TEST_F(PushButtonTest, TheButtonLooksPressedOnlyWhileHeld)
{
    stage.pointerDown(centre());
    EXPECT_TRUE(button->isPressed());
    stage.pointerUp(centre());
    EXPECT_FALSE(button->isPressed());
}

TEST_F(PushButtonTest, ASmallButtonStillTakesAFingerAcrossTheSmallestTarget)
{
    button->setLabel({});
    button->setSize({40, 40});
    // The face is 40 wide and centred in a 64-unit target: 12 units to spare on each side.
    tap(at(*button, {-11, 20}));
    // The target reaches from -12 to 52, so 51 lies 11 units beyond the right edge of the face and
    // still counts.
    tap(at(*button, {51, 20}));
    EXPECT_EQ(taps, 2);
    tap(at(*button, {-13, 20}));
    EXPECT_EQ(taps, 2);
}

TEST_F(PushButtonTest, ADisabledButtonShowsAtHalfOpacity)
{
    // A point of the plate, below the shine and clear of the label.
    const QPoint plate(10, 50);
    const QColor enabled = renderAlone(*button, {160, 64}).pixelColor(plate);
    button->setEnabled(false);
    const QColor disabled = renderAlone(*button, {160, 64}).pixelColor(plate);
    EXPECT_EQ(enabled, QColor::fromRgb(stage::theme::PLATE));
    // renderAlone paints on white, so half opacity gives the mean of the colour and 255: a channel
    // of 100 would come out near 177. The tolerance of 2 absorbs rounding.
    EXPECT_NEAR(disabled.red(), (enabled.red() + 255) / 2, 2);
    EXPECT_NEAR(disabled.green(), (enabled.green() + 255) / 2, 2);
    EXPECT_NEAR(disabled.blue(), (enabled.blue() + 255) / 2, 2);
}

TEST_F(PushButtonTest, TheHandlerMayRemoveTheButton)
{
    // Replaces the counting handler. Removing the button is the last thing the handler does, and
    // the test afterwards reads only taps and the stage, not the button pointer.
    button->onTap().connect([this] {
        ++taps;
        stage.removeChild(button);
    });
    tap(centre());
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(stage.numChildren(), 0);
}

// The square spans 2 to 8 of a view box 10 units wide, which leaves a bare margin of 2 units on
// each side.
const QByteArray SQUARE_SVG = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">
<rect x="2" y="2" width="6" height="6" fill="#ff0000"/></svg>)";

TEST(SvgIconTest, StaysSharpWhenScaledUp)
{
    auto icon = stage::SvgIcon::fromData(SQUARE_SVG, {10, 10});
    ASSERT_TRUE(icon->valid());
    // At 16 pixels per unit the square's edge falls at pixel 32: a scaled-up picture would
    // smear it over many pixels, vectors keep it within one.
    const QImage image = renderAlone(*icon, {160, 160}, 16);
    EXPECT_EQ(image.pixelColor(32, 80), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(31, 80), QColor(Qt::white));
    // The right edge is at 8 * 16 = 128, so 127 is the last red pixel and 128 the first white one.
    // Row 80 runs through the middle of the square.
    EXPECT_EQ(image.pixelColor(127, 80), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(128, 80), QColor(Qt::white));
}

TEST(SvgIconTest, AnUnreadablePictureDrawsNothingAndIsNotHit)
{
    for (const QByteArray& data : {QByteArray("not svg"), QByteArray()}) {
        auto icon = stage::SvgIcon::fromData(data, {10, 10});
        EXPECT_FALSE(icon->valid());
        EXPECT_TRUE(icon->bounds().isEmpty());
    }
    auto missing = stage::SvgIcon::fromFile(QStringLiteral("/no/such/icon.svg"), {10, 10});
    EXPECT_FALSE(missing->valid());
}

class LookButtonTest : public ControlsTest {
public:
    LookButtonTest()
        : button(stage.make<stage::LookButton>())
    {
        for (const char* label : {"Open", "Close"}) {
            auto face = std::make_unique<stage::ButtonFace>();
            face->setLabel(QString::fromLatin1(label));
            button->addLook(std::move(face));
        }
        button->onTap().connect([this] { ++taps; });
    }
    stage::LookButton* button;
    int taps = 0;
};

TEST_F(LookButtonTest, LooksAreNumberedFromOneAndTheFirstIsShown)
{
    EXPECT_EQ(button->lookCount(), 2);
    EXPECT_EQ(button->look(), 1);
    EXPECT_TRUE(button->lookNode(1)->visible());
    EXPECT_FALSE(button->lookNode(2)->visible());
}

TEST_F(LookButtonTest, SetLookShowsOnlyThatLookAndIgnoresNumbersWithoutOne)
{
    button->setLook(2);
    EXPECT_EQ(button->look(), 2);
    EXPECT_FALSE(button->lookNode(1)->visible());
    EXPECT_TRUE(button->lookNode(2)->visible());
    // These are the numbers just below and just above the valid 1 and 2, and a negative one.
    // Starting from look 2 means that a fall back to the first look would be noticed.
    for (int number : {0, 3, -1}) {
        button->setLook(number);
        EXPECT_EQ(button->look(), 2) << number;
    }
}

TEST_F(LookButtonTest, EveryLookTakesTheTap)
{
    // The button was never moved, so stage and button coordinates agree. The one handler on the
    // button serves both looks.
    tap({80, 30});
    button->setLook(2);
    tap({80, 30});
    EXPECT_EQ(taps, 2);
}

} // namespace
} // namespace controlstest
