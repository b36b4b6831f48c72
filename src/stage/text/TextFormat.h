// The look of a run of characters in a text box: font name, size, colour and weight. A text box
// holds one for the text that is typed or set next, and applies others to the text already
// there; text settings of the drawing tools carry one as well.
#pragma once

#include "stage/pixels/Image.h"

#include <QColor>
#include <QString>

namespace stage {

struct TextFormat {
    QString font; // the font's name; empty for the app's default font
    qreal size = 12; // in layout units, like every other length on the stage
    Argb color = 0x000000; // 0xRRGGBB
    bool bold = false;
    bool operator==(const TextFormat&) const = default;
};

// An opaque colour of a 0xRRGGBB value, for Qt's painting.
inline QColor opaqueColor(Argb rgb)
{
    return QColor::fromRgb(rgb & 0xFFFFFF);
}

} // namespace stage
