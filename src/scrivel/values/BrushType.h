// The shapes of a brush tip. The values contain no "_" because they become part of object ids
// in the vector data, where "_" separates the pieces.
#pragma once

#include <QLatin1StringView>
#include <QString>

namespace scrivel {

class BrushType {
public:
    static constexpr QLatin1StringView ROUND {"round"};
    static constexpr QLatin1StringView SQUARE {"square"};
    static constexpr QLatin1StringView DIAMOND {"diamond"};
    static constexpr QLatin1StringView VERTICAL_LINE {"verticalLine"};
    static constexpr QLatin1StringView HORIZONTAL_LINE {"horizontalLine"};
    static constexpr QLatin1StringView FORWARD_LINE {"forwardLine"};
    static constexpr QLatin1StringView BACKWARD_LINE {"backwardLine"};

    // True exactly when `type` is one of the constants above.
    static bool validType(const QString& type);
};

} // namespace scrivel
