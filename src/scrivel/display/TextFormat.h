// The character format of a text: font name, size in pixels, colour and the character
// attributes. TextSettings holds one shared, so that a caller may change its size or colour in
// place and the text object applies it at its next write.
#pragma once

#include "stage/pixels/Image.h"

#include <QString>

namespace scrivel {

struct TextFormat {
    QString font;
    double size = 12;
    stage::Argb color = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const TextFormat&) const = default;
};

} // namespace scrivel
