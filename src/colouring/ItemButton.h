// A tool button of the colouring screen: an icon over `button_states_mc`, a child with the
// looks "up", "over" and "selected". A selected button shows "selected"; an unselected one
// shows "over" while the pointer rolls over it with no button held and "up" otherwise. The
// layout creates one per tool and owns it; the screen connects its taps (clicked).
#pragma once

#include "colouring/ButtonLooks.h"

#include <QByteArray>
#include <QSizeF>

namespace colouring {

class ItemButton : public stage::Node {
    Q_OBJECT
public:
    static constexpr QLatin1StringView UP {"up"};
    static constexpr QLatin1StringView OVER {"over"};
    static constexpr QLatin1StringView SELECTED {"selected"};

    // A button of `size` with the SVG `icon` centred on it.
    ItemButton(QSizeF size, const QByteArray& icon);

    bool selected() const { return _selected; }
    void setSelected(bool selected);
    ButtonLooks& button_states_mc() { return *_states; }
    const ButtonLooks& button_states_mc() const { return *_states; }
    QSizeF size() const { return _size; }

private:
    void rollOver();
    void rollOut();
    bool buttonHeld() const;

    ButtonLooks* _states;
    QSizeF _size;
    bool _selected = false;
};

} // namespace colouring
