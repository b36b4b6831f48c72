/*
 * Turns a node's pointer signals into a pressed look and into tapped(), both only while the button
 * is enabled. The looks sit in the skin node, which moves and dims, while the touch target is
 * drawn into the button itself and stays put.
 */
#include "stage/controls/Button.h"

#include "stage/controls/Theme.h"
#include "stage/platform/SoundService.h"

#include <algorithm>

namespace stage {

namespace {
constexpr qreal PRESS_NUDGE = 3;
}

Button::Button()
    : _skin(make<Node>())
{
    setMouseChildren(false);
    setButtonMode(true);
    connect(this, &Node::pressed, this, [this] {
        if (!_enabled || !stage())
            return;
        setPressed(true);
        // The release is watched on the whole stage, so a finger lifted beside the button ends the
        // pressed look too.
        _releaseWatch.start(stage(), {}, [this](const PointerEvent&) { setPressed(false); });
    });
    connect(this, &Node::clicked, this, [this] {
        if (!_enabled)
            return;
        // Every tap answers with one sound: the action's own if the handler plays one, else
        // the plain tap. The handler may destroy this button, so only the service is asked
        // afterwards.
        SoundService& sounds = SoundService::instance();
        const bool plainTapSound = _plainTapSound;
        const unsigned long long before = sounds.requests();
        tapped();
        if (plainTapSound && sounds.requests() == before)
            sounds.play(Sound::Tap);
    });
    // Leaving the stage ends a press, so the skin is back at 0 when the button shows again.
    connect(this, &Node::removedFromStage, this, [this] { setPressed(false); });
}

void Button::setEnabled(bool enabled)
{
    if (enabled == _enabled)
        return;
    _enabled = enabled;
    showEnabled(*this, *_skin, enabled);
    // A button disabled while held must not stay nudged down.
    if (!enabled)
        setPressed(false);
    enabledChanged();
}

void Button::setFaceRect(const QRectF& face)
{
    drawTouchTarget(*this, face);
}

void Button::setPressed(bool pressed)
{
    if (pressed == _pressed)
        return;
    _pressed = pressed;
    _skin->setY(pressed ? PRESS_NUDGE : 0);
}

void showEnabled(Node& control, Node& skin, bool enabled)
{
    skin.setAlpha(enabled ? 1 : theme::DISABLED_ALPHA);
    control.setButtonMode(enabled);
}

void drawTouchTarget(Node& control, const QRectF& face)
{
    // Each side grows on its own: a wide but low face keeps its width and gains the same height
    // above and below.
    const qreal width = std::max(face.width(), theme::MIN_TARGET);
    const qreal height = std::max(face.height(), theme::MIN_TARGET);
    const QPointF centre = face.center();
    Graphics& graphics = control.graphics();
    graphics.clear();
    graphics.beginFill(0xFFFFFF, 0); // invisible, but it takes the touch
    graphics.drawRect(centre.x() - width / 2, centre.y() - height / 2, width, height);
    graphics.endFill();
}

} // namespace stage
