// The names of the formats in which the canvas exchanges its objects (getObjectData,
// setObjectData). "degrafa" is the only one; DegrafaConverter reads and writes it.
#pragma once

#include <QLatin1StringView>

namespace scrivel {

class FormatType {
public:
    static constexpr QLatin1StringView DEGRAFA {"degrafa"};
};

} // namespace scrivel
