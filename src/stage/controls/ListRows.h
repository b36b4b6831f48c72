// The rows of an open drop-down list, drawn by one node however many there are (the font list
// holds hundreds): only the rows inside the visible window are painted, and a point maps to its
// row by arithmetic. The chosen row is highlighted. Owned by the open list's scroll area.
#pragma once

#include "stage/display/Node.h"

#include <QStringList>

namespace stage {

class ListRows : public Node {
    Q_OBJECT
public:
    ListRows(QStringList labels, int chosen, qreal width, qreal rowHeight);

    int rowCount() const { return static_cast<int>(_labels.size()); }
    qreal rowHeight() const { return _rowHeight; }
    // The row under `localPoint`, or -1.
    int rowAt(const QPointF& localPoint) const;

protected:
    void paintContent(QPainter& painter) const override;
    QRectF contentBounds() const override;
    bool hitContent(const QPointF& localPoint) const override;

private:
    QStringList _labels;
    int _chosen;
    qreal _width;
    qreal _rowHeight;
};

} // namespace stage
