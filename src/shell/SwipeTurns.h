// The turns of the carousel after swipes: each swipe runs 24 ticks, one every 25 ms, in its
// direction, and locks taps on the items (`swipeOn`) for 600 ms. Turns that overlap both run and
// add up; the first lock to run out unlocks, even while a later turn still runs. The carousel
// screen owns one for the life of the shell and does the ticks it is told.
#pragma once

#include "stage/time/Timer.h"

#include <functional>
#include <memory>
#include <vector>

namespace shell {

class SwipeTurns {
public:
    static constexpr int TICK_MS = 25;
    static constexpr int TICKS = 24;
    static constexpr int TAP_LOCK_MS = 600;

    // `tick` runs one tick, +1 forward or -1 backward.
    explicit SwipeTurns(std::function<void(int)> tick);
    ~SwipeTurns();

    // A swipe with the direction the system reports; anything but +1 or -1 is ignored.
    void swipe(int direction);
    bool swipeOn() const { return _swipeOn; }
    // Whether a turn is running now.
    bool turning() const;
    // Stops every turn and lock, for a ring that is being taken down.
    void stopAll();

private:
    void dropFinished();

    std::function<void(int)> _tick;
    bool _swipeOn = false;
    std::vector<std::unique_ptr<stage::Timer>> _turns;
    std::vector<std::unique_ptr<stage::Timer>> _locks;
};

} // namespace shell
