// The grid of colour swatches that a colour picker opens: columns and rows of swatches of a
// given size, with padding around the grid and between swatches, all set by the picker's
// styles. One node draws every swatch and maps a point to the swatch under it. The chosen
// colour's swatch wears a ring. Owned by the picker's open popup.
#pragma once

#include "stage/display/Node.h"

#include <QString>
#include <QVariant>
#include <vector>

namespace stage {

// The grid's styles, by the names a layout uses for them.
struct SwatchGridStyle {
    int columnCount = 12; // "columnCount"
    int rowCount = 10; // "rowCount"
    qreal swatchWidth = 50; // "swatchWidth"
    qreal swatchHeight = 50; // "swatchHeight"
    qreal backgroundPadding = 10; // "backgroundPadding": around the whole grid
    qreal swatchPadding = 4; // "swatchPadding": between neighbouring swatches

    // Sets the style called `name`; an unknown name or a value that is not a number of the
    // right range (counts 1 to 100, sizes above 0 up to 1000, paddings 0 to 1000) is ignored.
    // Returns whether the style was taken.
    bool set(const QString& name, const QVariant& value);
    QSizeF gridSize() const;
    bool operator==(const SwatchGridStyle&) const = default;
};

class SwatchGrid : public Node {
    Q_OBJECT
public:
    // Shows the first columnCount × rowCount of `colours`; cells beyond them stay empty.
    SwatchGrid(std::vector<Argb> colours, const SwatchGridStyle& style, Argb chosen);

    // The index of the colour under `localPoint`, or -1 (padding, an empty cell, outside).
    int indexAt(const QPointF& localPoint) const;
    Argb colourAt(int index) const { return _colours[static_cast<std::size_t>(index)]; }
    // The swatch rectangle of colour `index`.
    QRectF swatchRect(int index) const;
    int shownCount() const;

protected:
    void paintContent(QPainter& painter) const override;
    QRectF contentBounds() const override;
    bool hitContent(const QPointF& localPoint) const override;

private:
    std::vector<Argb> _colours;
    SwatchGridStyle _style;
    Argb _chosen;
};

} // namespace stage
