/*
 * Turns the held arrow flags into moves of the selected objects. The press that starts a burst
 * nudges at once and schedules a delay, whose end connects nudge() to the clock's frame signal.
 * Each later nudge reads the flags afresh, so presses and releases steer a running burst.
 * endBurst() undoes whichever of the two is in place, delay or connection.
 */
#include "scrivel/ObjectNudger.h"

#include "scrivel/managers/ScrivelObjectManager.h"

#include <utility>

namespace scrivel {

ObjectNudger::ObjectNudger(ScrivelObjectManager& objects)
    : _objects(objects)
{
}

ObjectNudger::~ObjectNudger()
{
    // Nothing of a burst may fire after the nudger, and no one hears of its end.
    blockSignals(true);
    endBurst();
}

bool* ObjectNudger::arrowFlag(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return &_leftDown;
    case Qt::Key_Up:
        return &_upDown;
    case Qt::Key_Right:
        return &_rightDown;
    case Qt::Key_Down:
        return &_downDown;
    default:
        return nullptr;
    }
}

void ObjectNudger::keyPressed(int key, bool shift)
{
    _shiftDown = shift;
    bool* arrow = arrowFlag(key);
    if (!arrow)
        return;
    *arrow = true;
    // A key repeat or a second arrow stops here; another schedule() would overwrite the handle of
    // the pending delay.
    if (_nudging)
        return;
    nudge();
    _clock = &stage::Clock::instance();
    _delay = _clock->schedule(NUDGE_DELAY_MS, [this] {
        // The delay has fired, so endBurst() must find no handle to cancel.
        _delay = 0;
        _frameNudges = connect(_clock, &stage::Clock::frame, this, &ObjectNudger::nudge);
    });
}

void ObjectNudger::keyReleased(int key, bool shift)
{
    _shiftDown = shift;
    if (bool* arrow = arrowFlag(key))
        *arrow = false;
    if (!_leftDown && !_upDown && !_rightDown && !_downDown)
        endBurst();
}

void ObjectNudger::releaseAll()
{
    _leftDown = _upDown = _rightDown = _downDown = false;
    endBurst();
}

void ObjectNudger::nudge()
{
    _nudging = true;
    const double amount = _shiftDown ? OBJECT_SHIFT_NUDGE_AMOUNT : OBJECT_NUDGE_AMOUNT;
    // Left wins over Right, and Up over Down.
    const double dx = _leftDown ? -amount : _rightDown ? amount : 0;
    // Left, Right and Down held with Shift give (-5, 5).
    const double dy = _upDown ? -amount : _downDown ? amount : 0;
    _objects.moveSelectedObjects(dx, dy);
}

void ObjectNudger::endBurst()
{
    if (_delay != 0 && _clock)
        _clock->cancel(_delay);
    _delay = 0;
    disconnect(_frameNudges);
    // The flag falls before the signal, so a listener already finds the nudger idle.
    if (!std::exchange(_nudging, false))
        return;
    emit burstEnded();
}

} // namespace scrivel
