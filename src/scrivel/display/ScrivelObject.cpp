/*
 * Holds the state and fallback behaviour shared by the canvas objects: a subclass that overrides
 * nothing offers no settings, ignores changes to them, writes nothing to a document and is
 * hit-tested and measured as a whole node.
 */
#include "scrivel/display/ScrivelObject.h"

namespace scrivel {

ScrivelObject::ScrivelObject()
{
    // One event thread makes every object, so a plain count is unique.
    static Identity made = 0;
    // Counting up before storing makes the first identity 1, so no new object gets 0.
    _identity = ++made;
}

void ScrivelObject::setShowSelectionRectangle(bool show)
{
    _showSelectionRectangle = show;
    // TextObject's override reads the flag back to choose between glow and plain box, so it must
    // already be stored.
    updateSelectionRectangle();
}

void ScrivelObject::setEditing(bool editing)
{
    // Repeating the current value sends no second event.
    if (editing == _editing)
        return;
    emit scrivelObjectEvent(ScrivelObjectEvent({this},
        editing ? QString(ScrivelObjectEvent::ENTER_EDIT)
                : QString(ScrivelObjectEvent::EXIT_EDIT)));
    _editing = editing;
}

bool ScrivelObject::hitsShape(const QPointF& globalPoint) const
{
    return hitTestPoint(globalPoint, true);
}

QRectF ScrivelObject::shapeBounds(const stage::Node* space) const
{
    return bounds(space);
}

std::optional<QVariant> ScrivelObject::setting(const QString&) const
{
    return std::nullopt;
}

void ScrivelObject::changeSetting(const QString&, const QVariant&)
{
}

void ScrivelObject::writeDegrafa(degrafa::DocumentWriter&, const QString&) const
{
}

stage::GlowFilter ScrivelObject::selectionGlow(stage::Argb color, bool knockout)
{
    stage::GlowFilter glow;
    glow.color = color;
    glow.alpha = 1;
    glow.blurX = 4;
    glow.blurY = 4;
    glow.strength = 2;
    glow.quality = 3;
    glow.inner = false;
    glow.knockout = knockout;
    return glow;
}

} // namespace scrivel
