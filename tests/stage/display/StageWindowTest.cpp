/*
 * Sends Qt input events straight to a window and checks what the stage's nodes hear from it, in
 * stage units. The fixture's window size fixes the mapping: a window point loses the bar's offset,
 * then is divided by the scale. One full-size node under the pointer receives the presses, pinches
 * and wheel turns, while keys are heard on the stage itself. Events are delivered synchronously,
 * so each check can follow its event without running an event loop. The first test covers the
 * mapping and the painted bars instead.
 */
#include "stage/window/StageWindow.h"

#include "DisplayTestSupport.h"
#include "stage/display/DesignArea.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPointingDevice>
#include <gtest/gtest.h>

using namespace stage;
using displaytest::box;

namespace {

// A square window as high as the portrait design area: one window pixel per stage unit and bars
// of 460 left and right.
class StageWindowInput : public ::testing::Test {
protected:
    StageWindowInput()
    {
        window.resize(1640, 1640);
        target = stage.addChild(box(0, 0, 720, 1640));
        QObject::connect(target, &Node::pressed,
            [this](const PointerEvent& e) { pressedAt.push_back(e.stagePos); });
    }

    void send(QEvent&& event) { QCoreApplication::sendEvent(&window, &event); }

    // Declared before the window, which is built on it and so must be destroyed first.
    Stage stage {PORTRAIT_DESIGN_SIZE};
    StageWindow window {stage};
    Node* target = nullptr;
    std::vector<QPointF> pressedAt;
};

} // namespace

TEST_F(StageWindowInput, ShowsTheDesignAreaWholeAndCentredBetweenBars)
{
    EXPECT_EQ(window.toStage({510, 50}), QPointF(50, 50));
    // Scale is 360 / 720 = 0.5, so the area is 820 pixels high and (1640 - 820) / 2 = 410 remain
    // at each end. Window y 820 is then (820 - 410) / 0.5 = 820 in the stage.
    window.resize(360, 1640); // now half scale, bars of 410 above and below
    EXPECT_EQ(window.toStage({180, 820}), QPointF(360, 820));
    EXPECT_EQ(window.stageToWindow().map(QPointF(0, 0)), QPointF(0, 410));

    window.resize(1640, 1640);
    Stage::setBackdrop(*target, {{0, 0x000000}});
    stage.setBackground(0xFFFFFF);
    // Alpha 0 lets the white background show through the node, yet the node still counts as shown,
    // so its black backdrop keeps colouring the bars.
    target->setAlpha(0);
    const QImage shot = window.grabContent().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(shot.size(), QSize(1640, 1640) * window.devicePixelRatio());
    const qreal ratio = window.devicePixelRatio();
    // The grab is in device pixels, so window coordinates are scaled by the ratio before a pixel
    // is read.
    const auto at = [&](int x, int y) { return shot.pixel(qRound(x * ratio), qRound(y * ratio)); };
    EXPECT_EQ(at(50, 800), 0xFF000000u);
    EXPECT_EQ(at(820, 800), 0xFFFFFFFFu);
    EXPECT_EQ(at(1600, 800), 0xFF000000u);
}

TEST_F(StageWindowInput, MapsMouseEventsIntoStageUnits)
{
    send(QMouseEvent(QEvent::MouseButtonPress, QPointF(510, 50), QPointF(510, 50), Qt::LeftButton,
        Qt::LeftButton, Qt::ShiftModifier));
    ASSERT_EQ(pressedAt.size(), 1u);
    EXPECT_EQ(pressedAt[0], QPointF(50, 50));
    EXPECT_TRUE(stage.shiftDown());
    send(QMouseEvent(QEvent::MouseButtonRelease, QPointF(510, 50), QPointF(510, 50), Qt::LeftButton,
        Qt::NoButton, Qt::NoModifier));
    EXPECT_FALSE(stage.pointerIsDown());
    // Other buttons do not press.
    send(QMouseEvent(QEvent::MouseButtonPress, QPointF(510, 50), QPointF(510, 50), Qt::RightButton,
        Qt::RightButton, Qt::NoModifier));
    // Still the one press from the left button.
    EXPECT_EQ(pressedAt.size(), 1u);
}

TEST_F(StageWindowInput, MapsTouchPointsToPointerIds)
{
    QPointingDevice screen("test touch screen", 1, QInputDevice::DeviceType::TouchScreen,
        QPointingDevice::PointerType::Finger, QInputDevice::Capability::Position, 10, 0);
    std::vector<PinchEvent> pinches;
    QObject::connect(target, &Node::pinched, [&](const PinchEvent& e) { pinches.push_back(e); });

    const auto point = [](int id, QEventPoint::State state, QPointF at) {
        return QEventPoint(id, state, at, at);
    };
    send(QTouchEvent(QEvent::TouchBegin, &screen, Qt::NoModifier,
        {point(7, QEventPoint::State::Pressed, {510, 100})}));
    // The resting finger is listed again as stationary, since a touch event carries every point
    // still on the screen.
    send(QTouchEvent(QEvent::TouchUpdate, &screen, Qt::NoModifier,
        {point(7, QEventPoint::State::Stationary, {510, 100}),
            point(9, QEventPoint::State::Pressed, {610, 100})}));
    send(QTouchEvent(QEvent::TouchUpdate, &screen, Qt::NoModifier,
        {point(7, QEventPoint::State::Stationary, {510, 100}),
            point(9, QEventPoint::State::Updated, {710, 100})}));
    ASSERT_EQ(pressedAt.size(), 1u); // only the first finger presses
    EXPECT_EQ(pressedAt[0], QPointF(50, 100));
    ASSERT_EQ(pinches.size(), 2u);
    // The fingers stand at stage x 50 and 150 when the second lands, so the pinch is centred on
    // 100.
    EXPECT_EQ(pinches[0].stagePos, QPointF(100, 100));
    // The second finger moves from 100 to 200 units away from the first: a factor of 2.
    EXPECT_DOUBLE_EQ(pinches[1].scaleX, 2);
    send(QTouchEvent(QEvent::TouchEnd, &screen, Qt::NoModifier,
        {point(7, QEventPoint::State::Released, {510, 100}),
            point(9, QEventPoint::State::Released, {710, 100})}));
    EXPECT_FALSE(stage.pointerIsDown());
}

TEST_F(StageWindowInput, HandsOnWheelTrackpadZoomAndKeys)
{
    std::vector<int> deltas;
    QObject::connect(target, &Node::wheel, [&](const WheelEvent& e) { deltas.push_back(e.delta); });
    const auto wheel = [&](int angle) {
        send(QWheelEvent(QPointF(510, 50), QPointF(510, 50), QPoint(), QPoint(0, angle),
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false));
    };
    // With 120 to a notch of three lines, a line takes 40, so the two turns of 20 below add up to
    // one line and are heard once.
    wheel(120); // one notch: three lines, as wheels have always counted
    wheel(-240);
    wheel(20); // a sixth of a notch waits for more
    wheel(20);
    EXPECT_EQ(deltas, std::vector<int>({3, -6, 1}));

    std::vector<qreal> scales;
    QObject::connect(
        target, &Node::pinched, [&](const PinchEvent& e) { scales.push_back(e.scaleX); });
    QPointingDevice pad("test pad", 2, QInputDevice::DeviceType::TouchPad,
        QPointingDevice::PointerType::Finger, QInputDevice::Capability::Position, 5, 0);
    for (const auto& [type, value] : {std::pair {Qt::BeginNativeGesture, 0.0},
             std::pair {Qt::ZoomNativeGesture, 0.25}, std::pair {Qt::EndNativeGesture, 0.0}})
        send(QNativeGestureEvent(
            type, &pad, 2, QPointF(510, 50), QPointF(510, 50), QPointF(510, 50), value, QPointF()));
    // A zoom value is an increment, so 0.25 becomes the factor 1.25. The end reports 1 rather than
    // 1.25 again, as each factor is a step and not the running total.
    EXPECT_EQ(scales, std::vector<qreal>({1, 1.25, 1}));

    std::vector<int> keys;
    QObject::connect(&stage, &Node::keyPressed, [&](const KeyEvent& e) { keys.push_back(e.key); });
    send(QKeyEvent(QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier, "z"));
    EXPECT_EQ(keys, std::vector<int>({Qt::Key_Z}));
}
