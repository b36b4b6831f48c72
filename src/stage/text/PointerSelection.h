// How the pointer selects in a text box: a press takes the focus and places the caret (with
// Shift it extends the selection), a drag from that press selects up to the pointer wherever it
// goes, and a double tap selects the word under it. TextBox holds one from its construction and
// stops it when it leaves the stage; it acts through the box's public operations.
#pragma once

#include "stage/display/PointerWatch.h"

namespace stage {

class TextBox;
struct PointerEvent;

class PointerSelection {
public:
    explicit PointerSelection(TextBox& box);
    PointerSelection(const PointerSelection&) = delete;
    PointerSelection& operator=(const PointerSelection&) = delete;

    // Ends a drag in progress.
    void stop() { _drag.stop(); }

private:
    void press(const PointerEvent& event);
    void drag(const PointerEvent& event);
    void doubleTap(const PointerEvent& event);
    // Where the selection started: the end the caret is not at.
    int anchor() const;

    TextBox& _box;
    PointerWatch _drag;
};

} // namespace stage
