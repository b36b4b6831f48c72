// The base of everything on the canvas's object layer: a movable, selectable display node with
// its own drawing. The object layer owns the objects; the object manager only lists them and
// drives `selected` and `editing`. An object announces its own entering and leaving of text
// editing through scrivelObjectEvent(); selection looks are drawn by the subclasses.
#pragma once

#include "scrivel/events/ScrivelObjectEvent.h"
#include "stage/display/Node.h"

#include <QString>
#include <QVariant>
#include <cstdint>
#include <optional>

namespace scrivel {

namespace degrafa {
class DocumentWriter;
}

class ScrivelObject : public stage::Node {
    Q_OBJECT
public:
    static constexpr stage::Argb SELECTED_COLOR = 0xFF0000;
    static constexpr stage::Argb EDIT_COLOR = 0xFFCC00;
    // The outer glow that marks a selected or edited object, in `color`; with `knockout` only
    // the glow shows, not what it surrounds.
    static stage::GlowFilter selectionGlow(stage::Argb color, bool knockout);

    // Which object this is through undo and redo: a copy rebuilt from a history snapshot
    // takes the identity of the object the snapshot was taken from, so that the canvas knows
    // a snapshot's copy of a text it keeps. Every new object has one of its own.
    using Identity = std::uint64_t;

    ScrivelObject();

    Identity identity() const { return _identity; }
    void setIdentity(Identity identity) { _identity = identity; }

    virtual void setSelected(bool selected) { _selected = selected; }
    virtual bool selected() const { return _selected; }
    // Stores the flag, then lets the subclass show or hide its selection look.
    virtual void setShowSelectionRectangle(bool show);
    virtual bool showSelectionRectangle() const { return _showSelectionRectangle; }
    // Sends ENTER_EDIT or EXIT_EDIT when the value changes, and only then stores it, so a
    // receiver still reads the old value during the notification.
    virtual void setEditing(bool editing);
    virtual bool editing() const { return _editing; }

    // Whether the object's own drawn shape, without a selection frame or glow, covers the
    // point (stage coordinates), and the bounds of that shape in `space`'s coordinates.
    virtual bool hitsShape(const QPointF& globalPoint) const;
    virtual QRectF shapeBounds(const stage::Node* space) const;
    // An object with nothing in it, which the object manager does not keep once it is
    // neither selected nor edited (an empty text).
    virtual bool isEmpty() const { return false; }

    // The value of a restylable setting (an EditableParams name), or none when this kind of
    // object lacks it. Colours come as integers, sizes and alphas as reals, fonts as TextFont.
    virtual std::optional<QVariant> setting(const QString& param) const;
    // Applies `value` where this kind has `param`, through the object's definition or text
    // settings so that it redraws; other names, and values that cannot be the setting, are
    // ignored.
    virtual void changeSetting(const QString& param, const QVariant& value);
    // Writes the object into a "degrafa" document as the object at `index` of the list.
    virtual void writeDegrafa(degrafa::DocumentWriter& writer, const QString& index) const;

signals:
    void scrivelObjectEvent(const scrivel::ScrivelObjectEvent& event);

protected:
    virtual void updateSelectionRectangle() { }

private:
    Identity _identity;
    bool _selected = false;
    bool _editing = false;
    bool _showSelectionRectangle = true;
};

} // namespace scrivel
