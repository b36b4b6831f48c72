// How the object manager compares the values that objects give for one restylable setting (an
// EditableParams name), to tell whether a selection agrees on it. The objects themselves read
// and write their settings; this is only the manager's rule of sameness.
#pragma once

#include <QString>
#include <QVariant>

namespace scrivel {

// Whether two values read for `param` are the same setting: fonts compare as the same font,
// text sizes as whole numbers.
bool sameSetting(const QString& param, const QVariant& a, const QVariant& b);

} // namespace scrivel
