/*
 * Drives a setter from frame ticks: start() sets the first value and connects step(), which
 * derives each value from the elapsed time, so late frames do not lengthen the animation, and
 * hands over to finish() at the end.
 */
#include "stage/time/Tween.h"

#include <QVariant>

namespace stage {

Tween::Tween(QObject* target, const char* property, qreal from, qreal to, int durationMs,
    QEasingCurve easing, QObject* parent)
    : Tween(
        [target = QPointer<QObject>(target), name = QByteArray(property)](qreal value) {
            if (target)
                target->setProperty(name.constData(), value);
        },
        from, to, durationMs, std::move(easing), target, parent)
{
}

Tween::Tween(Setter setter, qreal from, qreal to, int durationMs, QEasingCurve easing,
    QObject* guard, QObject* parent)
    : QObject(parent)
    , setter_(std::move(setter))
    , guard_(guard)
    , guarded_(guard != nullptr)
    , from_(from)
    , to_(to)
    , duration_(std::max(0, durationMs))
    , easing_(std::move(easing))
{
}

Tween::~Tween()
{
    stop();
}

void Tween::start()
{
    // A restart must drop the old connection, or step() would run twice per frame.
    stop();
    running_ = true;
    startTime_ = Clock::instance().now();
    setter_(from_);
    frameConnection_ = connect(&Clock::instance(), &Clock::frame, this, &Tween::step);
}

void Tween::stop()
{
    if (!running_)
        return;
    running_ = false;
    disconnect(frameConnection_);
}

void Tween::finish()
{
    // A null guard_ means a destroyed guard only if one was given at all.
    if (guarded_ && !guard_) {
        stop();
        return;
    }
    // Stopped before the calls below, so a handler of finished() can start the tween again.
    stop();
    setter_(to_);
    emit finished();
}

void Tween::step()
{
    if (guarded_ && !guard_) {
        stop();
        return;
    }
    const std::int64_t elapsed = Clock::instance().now() - startTime_;
    // A duration of 0 ends here, so the division below never sees it.
    if (elapsed >= duration_) {
        finish();
        return;
    }
    const qreal progress = easing_.valueForProgress(qreal(elapsed) / duration_);
    setter_(from_ + (to_ - from_) * progress);
}

} // namespace stage
