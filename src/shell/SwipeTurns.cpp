/*
 * Turns one swipe into a run of TICKS calls of tick_ with its direction, while a second timer
 * clears swipeOn_ after TAP_LOCK_MS. Finished timers stay in their lists until the next swipe
 * removes them.
 */
#include "shell/SwipeTurns.h"

#include <algorithm>

namespace shell {

SwipeTurns::SwipeTurns(std::function<void(int)> tick)
    : tick_(std::move(tick))
{
}

SwipeTurns::~SwipeTurns() = default;

void SwipeTurns::swipe(int direction)
{
    // Other values, zero included, start neither a turn nor a lock.
    if (direction != 1 && direction != -1)
        return;
    dropFinished();
    swipeOn_ = true;

    // A running turn is not stopped, so the ticks of quick successive swipes add up.
    auto turn = std::make_unique<stage::Timer>(TICK_MS, TICKS);
    QObject::connect(turn.get(), &stage::Timer::tick, [this, direction] { tick_(direction); });
    turn->start();
    turns_.push_back(std::move(turn));

    auto lock = std::make_unique<stage::Timer>(TAP_LOCK_MS, 1);
    QObject::connect(lock.get(), &stage::Timer::tick, [this] { swipeOn_ = false; });
    lock->start();
    locks_.push_back(std::move(lock));
}

bool SwipeTurns::turning() const
{
    return std::any_of(turns_.begin(), turns_.end(), [](const auto& t) { return t->running(); });
}

void SwipeTurns::stopAll()
{
    // Destroying the timers ends their remaining ticks.
    turns_.clear();
    locks_.clear();
    swipeOn_ = false;
}

// Timers are dropped only here, never from inside their own signals.
void SwipeTurns::dropFinished()
{
    const auto finished = [](const std::unique_ptr<stage::Timer>& t) { return !t->running(); };
    std::erase_if(turns_, finished);
    std::erase_if(locks_, finished);
}

} // namespace shell
