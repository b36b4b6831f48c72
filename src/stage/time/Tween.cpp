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
    , setter_(std::move(setter))
    , guard_(guard)
    , guarded_(guard != nullptr)
    , from_(from)
    , to_(to)
    , duration_(std::max(0, durationMs))
    , easing_(std::move(easing))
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
    return guarded_ && !guard_;
}

void Tween::start()
{
    stop();
    if (targetGone()) {
        return;
    }
    running_ = true;
    startTime_ = Clock::instance().now();
    setter_(from_);
    frameConnection_ = connect(&Clock::instance(), &Clock::frame, this, &Tween::step);
}

void Tween::stop()
{
    running_ = false;
    disconnect(frameConnection_);
}

void Tween::finish()
{
    const bool gone = targetGone();
    stop();
    if (gone) {
        return;
    }
    setter_(to_);
    emit finished();
}

void Tween::step()
{
    if (targetGone()) {
        stop();
        return;
    }
    const std::int64_t elapsed = Clock::instance().now() - startTime_;
    if (elapsed >= duration_) {
        finish();
        return;
    }
    const qreal progress = easing_.valueForProgress(qreal(elapsed) / duration_);
    setter_(from_ + (to_ - from_) * progress);
}

} // namespace stage
