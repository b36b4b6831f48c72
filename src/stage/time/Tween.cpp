/*
 * Each frame's value comes from the time elapsed since start(), not from a count of frames, so
 * late frames don't stretch the animation. start() writes the first value and connects step() to
 * the clock, and step() hands over to finish() once the duration is up. Every ending goes through
 * stop(), which drops that connection.
 */
#include "stage/time/Tween.h"

#include <QVariant>
#include <algorithm>

namespace stage {

Tween::Tween(QObject* target, const char* property, qreal from, qreal to, int durationMs,
    QEasingCurve easing, QObject* parent)
    : Tween(
        [target = QPointer<QObject>(target), name = QByteArray(property)](qreal value) {
            if (target) {
                target->setProperty(name.constData(), value);
            }
        },
        from, to, durationMs, std::move(easing), target, parent)
{
}

Tween::Tween(Setter setter, qreal from, qreal to, int durationMs, QEasingCurve easing,
    QObject* guard, QObject* parent)
    : QObject(parent)
    , _setter(std::move(setter))
    , _guard(guard)
    , _guarded(guard != nullptr)
    , _from(from)
    , _to(to)
    , _duration(std::max(0, durationMs))
    , _easing(std::move(easing))
{
    if (guard) {
        connect(guard, &QObject::destroyed, this, &Tween::stop);
    }
}

Tween::~Tween()
{
    stop();
}

bool Tween::targetGone() const
{
    // A destroyed guard leaves _guard null, just like no guard at all; _guarded tells the two
    // apart.
    return _guarded && !_guard;
}

void Tween::start()
{
    // Without this, a restart would leave two connections, stepping twice per frame.
    stop();
    if (targetGone()) {
        return;
    }
    _running = true;
    _startTime = Clock::instance().now();
    _setter(_from);
    _frameConnection = connect(&Clock::instance(), &Clock::frame, this, &Tween::step);
}

void Tween::stop()
{
    _running = false;
    disconnect(_frameConnection);
}

void Tween::finish()
{
    const bool gone = targetGone();
    // Stopping first lets a finished() handler call start() again without being undone.
    stop();
    if (gone) {
        return;
    }
    _setter(_to);
    emit finished();
}

void Tween::step()
{
    if (targetGone()) {
        stop();
        return;
    }
    const std::int64_t elapsed = Clock::instance().now() - _startTime;
    // With duration 0, an elapsed time of 0 already ends here, before the division.
    if (elapsed >= _duration) {
        finish();
        return;
    }
    const qreal progress = _easing.valueForProgress(qreal(elapsed) / _duration);
    // Linear from 10 to 20, 50 ms into 200: progress 0.25 gives 12.5.
    _setter(_from + (_to - _from) * progress);
}

} // namespace stage
