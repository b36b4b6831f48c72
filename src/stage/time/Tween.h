// Animates one numeric property of an object (a Qt property by name, or any setter) from a
// start value to an end value over a duration, with a QEasingCurve, stepping at every frame of
// Clock::instance(). The end value is always set exactly at the end, then `finished` fires.
// Whoever starts a tween owns it (a Qt parent or a std::unique_ptr); it never deletes itself.
#pragma once

#include "stage/time/Clock.h"

#include <QEasingCurve>
#include <QPointer>

namespace stage {

class Tween : public QObject {
    Q_OBJECT
public:
    using Setter = std::function<void(qreal)>;

    // Tweens `property` of `target`. The tween stops by itself if the target is destroyed.
    Tween(QObject* target, const char* property, qreal from, qreal to, int durationMs,
        QEasingCurve easing = QEasingCurve::Linear, QObject* parent = nullptr);
    // Tweens through a setter; `guard` (if given) stops the tween when it is destroyed.
    Tween(Setter setter, qreal from, qreal to, int durationMs,
        QEasingCurve easing = QEasingCurve::Linear, QObject* guard = nullptr,
        QObject* parent = nullptr);
    ~Tween() override;

    // Sets the start value at once and steps from the next frame on; a running tween starts
    // over. Does nothing once the target is gone.
    void start();
    // Stops where it is, without setting the end value or reporting completion.
    void stop();
    // Sets the end value at once and reports completion (not for a target that is gone).
    void finish();
    bool running() const { return _running; }

signals:
    void finished();

private:
    void step();
    bool targetGone() const;
    Setter _setter;
    QPointer<QObject> _guard;
    bool _guarded = false;
    qreal _from, _to;
    int _duration;
    QEasingCurve _easing;
    std::int64_t _startTime = 0;
    bool _running = false;
    QMetaObject::Connection _frameConnection;
};

} // namespace stage
