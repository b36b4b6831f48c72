// Moves the selected objects with the arrow keys: one nudge at the press, and after a short
// delay one at every frame for as long as an arrow is held. The canvas owns one, feeds it the
// key notifications it acts on, and hears the end of every burst of nudges.
//
// States: idle; one nudge made, the delay pending; nudging at every frame. An arrow press
// leaves idle; releasing the last held arrow (or releaseAll()) ends the burst from either state.
#pragma once

#include "stage/time/Clock.h"

#include <QObject>
#include <QPointer>

namespace scrivel {

class ScrivelObjectManager;

class ObjectNudger : public QObject {
    Q_OBJECT
public:
    static constexpr int OBJECT_NUDGE_AMOUNT = 1;
    static constexpr int OBJECT_SHIFT_NUDGE_AMOUNT = 5;
    // Arrow keys held longer than this nudge at every frame.
    static constexpr int NUDGE_DELAY_MS = 500;

    explicit ObjectNudger(ScrivelObjectManager& objects);
    ~ObjectNudger() override;

    // A key went down or up, with Shift as it was then. Keys other than the arrows only
    // record Shift; while a burst runs, arrow presses (the key repeat too) only set the held
    // arrows that the per-frame nudges follow.
    void keyPressed(int key, bool shift);
    void keyReleased(int key, bool shift);
    // Forgets the held arrows and ends a running burst.
    void releaseAll();

signals:
    // A burst of nudges has ended: the selection has come to rest where the arrows left it.
    void burstEnded();

private:
    // The flag of an arrow key, or none for another key.
    bool* arrowFlag(int key);
    void nudge();
    // The one place a burst ends; nothing happens while idle.
    void endBurst();

    ScrivelObjectManager& _objects;
    bool _leftDown = false;
    bool _upDown = false;
    bool _rightDown = false;
    bool _downDown = false;
    bool _shiftDown = false;
    bool _nudging = false;
    stage::Clock::Handle _delay = 0;
    QPointer<stage::Clock> _clock;
    QMetaObject::Connection _frameNudges;
};

} // namespace scrivel
