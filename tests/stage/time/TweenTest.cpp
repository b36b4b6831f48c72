/*
 * Checks how a Tween moves a value over time, with time supplied by the ManualClock that the
 * fixture installs before a test body builds its tween. A test starts the tween, calls
 * clock.advance, and then reads what was written. The values go either to the alpha property of a
 * Faded, which records its writes, or to a lambda that takes the value. Counting the finished
 * signal separates a tween that reached its end from one that was stopped or lost its target.
 */
#include "stage/time/Tween.h"

#include "stage/time/ClockFixture.h"

#include <memory>
#include <vector>

namespace stage {
namespace {

// Q_OBJECT in a .cpp file needs the TweenTest.moc include at the bottom, and the property must
// stay declared because the tweens find it by the name "alpha".
class Faded : public QObject {
    Q_OBJECT
    Q_PROPERTY(qreal alpha READ alpha WRITE setAlpha)
public:
    qreal alpha() const { return _alpha; }
    void setAlpha(qreal value)
    {
        _alpha = value;
        history.push_back(value);
    }
    std::vector<qreal> history;

private:
    // Starts outside the ranges the tests use, so reading 0.0 after start() proves that the tween
    // wrote it.
    qreal _alpha = -1;
};

using TweenTest = test::ManualClockTest;

TEST_F(TweenTest, PropertyReachesTheExactEndValueThenFinishesOnce)
{
    Faded target;
    Tween tween(&target, "alpha", 0.0, 1.0, 100, QEasingCurve::OutQuad);
    int finished = 0;
    std::vector<qreal> alphaAtFinish;
    QObject::connect(&tween, &Tween::finished, [&] {
        ++finished;
        // Reads the property inside the handler, which proves that the end value is written before
        // finished is emitted.
        alphaAtFinish.push_back(target.alpha());
    });
    tween.start();
    EXPECT_EQ(target.alpha(), 0.0); // the start value at once
    EXPECT_TRUE(tween.running());

    // One millisecond short of the duration, so no frame can have reached the end yet.
    clock.advance(99);
    EXPECT_EQ(finished, 0);
    EXPECT_LT(target.alpha(), 1.0);
    clock.advance(500);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(alphaAtFinish, (std::vector<qreal> {1.0}));
    EXPECT_FALSE(tween.running());
    // One value per frame, rising, and nothing written after the end.
    EXPECT_EQ(target.history.size(), 1u + 100 / ManualClock::FRAME_MS + 1);
    EXPECT_TRUE(std::is_sorted(target.history.begin(), target.history.end()));
}

struct EasingCase {
    QEasingCurve::Type type;
    int frames; // how many frames in: time = frames * FRAME_MS
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EasingCase.
void PrintTo(const EasingCase& c, std::ostream* out)
{
    *out << "curve " << c.type << " at frame " << c.frames;
}

class TweenEasing : public TweenTest, public ::testing::WithParamInterface<EasingCase> { };

TEST_P(TweenEasing, MidValuesFollowTheCurve)
{
    const auto [type, frames] = GetParam();
    const int duration = 320;
    qreal value = 0;
    Tween tween([&](qreal v) { value = v; }, 10.0, 50.0, duration, type);
    tween.start();
    clock.advance(frames * ManualClock::FRAME_MS);
    const qreal progress = qreal(frames * ManualClock::FRAME_MS) / duration;
    // The expected value is start plus span times the eased progress: with Linear, a quarter of
    // the duration gives 10 + 40 * 0.25 = 20.
    EXPECT_DOUBLE_EQ(value, 10.0 + 40.0 * QEasingCurve(type).valueForProgress(progress));
}

INSTANTIATE_TEST_SUITE_P(Curves, TweenEasing,
    ::testing::Values(EasingCase {QEasingCurve::Linear, 5}, EasingCase {QEasingCurve::InOutBack, 2},
        EasingCase {QEasingCurve::InOutBack, 10}, EasingCase {QEasingCurve::InOutBack, 18},
        EasingCase {QEasingCurve::OutQuad, 7}));

TEST_F(TweenTest, InOutBackOvershootsBothEndsButEndsExactly)
{
    std::vector<qreal> values;
    Tween tween([&](qreal v) { values.push_back(v); }, 0.0, 1.0, 500, QEasingCurve::InOutBack);
    tween.start();
    clock.advance(600);
    EXPECT_LT(*std::min_element(values.begin(), values.end()), 0.0);
    EXPECT_GT(*std::max_element(values.begin(), values.end()), 1.0);
    EXPECT_EQ(values.back(), 1.0);
}

TEST_F(TweenTest, DestroyedTargetStopsTheTweenWithoutFinishing)
{
    auto target = std::make_unique<Faded>();
    Tween tween(target.get(), "alpha", 0.0, 1.0, 100);
    int finished = 0;
    QObject::connect(&tween, &Tween::finished, [&] { ++finished; });
    tween.start();
    clock.advance(40);
    target.reset();
    EXPECT_FALSE(tween.running());
    clock.advance(200);
    // Neither finish() nor a new start() may revive a tween whose target is gone.
    tween.finish();
    tween.start();
    clock.advance(200);
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(clock.framesWanted()); // no longer listening to frames
}

TEST_F(TweenTest, DestroyedGuardStopsASetterTween)
{
    auto guard = std::make_unique<QObject>();
    int calls = 0;
    // A setter hides which object it writes to, so the last argument names one whose destruction
    // ends the tween.
    Tween tween([&](qreal) { ++calls; }, 0, 1, 100, QEasingCurve::Linear, guard.get());
    tween.start();
    clock.advance(20);
    const int before = calls;
    guard.reset();
    clock.advance(200);
    EXPECT_EQ(calls, before);
}

TEST_F(TweenTest, StopFreezesAndFinishJumpsToTheEnd)
{
    Faded target;
    Tween tween(&target, "alpha", 0.0, 10.0, 160);
    int finished = 0;
    QObject::connect(&tween, &Tween::finished, [&] { ++finished; });
    tween.start();
    clock.advance(32);
    tween.stop();
    const qreal frozen = target.alpha();
    // 32 of 160 ms is a progress of 0.2, and 0.2 * 10 = 2.0. This needs a frame to fall exactly on
    // 32 ms, so FRAME_MS has to divide 32.
    EXPECT_DOUBLE_EQ(frozen, 2.0);
    clock.advance(500);
    EXPECT_EQ(target.alpha(), frozen);
    EXPECT_EQ(finished, 0);

    // Works on a stopped tween too: it writes the end value and emits the finished signal that
    // stop() held back.
    tween.finish();
    EXPECT_EQ(target.alpha(), 10.0);
    EXPECT_EQ(finished, 1);
}

TEST_F(TweenTest, ZeroDurationEndsAtTheNextFrame)
{
    Faded target;
    Tween tween(&target, "alpha", 3.0, 7.0, 0);
    int finished = 0;
    QObject::connect(&tween, &Tween::finished, [&] { ++finished; });
    tween.start();
    EXPECT_EQ(finished, 0);
    clock.advance(ManualClock::FRAME_MS);
    EXPECT_EQ(target.alpha(), 7.0);
    EXPECT_EQ(finished, 1);
}

TEST_F(TweenTest, FinishedHandlerMayDestroyTheTween)
{
    Faded target;
    auto tween = std::make_unique<Tween>(&target, "alpha", 0.0, 1.0, 32);
    // The tween is deleted while its own signal is still being emitted, so Tween must not touch
    // its members after emitting finished.
    QObject::connect(tween.get(), &Tween::finished, [&] { tween.reset(); });
    tween->start();
    clock.advance(100);
    EXPECT_EQ(tween, nullptr);
    EXPECT_EQ(target.alpha(), 1.0);
}

} // namespace
} // namespace stage

#include "TweenTest.moc"
