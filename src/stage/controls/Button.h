// What every tappable control shares: an enabled state (a disabled control ignores the pointer and
// shows at half opacity), a pressed look while a finger holds it, and a touch target never smaller
// than theme::MIN_TARGET, even when the control is drawn smaller, and one sound for every tap: the
// plain tap sound, unless what the tap runs plays a sound of its own. Subclasses draw their looks
// into skin(). Owned by its parent node like every node. Controls that handle the pointer their own
// way (the slider) take the disabled look and the touch target from the two functions below.
#pragma once

#include "stage/display/Node.h"
#include "stage/display/PointerWatch.h"

namespace stage {

class Button : public Node {
    Q_OBJECT
public:
    Button();

    bool enabled() const { return _enabled; }
    // A disabled control shows at 50 % opacity and reacts to nothing; its owner should not dim
    // it again.
    void setEnabled(bool enabled);
    bool isPressed() const { return _pressed; }
    // Off for a button whose action answers with its own sound only later (a save that the
    // platform confirms), so that the tap does not answer twice.
    void setPlainTapSound(bool plays) { _plainTapSound = plays; }

protected:
    // The node the looks are drawn into; it is dimmed when disabled and nudged down while
    // pressed.
    Node* skin() const { return _skin; }
    // Sets the drawn area of the looks (this node's coordinates); the touch target is that
    // area grown to at least theme::MIN_TARGET each way around its centre.
    void setFaceRect(const QRectF& face);
    // Called on a tap (a press and a release on the control) while it is enabled. The control
    // may be destroyed by what this calls, so nothing may touch it afterwards.
    virtual void tapped() = 0;
    // Called after the enabled state changed, for controls that must close what they opened.
    virtual void enabledChanged() { }

private:
    void setPressed(bool pressed);

    Node* _skin;
    bool _enabled = true;
    bool _pressed = false;
    bool _plainTapSound = true;
    PointerWatch _releaseWatch;
};

// Shows `skin` at full or at theme::DISABLED_ALPHA opacity and lets `control` take the pointer
// only while enabled.
void showEnabled(Node& control, Node& skin, bool enabled);
// Draws the invisible touch target into `control`'s own graphics: `face` (the control's
// coordinates) grown to at least theme::MIN_TARGET each way around its centre.
void drawTouchTarget(Node& control, const QRectF& face);

} // namespace stage
