#include "stage/time/Clock.h"

#include "stage/time/RealClock.h"

#include <QMetaMethod>

namespace stage {

namespace {
Clock* installed = nullptr;

const QMetaMethod& frameSignal()
{
    static const QMetaMethod signal = QMetaMethod::fromSignal(&Clock::frame);
    return signal;
}
} // namespace

Clock& Clock::instance()
{
    if (installed) {
        return *installed;
    }
    static RealClock realClock;
    return realClock;
}

void Clock::setInstance(Clock* clock)
{
    installed = clock;
}

bool Clock::hasFrameListeners() const
{
    return isSignalConnected(frameSignal());
}

void Clock::connectNotify(const QMetaMethod& signal)
{
    if (signal == frameSignal()) {
        setFramesWanted(true);
    }
}

void Clock::disconnectNotify(const QMetaMethod& signal)
{
    // An invalid method means "everything was disconnected".
    if (!signal.isValid() || signal == frameSignal()) {
        setFramesWanted(hasFrameListeners());
    }
}

} // namespace stage
