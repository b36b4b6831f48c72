// The base of everything on the canvas's object layer: a movable, selectable display node with
// its own drawing. The object layer owns the objects; the object manager only lists them and
// drives `selected` and `editing`. An object announces its own entering and leaving of text
// editing through scrivelObjectEvent(); selection looks are drawn by the subclasses.
#pragma once

#include "scrivel/events/ScrivelObjectEvent.h"
#include "stage/display/Node.h"

namespace scrivel {

class ScrivelObject : public stage::Node {
    Q_OBJECT
public:
    static constexpr stage::Argb SELECTED_COLOR = 0xFF0000;
    static constexpr stage::Argb EDIT_COLOR = 0xFFCC00;
    // The outer glow that marks a selected or edited object, in `color`; with `knockout` only
    // the glow shows, not what it surrounds.
    static stage::GlowFilter selectionGlow(stage::Argb color, bool knockout);

    ScrivelObject() = default;

    virtual void setSelected(bool selected) { _selected = selected; }
    virtual bool selected() const { return _selected; }
    // Stores the flag, then lets the subclass show or hide its selection look.
    virtual void setShowSelectionRectangle(bool show);
    virtual bool showSelectionRectangle() const { return _showSelectionRectangle; }
    // Sends ENTER_EDIT or EXIT_EDIT when the value changes, and only then stores it, so a
    // receiver still reads the old value during the notification.
    virtual void setEditing(bool editing);
    virtual bool editing() const { return _editing; }

signals:
    void scrivelObjectEvent(const scrivel::ScrivelObjectEvent& event);

protected:
    virtual void updateSelectionRectangle() { }

private:
    bool _selected = false;
    bool _editing = false;
    bool _showSelectionRectangle = true;
};

} // namespace scrivel
