// The names of the formats in which the canvas exchanges its objects (getObjectData,
// setObjectData). "degrafa" is the only one; DegrafaConverter reads and writes it.
#pragma once

#include <QString>

namespace scrivel {

class FormatType {
public:
    static inline const QString DEGRAFA = QStringLiteral("degrafa");
};

} // namespace scrivel
