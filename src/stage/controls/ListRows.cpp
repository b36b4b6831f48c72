#include "stage/controls/ListRows.h"

#include "stage/controls/Theme.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace stage {

namespace {
constexpr qreal TEXT_INSET = 18;
constexpr qreal ROW_TEXT = 24;
} // namespace

ListRows::ListRows(QStringList labels, int chosen, qreal width, qreal rowHeight)
    : _labels(std::move(labels))
    , _chosen(chosen)
    , _width(width)
    , _rowHeight(rowHeight)
{
}

int ListRows::rowAt(const QPointF& localPoint) const
{
    if (!contentBounds().contains(localPoint))
        return -1;
    const int row = static_cast<int>(std::floor(localPoint.y() / _rowHeight));
    return row >= 0 && row < rowCount() ? row : -1;
}

void ListRows::paintContent(QPainter& painter) const
{
    QRectF visible = contentBounds();
    if (painter.hasClipping())
        visible &= painter.clipBoundingRect();
    const int first = std::max(0, static_cast<int>(std::floor(visible.top() / _rowHeight)));
    const int last = std::min(rowCount() - 1, static_cast<int>(visible.bottom() / _rowHeight));
    painter.setRenderHint(QPainter::Antialiasing);
    for (int row = first; row <= last; ++row) {
        const QRectF box(0, row * _rowHeight, _width, _rowHeight);
        if (row == _chosen) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(opaqueColor(theme::HIGHLIGHT));
            painter.drawRoundedRect(box.adjusted(2, 2, -2, -2), 12, 12);
        } else if (row > 0 && row - 1 != _chosen) {
            painter.setPen(QPen(opaqueColor(theme::TRACK), 2));
            painter.drawLine(
                QPointF(TEXT_INSET, box.top()), QPointF(_width - TEXT_INSET, box.top()));
        }
        theme::paintLine(
            painter, box.adjusted(TEXT_INSET, 0, -TEXT_INSET, 0), _labels[row], ROW_TEXT);
    }
}

QRectF ListRows::contentBounds() const
{
    return {0, 0, _width, _rowHeight * rowCount()};
}

bool ListRows::hitContent(const QPointF& localPoint) const
{
    return contentBounds().contains(localPoint);
}

} // namespace stage
