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

    int rowCount() const { return static_cast<int>(labels_.size()); }
    qreal rowHeight() const { return rowHeight_; }
    // The row under `localPoint`, or -1.
    int rowAt(const QPointF& localPoint) const;

protected:
    void paintContent(QPainter& painter) const override;
    QRectF contentBounds() const override;
    bool hitContent(const QPointF& localPoint) const override;

private:
    QStringList labels_;
    int chosen_;
    qreal width_;
    qreal rowHeight_;
};

} // namespace stage
