/*
 * Hands out the clock in use, creating the real one on first need, and asks a clock for frames
 * when something connects to its frame signal.
 */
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
    // Runs at each connection, not just the first, so setFramesWanted(true) must bear repetition.
    if (signal == frameSignal()) {
        setFramesWanted(true);
    }
}

} // namespace stage
