// The styles of a straight line drawn by LineTool and kept in a LineDefinition.
#pragma once

#include <QLatin1StringView>
#include <QString>

namespace scrivel {

class LineType {
public:
    static constexpr QLatin1StringView SOLID {"solid"};
    static constexpr QLatin1StringView DASHED {"dashed"};
    static constexpr QLatin1StringView DOTTED {"dotted"};

    // True exactly when `type` is one of the constants above.
    static bool validType(const QString& type);
};

} // namespace scrivel
