// Animates one numeric property of an object (a Qt property by name, or any setter) from a
// start value to an end value over a duration, with a QEasingCurve, stepping at every frame of
// Clock::instance(). The end value is always set exactly at the end, then `finished` fires.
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

    void start();
    // Stops where it is, without setting the end value or reporting completion.
    void stop();
    // Sets the end value at once and reports completion.
    void finish();
    bool running() const { return running_; }

signals:
    void finished();

private:
    void step();
    Setter setter_;
    QPointer<QObject> guard_;
    bool guarded_ = false;
    qreal from_, to_;
    int duration_;
    QEasingCurve easing_;
    std::int64_t startTime_ = 0;
    bool running_ = false;
    QMetaObject::Connection frameConnection_;
};

} // namespace stage
