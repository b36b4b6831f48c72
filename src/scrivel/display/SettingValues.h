// The value forms of restylable settings shared by the kinds of drawn object: colours travel as
// integers, sizes as whole pixels, and a line's and a shape's outline have the same three
// settings. Each object class reads and writes its own settings with these.
#pragma once

#include "scrivel/display/OutlinedFigure.h"

#include <QString>
#include <QVariant>
#include <cstdint>
#include <optional>

namespace scrivel::settings {

std::int32_t colourOf(const QVariant& value);
QVariant colourValue(std::int64_t colour);
// Sizes are whole pixels: the fraction is cut off. None for a value that is not finite.
std::optional<double> wholeOf(const QVariant& value);
// An alpha or other real; none when it is not finite.
std::optional<double> realOf(const QVariant& value);

// "StrokeColor", "StrokeAlpha" and "StrokeSize" of an outline; none for any other name.
std::optional<QVariant> readOutline(const OutlinedFigure& figure, const QString& param);
// Writes one of them; false when `param` is none of them or the value cannot be one.
bool writeOutline(OutlinedFigure& figure, const QString& param, const QVariant& value);

} // namespace scrivel::settings
