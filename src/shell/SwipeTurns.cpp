/*
 * Each swipe adds two timers to the lists: one hands its direction to the tick callback, the other
 * ends the tap lock. Finished timers stay in the lists until the next swipe or stopAll().
 */
#include "shell/SwipeTurns.h"

#include <algorithm>

namespace shell {

SwipeTurns::SwipeTurns(std::function<void(int)> tick)
    : _tick(std::move(tick))
{
}

SwipeTurns::~SwipeTurns() = default;

void SwipeTurns::swipe(int direction)
{
    if (direction != 1 && direction != -1)
        return;
    // Done here, outside any timer signal, so that the lists do not grow with every swipe.
    dropFinished();
    _swipeOn = true;

    auto turn = std::make_unique<stage::Timer>(TICK_MS, TICKS);
    QObject::connect(turn.get(), &stage::Timer::tick, [this, direction] { _tick(direction); });
    turn->start();
    _turns.push_back(std::move(turn));

    // With swipes at 0 and 300 ms, the first lock unlocks at 600 ms, not at 900.
    auto lock = std::make_unique<stage::Timer>(TAP_LOCK_MS, 1);
    QObject::connect(lock.get(), &stage::Timer::tick, [this] { _swipeOn = false; });
    lock->start();
    _locks.push_back(std::move(lock));
}

bool SwipeTurns::turning() const
{
    return std::any_of(_turns.begin(), _turns.end(), [](const auto& t) { return t->running(); });
}

void SwipeTurns::stopAll()
{
    _turns.clear();
    _locks.clear();
    _swipeOn = false;
}

// Timers are dropped only here, never from inside their own signals.
void SwipeTurns::dropFinished()
{
    const auto finished = [](const std::unique_ptr<stage::Timer>& t) { return !t->running(); };
    std::erase_if(_turns, finished);
    std::erase_if(_locks, finished);
}

} // namespace shell
