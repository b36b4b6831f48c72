// The keyboard shortcuts of the objects (Delete, and the arrow keys with continuous nudging)
// and the exchange of the objects as "degrafa" documents.
#include "scrivel/ScrivelCanvas.h"
#include "scrivel/converters/DegrafaConverter.h"
#include "scrivel/display/ScrivelObject.h"
#include "scrivel/values/FormatType.h"
#include "stage/display/Stage.h"

namespace scrivel {

// --- Keyboard -------------------------------------------------------------------------------

void ScrivelCanvas::startKeyboard()
{
    if (_keyStage)
        return;
    _keyStage = stage();
    connect(_keyStage, &stage::Stage::focusChanged, this, &ScrivelCanvas::followKeySource);
    followKeySource();
}

// Keys go to the focused node first and bubble from there, and a text box keeps the keys it
// uses for itself. The canvas hears every key whatever has the focus, so it listens where the
// keys arrive first: on the focused node, else on the stage.
void ScrivelCanvas::followKeySource()
{
    disconnect(_keyPressWatch);
    disconnect(_keyReleaseWatch);
    if (!_keyStage)
        return;
    _keySource = _keyStage->focus() ? _keyStage->focus() : _keyStage.data();
    _keyPressWatch = connect(_keySource, &Node::keyPressed, this,
        [this](const stage::KeyEvent& event) { keyboardShortcutHandler(event, true); });
    _keyReleaseWatch = connect(_keySource, &Node::keyReleased, this,
        [this](const stage::KeyEvent& event) { keyboardShortcutHandler(event, false); });
}

void ScrivelCanvas::keyboardShortcutHandler(const stage::KeyEvent& event, bool pressed)
{
    if (!_canvasEnabled)
        return;
    if (!pressed && event.key == Qt::Key_Delete) {
        _objectManager->deleteSelected();
        return;
    }
    _shiftDown = event.shift;
    bool* arrow = nullptr;
    switch (event.key) {
    case Qt::Key_Left:
        arrow = &_leftDown;
        break;
    case Qt::Key_Up:
        arrow = &_upDown;
        break;
    case Qt::Key_Right:
        arrow = &_rightDown;
        break;
    case Qt::Key_Down:
        arrow = &_downDown;
        break;
    default:
        break;
    }
    if (arrow)
        *arrow = pressed;
    if (pressed) {
        // While nudging runs, presses (the key repeat too) only set flags that the per-frame
        // nudges follow.
        if (arrow && !_nudging) {
            nudge();
            _nudgeClock = &stage::Clock::instance();
            _nudgeTimer = _nudgeClock->schedule(NUDGE_DELAY_MS, [this] {
                _nudgeTimer = 0;
                _frameNudges
                    = connect(_nudgeClock, &stage::Clock::frame, this, &ScrivelCanvas::nudge);
            });
        }
    } else if (!_leftDown && !_upDown && !_rightDown && !_downDown) {
        finishNudging();
    }
}

void ScrivelCanvas::nudge()
{
    _nudging = true;
    const double amount = _shiftDown ? OBJECT_SHIFT_NUDGE_AMOUNT : OBJECT_NUDGE_AMOUNT;
    const double dx = _leftDown ? -amount : _rightDown ? amount : 0;
    const double dy = _upDown ? -amount : _downDown ? amount : 0;
    _objectManager->moveSelectedObjects(dx, dy);
}

void ScrivelCanvas::releaseArrows()
{
    _leftDown = _upDown = _rightDown = _downDown = false;
    finishNudging();
}

// The nudges of one burst are one move, for the history.
void ScrivelCanvas::finishNudging()
{
    const bool burst = _nudging;
    stopNudging();
    if (burst)
        _objectManager->finishMove();
}

void ScrivelCanvas::stopNudging()
{
    if (_nudgeTimer != 0 && _nudgeClock)
        _nudgeClock->cancel(_nudgeTimer);
    _nudgeTimer = 0;
    disconnect(_frameNudges);
    _nudging = false;
}

// --- Object data ----------------------------------------------------------------------------

void ScrivelCanvas::setObjectData(const QString& xml, const QString& format)
{
    if (format != FormatType::DEGRAFA)
        return;
    for (std::unique_ptr<ScrivelObject>& object : DegrafaConverter::from(xml))
        _objectManager->addObject(std::move(object));
    _objectManager->deselectAll();
}

std::optional<QString> ScrivelCanvas::getObjectData(const QString& format) const
{
    if (format != FormatType::DEGRAFA)
        return std::nullopt;
    return DegrafaConverter::to(_objectManager->objectList());
}

std::optional<QString> ScrivelCanvas::getSelectedObjectData(const QString& format) const
{
    if (format != FormatType::DEGRAFA)
        return std::nullopt;
    QList<ScrivelObject*> selected = _objectManager->objectList();
    selected.removeIf([](const ScrivelObject* object) { return !object->selected(); });
    return DegrafaConverter::to(selected);
}

} // namespace scrivel
