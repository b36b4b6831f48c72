// The figures that ShapeTool draws and a ShapeDefinition keeps.
#pragma once

#include <QLatin1StringView>
#include <QString>

namespace scrivel {

class ShapeType {
public:
    static constexpr QLatin1StringView RECTANGLE {"rectangle"};
    static constexpr QLatin1StringView SQUARE {"square"};
    static constexpr QLatin1StringView OVAL {"oval"};
    static constexpr QLatin1StringView CIRCLE {"circle"};

    // True exactly when `type` is one of the constants above.
    static bool validType(const QString& type);
};

} // namespace scrivel
