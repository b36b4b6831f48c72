// The box behind a text object's text: a white rectangle the size of the text box, seen either
// as a glow around the text (red while selected, amber while editing) or, with the selection
// frame hidden, as a plain white box behind the text. The text object owns it as its first
// child and switches between these looks as it is selected and edited.
#pragma once

#include "stage/display/Node.h"

namespace scrivel {

class TextBackground : public stage::Node {
    Q_OBJECT
public:
    TextBackground();

    // Redraws the white box from (0, 0) at `size`, the text box's current size.
    void drawBox(const QSizeF& size);

    // Not seen at all: the idle look.
    void showNothing();
    // Only a glow of `color` around the box; the box itself is knocked out.
    void showGlow(stage::Argb color);
    // The white box itself, without a glow.
    void showBox();
};

} // namespace scrivel
