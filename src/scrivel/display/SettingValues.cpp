/*
 * Converts between QVariant settings and the plain numbers a definition stores, and maps the three
 * outline setting names to an OutlinedFigure. Reading and writing cover the same names, and
 * neither draws: the calling object redraws when a write reports success.
 */
#include "scrivel/display/SettingValues.h"

#include "scrivel/values/EditableParams.h"

#include <cmath>

namespace scrivel::settings {

std::int32_t colourOf(const QVariant& value)
{
    // A −1, which marks an absent colour, comes through as −1.
    return static_cast<std::int32_t>(value.toLongLong());
}

QVariant colourValue(std::int64_t colour)
{
    return QVariant::fromValue<qint64>(colour);
}

std::optional<double> realOf(const QVariant& value)
{
    const double real = value.toDouble();
    if (!std::isfinite(real))
        return std::nullopt;
    return real;
}

std::optional<double> wholeOf(const QVariant& value)
{
    const std::optional<double> real = realOf(value);
    if (!real)
        return std::nullopt;
    // Cuts towards zero, so 4.9 becomes 4 and never 5.
    return std::trunc(*real);
}

std::optional<QVariant> readOutline(const OutlinedFigure& figure, const QString& param)
{
    if (param == EditableParams::STROKE_COLOR)
        return colourValue(figure.strokeColor());
    if (param == EditableParams::STROKE_ALPHA)
        return figure.strokeAlpha();
    if (param == EditableParams::STROKE_SIZE)
        return figure.strokeSize();
    return std::nullopt;
}

// Each false return comes before any setter runs, so a refused value leaves the figure as it was
// and the caller can skip its redraw.
bool writeOutline(OutlinedFigure& figure, const QString& param, const QVariant& value)
{
    if (param == EditableParams::STROKE_COLOR) {
        figure.setStrokeColor(colourOf(value));
    } else if (param == EditableParams::STROKE_ALPHA) {
        const std::optional<double> alpha = realOf(value);
        if (!alpha)
            return false;
        figure.setStrokeAlpha(*alpha);
    } else if (param == EditableParams::STROKE_SIZE) {
        const std::optional<double> size = wholeOf(value);
        if (!size)
            return false;
        figure.setStrokeSize(*size);
    } else {
        return false;
    }
    return true;
}

} // namespace scrivel::settings
