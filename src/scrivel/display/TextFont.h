// A font as the text tools know it: its name, its style, and whether the app embeds it or the
// device provides it. The colouring screen builds these from the platform's font list and
// hands them to TextSettings.
#pragma once

#include <QString>

namespace scrivel {

struct TextFont {
    QString fontName;
    QString fontStyle;
    bool embedded = false;
    bool operator==(const TextFont&) const = default;
};

} // namespace scrivel
