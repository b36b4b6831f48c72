// The common part of the objects that carry vector marks (brush, line, shape): a mark container
// that the subclass draws its definition into, and above it a selection layer that shows a red
// frame with a glow while the object is selected. Such objects never enter text editing.
#pragma once

#include "scrivel/display/ScrivelObject.h"

namespace scrivel {

class GeometryObject : public ScrivelObject {
    Q_OBJECT
public:
    // The mark container is named "brush_mark_container", "line_container" or
    // "shape_container" by the subclass; the selection layer is "selection_rectangle".
    explicit GeometryObject(const QString& markContainerName);

    // Draws the frame around the mark's current bounds when true; clears it when false.
    void setSelected(bool selected) override;
    // These objects never edit and never send edit events.
    void setEditing(bool) override { }
    // The mark alone counts: the selection frame and its glow are no part of the shape.
    bool hitsShape(const QPointF& globalPoint) const override;
    QRectF shapeBounds(const stage::Node* space) const override;

    const stage::Node& markContainer() const { return *_markContainer; }
    const stage::Node& selectionLayer() const { return *_selectionLayer; }

protected:
    stage::Node& markContainer() { return *_markContainer; }
    void updateSelectionRectangle() override;

private:
    stage::Node* _markContainer;
    stage::Node* _selectionLayer;
};

} // namespace scrivel
