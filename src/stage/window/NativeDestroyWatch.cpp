#include "stage/window/NativeDestroyWatch.h"

#include <QCoreApplication>
#include <QTimer>

#if __has_include(<xcb/xproto.h>)
#include <xcb/xproto.h>
#define HUELOO_HAS_XCB 1
#endif

namespace stage {

NativeDestroyWatch::NativeDestroyWatch(QWindow& window, std::function<void()> destroyed)
    : _window(&window)
    , _destroyed(std::move(destroyed))
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

NativeDestroyWatch::~NativeDestroyWatch()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeNativeEventFilter(this);
}

bool NativeDestroyWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
#ifdef HUELOO_HAS_XCB
    if (_heard || !_window || !_window->handle() || eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event that another client sent; a destroyed window is gone either way.
    if ((event->response_type & 0x7F) != XCB_DESTROY_NOTIFY)
        return false;
    const auto* destroy = static_cast<const xcb_destroy_notify_event_t*>(message);
    if (destroy->window != _window->winId())
        return false;
    _heard = true;
    // Qt goes on handling the event; what the owner does about it waits for a calm moment.
    QTimer::singleShot(0, _window, _destroyed);
#else
    Q_UNUSED(eventType);
    Q_UNUSED(message);
#endif
    return false;
}

} // namespace stage
