/*
 * Lays out colour swatches in rows, paints them in one node and finds the swatch under a point.
 * SwatchGridStyle checks and holds the measurements; swatchRect() turns an index into a rectangle,
 * and both painting and indexAt() rely on it, so what is seen and what is hit agree. Colours
 * beyond columns × rows are not shown.
 */
#include "stage/controls/SwatchGrid.h"

#include "stage/controls/Theme.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>

namespace stage {

namespace {

constexpr Argb GRID_BACKGROUND = 0xE9EDF7;

// Gives nothing for a value that does not convert, is not finite, lies outside low to high (both
// allowed), or has a fraction where `whole` is asked for.
std::optional<double> numberOf(const QVariant& value, double low, double high, bool whole)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || !std::isfinite(number) || number < low || number > high)
        return std::nullopt;
    if (whole && number != std::floor(number))
        return std::nullopt;
    return number;
}

} // namespace

bool SwatchGridStyle::set(const QString& name, const QVariant& value)
{
    const bool count = name == QLatin1String("columnCount") || name == QLatin1String("rowCount");
    const bool size = name == QLatin1String("swatchWidth") || name == QLatin1String("swatchHeight");
    const bool padding
        = name == QLatin1String("backgroundPadding") || name == QLatin1String("swatchPadding");
    if (!count && !size && !padding)
        return false;
    const auto number = count ? numberOf(value, 1, 100, true) : numberOf(value, 0, 1000, false);
    // numberOf() lets 0 through because paddings may be 0; a swatch size may not, as indexAt()
    // divides by size plus padding.
    if (!number || (size && *number <= 0))
        return false;
    if (name == QLatin1String("columnCount"))
        columnCount = static_cast<int>(*number);
    else if (name == QLatin1String("rowCount"))
        rowCount = static_cast<int>(*number);
    else if (name == QLatin1String("swatchWidth"))
        swatchWidth = *number;
    else if (name == QLatin1String("swatchHeight"))
        swatchHeight = *number;
    else if (name == QLatin1String("backgroundPadding"))
        backgroundPadding = *number;
    else
        swatchPadding = *number;
    return true;
}

// Padding lies between swatches, so there is one gap fewer than columns or rows. The defaults give
// 20 + 12 · 50 + 11 · 4 = 664 wide and 20 + 500 + 36 = 556 high.
QSizeF SwatchGridStyle::gridSize() const
{
    return {2 * backgroundPadding + columnCount * swatchWidth + (columnCount - 1) * swatchPadding,
        2 * backgroundPadding + rowCount * swatchHeight + (rowCount - 1) * swatchPadding};
}

SwatchGrid::SwatchGrid(std::vector<Argb> colours, const SwatchGridStyle& style, Argb chosen)
    : _colours(std::move(colours))
    , _style(style)
    , _chosen(chosen)
{
}

int SwatchGrid::shownCount() const
{
    return std::min(static_cast<int>(_colours.size()), _style.columnCount * _style.rowCount);
}

// Indexes run along each row first. With the defaults, index 13 is column 1 of row 1, at 10 + 54 =
// 64 on both axes.
QRectF SwatchGrid::swatchRect(int index) const
{
    const int column = index % _style.columnCount, row = index / _style.columnCount;
    return {_style.backgroundPadding + column * (_style.swatchWidth + _style.swatchPadding),
        _style.backgroundPadding + row * (_style.swatchHeight + _style.swatchPadding),
        _style.swatchWidth, _style.swatchHeight};
}

int SwatchGrid::indexAt(const QPointF& localPoint) const
{
    const qreal x = localPoint.x() - _style.backgroundPadding;
    const qreal y = localPoint.y() - _style.backgroundPadding;
    if (x < 0 || y < 0)
        return -1;
    // Each cell is a swatch plus the gap after it. By default, x = 70 gives 60 / 54, so column 1.
    const int column = static_cast<int>(x / (_style.swatchWidth + _style.swatchPadding));
    const int row = static_cast<int>(y / (_style.swatchHeight + _style.swatchPadding));
    // Refused before the index is formed, where column 12 of row 0 would read as index 12, the
    // start of row 1.
    if (column >= _style.columnCount || row >= _style.rowCount)
        return -1;
    const int index = row * _style.columnCount + column;
    // The rectangle test rejects the gap inside a cell: x = 62 falls in column 0, whose swatch
    // ends at 60. The count test comes first and rejects empty cells in a part-filled grid.
    if (index >= shownCount() || !swatchRect(index).contains(localPoint))
        return -1;
    return index;
}

void SwatchGrid::paintContent(QPainter& painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // A pale tint behind the swatches lets the white one stand out.
    painter.setBrush(opaqueColor(GRID_BACKGROUND));
    painter.drawRect(contentBounds());
    const qreal radius = std::min(_style.swatchWidth, _style.swatchHeight) * 0.18;
    // Touching swatches (no padding) tile as plain squares; apart they read as round buttons.
    const bool apart = _style.swatchPadding > 0;
    int chosenIndex = -1;
    for (int i = 0; i < shownCount(); ++i) {
        painter.setBrush(opaqueColor(_colours[static_cast<std::size_t>(i)]));
        if (apart)
            painter.drawRoundedRect(swatchRect(i), radius, radius);
        else
            painter.drawRect(swatchRect(i));
        // Only the first match is remembered, so a colour listed twice wears one ring. A colour
        // not among those shown gets none.
        if (_colours[static_cast<std::size_t>(i)] == _chosen && chosenIndex < 0)
            chosenIndex = i;
    }
    // A pale swatch would lose a light ring, and a dark one a dark ring: the chosen swatch gets
    // both, white inside ink.
    if (chosenIndex >= 0) {
        // Drawn after the loop so that no neighbour paints over it. A pen straddles its path: the
        // ink ring, 4 wide at inset 2, covers 0 to 4 from the edge, and the white one, 3 wide at
        // 5.5, covers 4 to 7.
        const QRectF box = swatchRect(chosenIndex);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(opaqueColor(theme::INK), 4));
        painter.drawRoundedRect(box.adjusted(2, 2, -2, -2), radius, radius);
        painter.setPen(QPen(Qt::white, 3));
        painter.drawRoundedRect(box.adjusted(5.5, 5.5, -5.5, -5.5), radius, radius);
    }
}

QRectF SwatchGrid::contentBounds() const
{
    return {QPointF(), _style.gridSize()};
}

// Padding and empty cells count as hits too; indexAt() tells them from swatches by returning -1.
bool SwatchGrid::hitContent(const QPointF& localPoint) const
{
    return contentBounds().contains(localPoint);
}

} // namespace stage
