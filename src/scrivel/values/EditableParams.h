// The keys of a settings change for the selected objects: the object manager maps each key to
// the field it addresses in each kind of object (a text's font, a shape's fill colour, ...).
#pragma once

#include <QLatin1StringView>

namespace scrivel {

class EditableParams {
public:
    static constexpr QLatin1StringView FONT {"Font"};
    static constexpr QLatin1StringView TEXT_SIZE {"TextSize"};
    static constexpr QLatin1StringView FILL_TEXT_COLOR {"FillTextColor"};
    static constexpr QLatin1StringView FILL_ALPHA {"FillAlpha"};
    static constexpr QLatin1StringView STROKE_COLOR {"StrokeColor"};
    static constexpr QLatin1StringView STROKE_ALPHA {"StrokeAlpha"};
    static constexpr QLatin1StringView STROKE_SIZE {"StrokeSize"};
};

} // namespace scrivel
