// Hears the platform destroy a window's native window behind the app's back: on X11 another
// client can destroy it (`xdotool windowclose`, a window manager giving up on it) without the
// close request that the app could answer. Qt then carries on without a window, so whoever shows
// the window is told and can end the app. The window host owns one per window; off X11 it never
// hears anything.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <QWindow>
#include <functional>

namespace stage {

class NativeDestroyWatch : public QAbstractNativeEventFilter {
public:
    // Installs itself on the application until destroyed; `destroyed` runs once, in a later turn
    // of the event loop, when `window`'s native window goes.
    NativeDestroyWatch(QWindow& window, std::function<void()> destroyed);
    ~NativeDestroyWatch() override;
    NativeDestroyWatch(const NativeDestroyWatch&) = delete;
    NativeDestroyWatch& operator=(const NativeDestroyWatch&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    QPointer<QWindow> _window;
    std::function<void()> _destroyed;
    bool _heard = false;
};

} // namespace stage
