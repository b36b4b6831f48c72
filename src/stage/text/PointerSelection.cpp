/*
 * Turns the box's press and double-tap signals into selection calls on it. The selection lives
 * only in the box, and the anchor is worked out from it again at each step, so a drag carries on
 * from whatever the press left selected.
 */
#include "stage/text/PointerSelection.h"

#include "stage/display/Stage.h"
#include "stage/text/TextBox.h"

namespace stage {

PointerSelection::PointerSelection(TextBox& box)
    : _box(box)
{
    QObject::connect(&box, &Node::pressed, &box, [this](const PointerEvent& e) { press(e); });
    QObject::connect(
        &box, &Node::doubleTapped, &box, [this](const PointerEvent& e) { doubleTap(e); });
}

int PointerSelection::anchor() const
{
    // With 2 to 5 selected and the caret at 2, the anchor is 5.
    return _box.caretIndex() == _box.selectionEndIndex() ? _box.selectionBeginIndex()
                                                         : _box.selectionEndIndex();
}

void PointerSelection::press(const PointerEvent& event)
{
    Stage* stage = _box.stage();
    if (!_box.selectable() || !stage)
        return;
    // Focus comes before the drag starts, since drag() ignores moves while the box lacks it.
    stage->setFocus(&_box);
    const int position = _box.cursorPositionAt(event.localPos(&_box));
    _box.setSelection(event.shift ? anchor() : position, position);
    _drag.start(stage, [this](const PointerEvent& e) { drag(e); });
}

void PointerSelection::drag(const PointerEvent& event)
{
    if (_box.hasFocus())
        _box.setSelection(anchor(), _box.cursorPositionAt(event.localPos(&_box)));
}

void PointerSelection::doubleTap(const PointerEvent& event)
{
    if (_box.selectable() && _box.hasFocus())
        _box.selectWordAt(_box.cursorPositionAt(event.localPos(&_box)));
}

} // namespace stage
