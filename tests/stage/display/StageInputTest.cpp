/*
 * Drives a stage straight through its pointer, pinch, wheel and key calls and compares the signals
 * that nodes send with expected lists. Nodes put on through add() write what they hear into one
 * shared log as "kind:hearer:target", in the order of arrival, and heard() picks out one kind. The
 * log grows through a whole test, so tests with several rounds clear it in between. Time moves
 * only when a test advances the clock, which lets the tap and swipe cases sit exactly on a limit.
 */
#include "DisplayTestSupport.h"
#include "stage/time/ClockFixture.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace stage;
using displaytest::box;

namespace {

// A stage on a manual clock, with a log of what each named node heard.
class StageInput : public test::ManualClockTest {
protected:
    // The name has to be set before listen(), which copies it into the handlers. The parent takes
    // the node over, so callers get a plain pointer that is good only while the tree keeps the
    // node.
    Node* add(Node* parent, std::unique_ptr<Node> node, const QString& name)
    {
        node->setObjectName(name);
        Node* added = parent->addChild(std::move(node));
        listen(added);
        return added;
    }

    // The hearer's name is copied here, once, so a later rename does not show in the log. The
    // target's name is read when the event arrives, and "-" stands for an event without a target.
    void listen(Node* node)
    {
        const QString name = node->objectName();
        // Builds one handler per signal. The inner lambda keeps only the pointer to the kind's
        // text, which is fine for string literals, as they live as long as the program.
        const auto record = [this, name](const char* what) {
            return [this, name, what](const PointerEvent& e) {
                log << QString("%1:%2:%3")
                           .arg(what, name, e.target ? e.target->objectName() : QString("-"));
            };
        };
        QObject::connect(node, &Node::pressed, record("press"));
        QObject::connect(node, &Node::moved, record("move"));
        QObject::connect(node, &Node::released, record("release"));
        QObject::connect(node, &Node::clicked, record("click"));
        QObject::connect(node, &Node::doubleTapped, record("double"));
        QObject::connect(node, &Node::rolledOver, record("over"));
        QObject::connect(node, &Node::rolledOut, record("out"));
    }

    // Log entries of one kind, e.g. "press".
    QStringList heard(const QString& what) const
    {
        // The anchor and the colon tie the match to the kind alone, so a node's name can never
        // match. The word goes into the pattern unescaped and must hold no special characters.
        return log.filter(QRegularExpression("^" + what + ":"));
    }

    // Press and release happen at the same instant. The pause comes after the release, so it is
    // the gap before whatever the test does next.
    void tap(const QPointF& at, int pauseAfterMs = 0)
    {
        stage.pointerDown(at);
        stage.pointerUp(at);
        clock.advance(pauseAfterMs);
    }

    Stage stage {QSizeF(400, 400)};
    QStringList log;
};

} // namespace

TEST_F(StageInput, APressBubblesFromTheTargetUpToTheStage)
{
    // Named before listen(), or the log would carry the stage's old name.
    stage.setObjectName("stage");
    listen(&stage);
    Node* panel = add(&stage, std::make_unique<Node>(), "panel");
    add(panel, box(10, 10, 50, 50), "button");
    stage.pointerDown({20, 20});
    // One press, heard three times: the hearer changes on the way up while the target stays the
    // button.
    EXPECT_EQ(heard("press"),
        QStringList({"press:button:button", "press:panel:button", "press:stage:button"}));
    // Ends the first press, so that the next one finds its target afresh.
    stage.pointerUp({20, 20});
    log.clear();
    // On empty space the stage itself is the target.
    stage.pointerDown({300, 300});
    EXPECT_EQ(heard("press"), QStringList({"press:stage:stage"}));
}

TEST_F(StageInput, StopPropagationKeepsAnEventFromTheParents)
{
    Node* panel = add(&stage, std::make_unique<Node>(), "panel");
    Node* button = add(panel, box(10, 10, 50, 50), "button");
    // Connected after the logging handler from add(). Qt calls handlers in the order they were
    // connected, so the button's own entry is already written when the event is stopped.
    QObject::connect(button, &Node::pressed, [](const PointerEvent& e) { e.stopPropagation(); });
    stage.pointerDown({20, 20});
    EXPECT_EQ(heard("press"), QStringList({"press:button:button"}));
}

TEST_F(StageInput, TheExactShapeDecidesTheTargetNotTheBoundingBox)
{
    add(&stage, box(0, 0, 200, 200), "back");
    auto disc = std::make_unique<Node>();
    disc->graphics().beginFill(0);
    disc->graphics().drawCircle(100, 100, 50);
    // Added after the back, so it lies over it and wins wherever its shape is hit.
    add(&stage, std::move(disc), "disc");
    EXPECT_EQ(stage.pointerTargetAt({100, 100})->objectName(), "disc");
    // The point is 45 left of and 45 above the centre, about 64 away and so outside the radius of
    // 50, yet inside the bounding box that runs from 50 to 150.
    EXPECT_EQ(stage.pointerTargetAt({55, 55})->objectName(), "back"); // the disc's corner
}

// The button draws nothing itself, so the label's box is the only shape it can be hit by. With the
// label off, or the button's children off, that hit counts for the button. When the button is off
// too, the pointer goes on to the back.
TEST_F(StageInput, PointerSwitchesDecideWhichNodeTakesThePointer)
{
    struct Case {
        const char* name;
        bool buttonEnabled, buttonChildren, labelEnabled;
        const char* target;
    };
    // A button with a label over a background; the pointer is over the label.
    for (const Case& c : {
             Case {"all on: the label", true, true, true, "label"},
             Case {"label off: its button", true, true, false, "button"},
             Case {"button without children: the button", true, false, true, "button"},
             Case {"button off, label on: the label", false, true, true, "label"},
             Case {"button and label off: falls through to what lies under", false, true, false,
                 "back"},
             Case {"button off without children: falls through", false, false, true, "back"},
         }) {
        // A new stage for each case, so no switch carries over from the case before.
        Stage s({100, 100});
        // Fills the whole stage, so that a pointer falling through the button has a node to land
        // on.
        Node* back = s.addChild(box(0, 0, 100, 100));
        back->setObjectName("back");
        Node* button = s.make<Node>();
        button->setObjectName("button");
        Node* label = button->addChild(box(10, 10, 30, 30));
        label->setObjectName("label");
        button->setMouseEnabled(c.buttonEnabled);
        button->setMouseChildren(c.buttonChildren);
        label->setMouseEnabled(c.labelEnabled);
        EXPECT_EQ(s.pointerTargetAt({20, 20})->objectName(), c.target) << c.name;
    }
}

TEST_F(StageInput, AHeldPressFollowsThePointerOutsideThePressedNode)
{
    // Only the two boxes write to the log. The stage is not listened to, so moves that bubble up
    // to it leave no entry there.
    add(&stage, box(0, 0, 50, 50), "button");
    add(&stage, box(100, 0, 50, 50), "other");
    QStringList anywhere;
    // These two signals report the pointer wherever it is, even over empty space, and are
    // collected apart from the log to show that both ways work during one press.
    QObject::connect(&stage, &Stage::pointerMovedAnywhere, [&](const PointerEvent& e) {
        anywhere << QString("move %1,%2").arg(e.stagePos.x()).arg(e.stagePos.y());
    });
    QObject::connect(&stage, &Stage::pointerReleasedAnywhere,
        [&](const PointerEvent&) { anywhere << "release"; });

    stage.pointerDown({10, 10});
    EXPECT_TRUE(stage.pointerIsDown());
    stage.pointerMove({120, 10}); // over the other node
    stage.pointerMove({300, 300}); // over nothing
    stage.pointerUp({300, 300});
    EXPECT_FALSE(stage.pointerIsDown());
    // Both moves belong to the button that was pressed. The other box gets nothing, although the
    // first move is right over it.
    EXPECT_EQ(heard("move"), QStringList({"move:button:button", "move:button:button"}));
    EXPECT_EQ(heard("release"), QStringList({"release:button:button"}));
    EXPECT_TRUE(heard("click").isEmpty()); // released elsewhere: no click
    EXPECT_EQ(anywhere, QStringList({"move 120,10", "move 300,300", "release"}));

    // Without a press, moves go to the node under the pointer.
    log.clear();
    stage.pointerMove({120, 10});
    EXPECT_EQ(heard("move"), QStringList({"move:other:other"}));
}

TEST_F(StageInput, AClickIsAPressAndAReleaseOnTheSameNode)
{
    Node* button = add(&stage, std::make_unique<Node>(), "button");
    // Makes a hit on either box count as a hit on the button. Otherwise the press at x 5 and the
    // release at x 35 would land on two different nodes.
    button->setMouseChildren(false);
    button->addChild(box(0, 0, 20, 20));
    button->addChild(box(20, 0, 20, 20));
    stage.pointerDown({5, 5});
    stage.pointerUp({35, 5}); // still on the button, another part of it
    EXPECT_EQ(heard("click"), QStringList({"click:button:button"}));
}

// A move bubbles, but rolling over does not: when the pointer goes from the panel into the button,
// only the button hears "over", as the panel is already under the mouse. The "over" comes before
// the move that caused it.
TEST_F(StageInput, RollOverAndOutFollowTheNodesUnderTheMouse)
{
    Node* panel = add(&stage, box(0, 0, 100, 100), "panel");
    add(panel, box(10, 10, 20, 20), "button");
    stage.pointerMove({50, 50});
    stage.pointerMove({15, 15});
    // Still inside the button, so this adds a move for the button and one for the panel, but no
    // second "over".
    stage.pointerMove({16, 16});
    // Leaves both nodes in one step: the inner one hears "out" first, then its parent. Neither
    // hears a move, as the target is now the stage.
    stage.pointerMove({300, 300});
    EXPECT_EQ(log,
        QStringList({"over:panel:panel", "move:panel:panel", "over:button:button",
            "move:button:button", "move:panel:button", "move:button:button", "move:panel:button",
            "out:button:button", "out:panel:panel"}));
}

TEST_F(StageInput, TwoQuickTapsCloseTogetherMakeADoubleTap)
{
    add(&stage, box(0, 0, 200, 200), "canvas");
    struct Case {
        const char* name;
        int pauseMs;
        QPointF second;
        bool isDouble;
    };
    // Both limits count as inside: 300 ms and 20 units still pair the taps, while 301 ms or 21
    // units do not. Each case goes over one limit at most, so a failure tells which one moved.
    for (const Case& c : {Case {"quick and close", 200, {105, 100}, true},
             Case {"at the time limit", 300, {100, 100}, true},
             Case {"too slow", 301, {100, 100}, false},
             Case {"at the distance limit", 100, {120, 100}, true},
             Case {"too far apart", 100, {121, 100}, false}}) {
        log.clear();
        // Far longer than the 300 ms limit, so the last tap of one case cannot pair with the first
        // tap of the next.
        clock.advance(1000); // forget earlier taps
        tap({100, 100}, c.pauseMs);
        tap(c.second);
        EXPECT_EQ(heard("double").size(), c.isDouble ? 1 : 0) << c.name;
    }
    // A third quick tap starts a new pair rather than making another double tap.
    log.clear();
    clock.advance(1000);
    tap({100, 100}, 50);
    tap({100, 100}, 50);
    tap({100, 100}, 50);
    // Taps one and two make the pair. Had the third paired with the second, only 50 ms before it,
    // the count would be 2.
    EXPECT_EQ(heard("double").size(), 1);
}

TEST_F(StageInput, ADoubleTapNeedsBothTapsOnTheSameNode)
{
    add(&stage, box(0, 0, 50, 50), "left");
    add(&stage, box(50, 0, 50, 50), "right");
    // The taps are 10 units and 100 ms apart, well within both limits, so only the change of node
    // keeps them from pairing.
    tap({45, 10}, 100);
    tap({55, 10});
    EXPECT_TRUE(heard("double").isEmpty());
}

TEST_F(StageInput, AQuickSidewaysDragIsASwipe)
{
    std::vector<int> swipes;
    // No node is added in this test, so the drags run over empty space and the stage itself
    // reports the swipe: 1 for right, -1 for left.
    QObject::connect(
        &stage, &Node::swiped, [&](const SwipeEvent& e) { swipes.push_back(e.direction); });
    struct Case {
        const char* name;
        QPointF to;
        int ms;
        std::vector<int> expected;
    };
    for (const Case& c : {Case {"to the right", {280, 210}, 200, {1}},
             Case {"to the left", {120, 190}, 200, {-1}}, Case {"too short", {230, 200}, 200, {}},
             Case {"too slow", {300, 200}, 600, {}}, Case {"too steep", {260, 260}, 200, {}}}) {
        swipes.clear();
        stage.pointerDown({200, 200});
        clock.advance(c.ms / 2);
        // Goes through the halfway point at half the time, as a real drag would. For the first
        // case that is (240, 205) after 100 ms.
        stage.pointerMove((QPointF(200, 200) + c.to) / 2);
        // The rest of the time rather than a second half, so that an odd number of milliseconds
        // would still add up.
        clock.advance(c.ms - c.ms / 2);
        stage.pointerMove(c.to);
        stage.pointerUp(c.to);
        EXPECT_EQ(swipes, c.expected) << c.name;
    }
}

// Each update gives the change since the one before, so a handler multiplies them: 1.5 and then 2
// make the 3 by which the distance grew, from 100 to 300. The position is the middle between the
// fingers, such as (50 + 200) / 2 = 125 after the first move.
TEST_F(StageInput, TwoTouchPointsMakeAPinchWithScalesRelativeToTheLastUpdate)
{
    Node* canvas = add(&stage, box(0, 0, 400, 400), "canvas");
    std::vector<PinchEvent> pinches;
    QObject::connect(canvas, &Node::pinched, [&](const PinchEvent& e) { pinches.push_back(e); });
    std::vector<int> swipes;
    QObject::connect(
        &stage, &Node::swiped, [&](const SwipeEvent& e) { swipes.push_back(e.direction); });

    // The second argument tells the fingers apart.
    stage.pointerDown({100, 200}, 0);
    stage.pointerDown({200, 200}, 1);
    stage.pointerMove({50, 200}, 0); // 150 apart: x1.5
    stage.pointerMove({350, 200}, 1); // 300 apart: x2 of the last
    stage.pointerUp({350, 200}, 1);
    stage.pointerUp({50, 200}, 0);

    // One begin, two updates and a single end, although two fingers are lifted. The size has to be
    // asserted, as the lines below index into the list.
    ASSERT_EQ(pinches.size(), 4u);
    EXPECT_EQ(pinches[0].phase, PinchEvent::Phase::Begin);
    EXPECT_EQ(pinches[0].stagePos, QPointF(150, 200));
    EXPECT_EQ(pinches[0].target, canvas);
    EXPECT_DOUBLE_EQ(pinches[1].scaleX, 1.5);
    // The fingers moved only sideways, yet both axes scale alike.
    EXPECT_DOUBLE_EQ(pinches[1].scaleY, 1.5);
    EXPECT_EQ(pinches[1].stagePos, QPointF(125, 200));
    EXPECT_DOUBLE_EQ(pinches[2].scaleX, 2);
    EXPECT_EQ(pinches[2].stagePos, QPointF(200, 200));
    EXPECT_EQ(pinches[3].phase, PinchEvent::Phase::End);
    EXPECT_TRUE(swipes.empty()); // a pinch is no swipe
    EXPECT_FALSE(stage.pointerIsDown());
}

TEST_F(StageInput, ATrackpadZoomIsAPinchOnTheNodeUnderIt)
{
    Node* canvas = add(&stage, box(0, 0, 100, 100), "canvas");
    std::vector<qreal> scales;
    QObject::connect(
        canvas, &Node::pinched, [&](const PinchEvent& e) { scales.push_back(e.scaleX); });
    // Here the scale arrives ready made and is passed on unchanged. Begin and end carry 1, so a
    // handler that multiplies every event is not disturbed by them.
    stage.nativePinch({50, 50}, 1, PinchEvent::Phase::Begin);
    stage.nativePinch({50, 50}, 1.25, PinchEvent::Phase::Update);
    stage.nativePinch({50, 50}, 0.8, PinchEvent::Phase::Update);
    stage.nativePinch({50, 50}, 1, PinchEvent::Phase::End);
    EXPECT_EQ(scales, std::vector<qreal>({1, 1.25, 0.8, 1}));
}

TEST_F(StageInput, TheWheelGoesToTheNodeUnderThePointer)
{
    add(&stage, box(0, 0, 100, 100), "left");
    Node* right = add(&stage, box(100, 0, 100, 100), "right");
    QStringList wheels;
    // Only the right box is listened to, so the turn over the left one must leave no entry.
    QObject::connect(right, &Node::wheel, [&](const WheelEvent& e) {
        wheels << QString("%1 %2").arg(e.target->objectName()).arg(e.delta);
    });
    stage.wheelAt({150, 50}, 3);
    stage.wheelAt({50, 50}, -3);
    EXPECT_EQ(wheels, QStringList({"right 3"}));
}

TEST_F(StageInput, KeysGoToTheFocusedNodeAndBubbleToTheStage)
{
    Node* form = add(&stage, std::make_unique<Node>(), "form");
    Node* field = add(form, std::make_unique<Node>(), "field");
    QStringList keys;
    // The cast gives the list one element type, without which it could not mix a Stage pointer
    // with Node pointers. The handler reads the name when a key arrives, so the stage can be named
    // after connecting, unlike with listen().
    for (Node* n : {static_cast<Node*>(&stage), form, field})
        QObject::connect(n, &Node::keyPressed, [&keys, n](const KeyEvent& e) {
            keys << QString("%1:%2:%3%4")
                        .arg(n->objectName(), e.target->objectName(), e.text,
                            e.shift ? "+shift" : "");
        });
    stage.setObjectName("stage");
    // Nothing has the focus yet, so the stage itself is the target.
    stage.keyDown(Qt::Key_A, "a");
    EXPECT_EQ(keys, QStringList({"stage:stage:a"}));

    std::vector<std::pair<Node*, Node*>> focus;
    QObject::connect(&stage, &Stage::focusChanged,
        [&](Node* before, Node* now) { focus.emplace_back(before, now); });
    stage.setFocus(field);
    // Giving the focus to the node that already has it must not send a second signal.
    stage.setFocus(field);
    ASSERT_EQ(focus.size(), 1u);
    EXPECT_EQ(focus[0].second, field);
    keys.clear();
    stage.keyDown(Qt::Key_B, "B", Qt::ShiftModifier);
    EXPECT_EQ(
        keys, QStringList({"field:field:B+shift", "form:field:B+shift", "stage:field:B+shift"}));
}

TEST_F(StageInput, TheShiftStateRidesOnEveryPointerEvent)
{
    add(&stage, box(0, 0, 100, 100), "node");
    std::vector<bool> shifts;
    // Listens on the stage, which hears the node's presses as they bubble up.
    QObject::connect(
        &stage, &Node::pressed, [&](const PointerEvent& e) { shifts.push_back(e.shift); });
    // The key alone sets the state, with no modifier passed. The stage keeps it until the key goes
    // up, and setShiftDown() below sets it without any key.
    stage.keyDown(Qt::Key_Shift);
    tap({10, 10});
    stage.keyUp(Qt::Key_Shift);
    tap({10, 10});
    stage.setShiftDown(true);
    tap({10, 10});
    EXPECT_EQ(shifts, std::vector<bool>({true, false, true}));
}

TEST_F(StageInput, HandlersMayRemoveTheNodesAnEventIsOn)
{
    Node* panel = add(&stage, std::make_unique<Node>(), "panel");
    Node* button = add(panel, box(0, 0, 50, 50), "button");
    std::unique_ptr<Node> removed;
    // Takes the panel, and the button with it, off the stage while the button's click is still
    // being sent. Holding them in a variable outside the handler keeps both alive until the signal
    // is through.
    QObject::connect(button, &Node::clicked, [&] { removed = stage.removeChild(panel); });
    tap({10, 10});
    ASSERT_TRUE(removed);
    removed.reset(); // destroyed while the stage still remembers the tap
    // No time has passed since the first tap and the place is the same, so the stage compares this
    // tap with one whose node is gone. The later taps and the drag go over the then empty place.
    tap({10, 10}, 10);
    tap({10, 10});
    stage.pointerDown({10, 10});
    stage.pointerMove({20, 20});
    stage.pointerUp({20, 20});
    // The panel was on the way of the first click and heard it; nothing heard the rest.
    EXPECT_EQ(heard("click"), QStringList({"click:button:button", "click:panel:button"}));
}

TEST_F(StageInput, AHandledMoveAsksForAnImmediateRepaint)
{
    Node* layer = stage.make<Node>();
    int now = 0;
    // Counts the requests, so the second half can show that a move without any drawing adds none.
    QObject::connect(&stage, &Stage::repaintNow, [&] { ++now; });
    QObject::connect(&stage, &Stage::pointerMovedAnywhere, [&](const PointerEvent& e) {
        layer->graphics().lineStyle(4, 0);
        layer->graphics().lineTo(e.stagePos.x(), e.stagePos.y());
    });
    // Empties the list of changed areas, so that only what the move's handler draws can count as a
    // change. The same is done before the second move.
    stage.takeDirtyRegion();
    stage.pointerMove({10, 10});
    EXPECT_EQ(now, 1);
    stage.takeDirtyRegion();
    // With both last arguments null this drops every handler of that signal, which is how a lambda
    // is removed without keeping its connection.
    QObject::disconnect(&stage, &Stage::pointerMovedAnywhere, nullptr, nullptr);
    stage.pointerMove({20, 20}); // nothing changed: nothing to show at once
    EXPECT_EQ(now, 1);
}

// Calls without an id stand for the mouse or the first finger. A release moves the position as
// well, here to (70, 80), while a cancel has no place of its own and leaves it at the last press.
TEST_F(StageInput, ThePointerPositionIsWhereTheMouseOrFirstFingerWasLastSeen)
{
    EXPECT_EQ(stage.pointerPosition(), QPointF(0, 0));
    stage.pointerMove({30, 40}); // hovering, not pressed
    EXPECT_EQ(stage.pointerPosition(), QPointF(30, 40));
    stage.pointerDown({50, 60});
    EXPECT_EQ(stage.pointerPosition(), QPointF(50, 60));
    stage.pointerDown({200, 200}, 1); // a second finger is not the pointer
    stage.pointerMove({210, 210}, 1);
    EXPECT_EQ(stage.pointerPosition(), QPointF(50, 60));
    stage.pointerUp({70, 80});
    EXPECT_EQ(stage.pointerPosition(), QPointF(70, 80));
    stage.pointerDown({90, 90});
    stage.pointerCancel();
    EXPECT_EQ(stage.pointerPosition(), QPointF(90, 90));
}
