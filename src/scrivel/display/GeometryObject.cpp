/*
 * Gives a vector-mark object its two layers and answers hit and bounds queries from the mark layer
 * alone. Selecting measures the mark and draws a frame and glow on the selection layer;
 * deselecting clears both. The show flag merely hides or shows that layer, so a frame already
 * drawn survives being hidden.
 */
#include "scrivel/display/GeometryObject.h"

namespace scrivel {

GeometryObject::GeometryObject(const QString& markContainerName)
{
    _markContainer = make<stage::Node>();
    _markContainer->setObjectName(markContainerName);
    _selectionLayer = make<stage::Node>();
    _selectionLayer->setObjectName(QStringLiteral("selection_rectangle"));
    // Keeps the frame and its glow from becoming mouse targets themselves.
    _selectionLayer->setMouseEnabled(false);
    _selectionLayer->setMouseChildren(false);
}

void GeometryObject::setSelected(bool selected)
{
    ScrivelObject::setSelected(selected);
    stage::Graphics& frame = _selectionLayer->graphics();
    frame.clear();
    if (!selected) {
        _selectionLayer->setFilters({});
        return;
    }
    // The frame is taken once, at selection: a later restyle leaves it at the old bounds.
    const QRectF box = _markContainer->bounds(this);
    // The box was measured in this object's own coordinates, so the frame stays right when the
    // object is moved.
    frame.lineStyle(1, SELECTED_COLOR, 1, true, stage::CapsStyle::Square, stage::JointStyle::Miter);
    frame.drawRect(box.x(), box.y(), box.width(), box.height());
    _selectionLayer->setFilters({selectionGlow(SELECTED_COLOR, false)});
}

bool GeometryObject::hitsShape(const QPointF& globalPoint) const
{
    // A hidden object is never hit, whatever its mark covers.
    return visible() && _markContainer->hitTestPoint(globalPoint, true);
}

QRectF GeometryObject::shapeBounds(const stage::Node* space) const
{
    return _markContainer->bounds(space);
}

void GeometryObject::updateSelectionRectangle()
{
    _selectionLayer->setVisible(showSelectionRectangle());
}

} // namespace scrivel
