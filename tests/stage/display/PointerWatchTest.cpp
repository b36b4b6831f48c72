/*
 * Checks how long a watch started during a press goes on hearing the pointer, and what ends it.
 * The tests send pointer events straight to a stage and compare what the handlers wrote, a word
 * and a stage position, with the expected log. A watch is first started while the pointer is
 * already down, by a grip node's own press or by the test, so that press is not in the log. The
 * log belongs to the fixture and can still be read once the watch, the grip or a second stage is
 * gone.
 */
#include "stage/display/PointerWatch.h"

#include "DisplayTestSupport.h"
#include "stage/time/ClockFixture.h"

#include <gtest/gtest.h>

using namespace stage;
using displaytest::box;

namespace {

// A node that watches the pointer from its own press, the way a control does, and writes what
// its watch hears into a log that outlives it.
class Grip : public Node {
public:
    explicit Grip(QStringList& log)
        : _log(log)
    {
        graphics().beginFill(0xFF0000);
        graphics().drawRect(0, 0, 50, 50);
        graphics().endFill();
        // Every press on the grip starts its watch afresh; the stage is asked for at that moment,
        // since the grip has none while it is being constructed.
        connect(this, &Node::pressed, this, [this] {
            watch.start(
                stage(), [this](const PointerEvent& e) { heard("move", e); },
                [this](const PointerEvent& e) { heard("release", e); });
        });
    }
    PointerWatch watch;
    // Runs after each thing heard, so that a test can make the grip go away from inside.
    std::function<void()> afterHeard;

private:
    void heard(const char* what, const PointerEvent& e)
    {
        _log << QString("%1 %2,%3").arg(what).arg(e.stagePos.x()).arg(e.stagePos.y());
        // Has to come last: the callback may destroy this grip, so the entry is written before it
        // and no member is used after it.
        if (afterHeard)
            afterHeard();
    }
    QStringList& _log;
};

class PointerWatchTest : public test::ManualClockTest {
protected:
    PointerWatch::Handler record(const QString& name)
    {
        // The name is copied into the handler, which runs long after the argument is gone.
        return [this, name](const PointerEvent& e) {
            log << QString("%1 %2,%3").arg(name).arg(e.stagePos.x()).arg(e.stagePos.y());
        };
    }

    Stage stage {QSizeF(400, 400)};
    QStringList log;
};

} // namespace

TEST_F(PointerWatchTest, MovesReachItAnywhereOnTheStageUntilTheRelease)
{
    stage.addChild(box(100, 0, 50, 50));
    Grip* grip = stage.addChild(std::make_unique<Grip>(log));

    stage.pointerMove({20, 20}); // hovering before the press: no watch yet
    stage.pointerDown({10, 10});
    EXPECT_TRUE(grip->watch.active());
    stage.pointerMove({120, 10}); // over another node
    stage.pointerMove({300, 300}); // over nothing
    stage.pointerUp({310, 300});
    EXPECT_FALSE(grip->watch.active());
    stage.pointerMove({30, 30});
    stage.pointerDown({300, 300}); // a later gesture that does not start on the grip
    // Crosses the grip with the pointer down, yet adds no entry: only a press that lands on the
    // grip starts a watch.
    stage.pointerMove({20, 20});
    stage.pointerUp({20, 20});

    EXPECT_EQ(log, QStringList({"move 120,10", "move 300,300", "release 310,300"}));
}

TEST_F(PointerWatchTest, ACancelledPointerEndsTheWatchLikeARelease)
{
    Grip* grip = stage.addChild(std::make_unique<Grip>(log));
    stage.pointerDown({10, 10});
    stage.pointerMove({40, 10});
    // A cancel carries no position of its own, so the release is reported at the last move, 40,10.
    stage.pointerCancel();
    stage.pointerMove({60, 10});

    EXPECT_FALSE(grip->watch.active());
    EXPECT_EQ(log, QStringList({"move 40,10", "release 40,10"}));
}

TEST_F(PointerWatchTest, ItHasLetGoBeforeTheReleaseHandlerRuns)
{
    PointerWatch watch;
    bool activeInRelease = true;
    stage.pointerDown({10, 10});
    watch.start(&stage, record("first move"), [&](const PointerEvent&) {
        // False here shows that the old watch was over before its handler was called. Were it
        // cleared only afterwards, the watch started next would be wiped with it.
        activeInRelease = watch.active();
        // What the release starts watches the next gesture, not the rest of this one.
        watch.start(&stage, record("next move"), record("next release"));
    });
    stage.pointerUp({10, 10});
    stage.pointerDown({50, 50});
    stage.pointerMove({60, 50});
    stage.pointerUp({70, 50});

    EXPECT_FALSE(activeInRelease);
    EXPECT_EQ(log, QStringList({"next move 60,50", "next release 70,50"}));
    EXPECT_FALSE(watch.active());
}

TEST_F(PointerWatchTest, AStoppedOrDroppedWatchHearsNothing)
{
    struct Case {
        const char* name;
        // Takes the owning pointer by reference, so that a case can destroy the watch as well as
        // stop it.
        std::function<void(std::unique_ptr<PointerWatch>&)> end;
    };
    const Case cases[] = {
        {"stopped", [](auto& watch) { watch->stop(); }},
        {"dropped", [](auto& watch) { watch.reset(); }},
        {"restarted without a stage", [](auto& watch) { watch->start(nullptr, {}, {}); }},
    };
    for (const Case& c : cases) {
        log.clear();
        auto watch = std::make_unique<PointerWatch>();
        stage.pointerDown({10, 10});
        watch->start(&stage, record("move"), record("release"));
        stage.pointerMove({20, 10});
        c.end(watch);
        stage.pointerMove({30, 10});
        stage.pointerUp({40, 10});

        EXPECT_EQ(log, QStringList({"move 20,10"})) << c.name;
        EXPECT_TRUE(!watch || !watch->active()) << c.name;
    }
}

TEST_F(PointerWatchTest, StartingAgainReplacesTheOldWatch)
{
    PointerWatch watch;
    stage.pointerDown({10, 10});
    watch.start(&stage, record("old move"), record("old release"));
    stage.pointerMove({20, 10});
    // Replaced in the middle of a press: the old release handler is dropped without being called,
    // and the same gesture goes on into the new handlers.
    watch.start(&stage, record("new move"), record("new release"));
    stage.pointerMove({30, 10});
    stage.pointerUp({40, 10});

    EXPECT_EQ(log, QStringList({"old move 20,10", "new move 30,10", "new release 40,10"}));
}

TEST_F(PointerWatchTest, AWatchWithoutAMoveHandlerStillEndsAtTheRelease)
{
    PointerWatch watch;
    stage.pointerDown({10, 10});
    watch.start(&stage, {}, record("release"));
    stage.pointerMove({20, 10});
    EXPECT_TRUE(watch.active());
    stage.pointerUp({30, 10});
    // A second release finds no watch and must not add another entry.
    stage.pointerUp({30, 10});

    EXPECT_EQ(log, QStringList({"release 30,10"}));
    EXPECT_FALSE(watch.active());
}

TEST_F(PointerWatchTest, TheNodeThatStartedItMayGoAwayAtAnyPoint)
{
    struct Case {
        const char* name;
        // With 0 the count never matches, as it is already 1 at the first entry, and the test
        // removes the grip itself between two moves. With 3 the entries are two moves and the
        // release, so the grip goes during the release.
        int heardBeforeGoing; // the grip goes away from inside its handler after this many
        QStringList expected;
    };
    const Case cases[] = {
        {"between moves", 0, {"move 20,10"}},
        {"inside its move handler", 1, {"move 20,10"}},
        {"inside its release handler", 3, {"move 20,10", "move 30,10", "release 40,10"}},
    };
    for (const Case& c : cases) {
        log.clear();
        Grip* grip = stage.addChild(std::make_unique<Grip>(log));
        int heard = 0;
        grip->afterHeard = [&, grip] {
            if (++heard == c.heardBeforeGoing)
                stage.removeChild(grip); // destroys it and its watch
        };
        stage.pointerDown({10, 10});
        stage.pointerMove({20, 10});
        if (c.heardBeforeGoing == 0)
            stage.removeChild(grip);
        stage.pointerMove({30, 10});
        stage.pointerUp({40, 10});
        // A whole further gesture where the grip used to be, to show that nothing of it still
        // listens.
        stage.pointerDown({10, 10});
        stage.pointerMove({50, 10});
        stage.pointerUp({50, 10});

        EXPECT_EQ(log, c.expected) << c.name;
        // The stage is shared by all the cases, so a grip left behind would also catch the next
        // case's press.
        EXPECT_EQ(stage.numChildren(), 0) << c.name;
    }
}

TEST_F(PointerWatchTest, AWatchOutlivingItsStageIsNoLongerActive)
{
    PointerWatch watch;
    {
        Stage gone(QSizeF(100, 100));
        gone.pointerDown({10, 10});
        watch.start(&gone, record("move"), record("release"));
        EXPECT_TRUE(watch.active());
    }
    EXPECT_FALSE(watch.active());
    // Stopping must still be possible once the stage is gone. The empty log also shows that a
    // stage destroyed in mid-press does not count as a release.
    watch.stop();
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(PointerWatchTest, AStoppedWatchHearsNoSecondFinger)
{
    PointerWatch watch;
    stage.pointerDown({10, 10});
    // The fourth handler hears another finger's press while the watch runs. That finger's release
    // at 50,50 is not taken for the release of the watched one, so "added" stays the only entry.
    watch.start(&stage, record("move"), record("release"), record("added"));
    stage.pointerDown({50, 50}, 1);
    stage.pointerUp({50, 50}, 1);
    watch.stop();
    stage.pointerDown({60, 60}, 1);
    stage.pointerMove({70, 60}, 1);
    stage.pointerUp({70, 60}, 1);
    stage.pointerUp({10, 10});

    EXPECT_EQ(log, QStringList({"added 50,50"}));
}
