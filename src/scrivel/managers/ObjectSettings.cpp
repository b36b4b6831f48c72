/*
 * Compares two setting values with QVariant equality, except text sizes, whose fractions are
 * dropped: 12.2 equals 12.9.
 */
#include "scrivel/managers/ObjectSettings.h"

#include "scrivel/values/EditableParams.h"

#include <cmath>

namespace scrivel {

bool sameSetting(const QString& param, const QVariant& a, const QVariant& b)
{
    if (param == EditableParams::TEXT_SIZE)
        return std::trunc(a.toDouble()) == std::trunc(b.toDouble());
    return a == b;
}

} // namespace scrivel
