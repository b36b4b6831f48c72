// What a tool reaches while it handles a gesture on the canvas: the drawing surface for the
// stroke in progress, the canvas's raster edit, its objects, and the zoom. The canvas
// implements it for its tool loop, which hands it to the active tool's hooks; tools never keep
// it.
#pragma once

#include "scrivel/display/ScrivelObject.h"
#include "stage/pixels/Image.h"

#include <QList>
#include <QPointF>
#include <memory>

namespace stage {
class Node;
}

namespace scrivel {

class RasterEdit;
class ScrivelObjectManager;

// One pointer event as a tool sees it: the point in canvas pixels, Shift, and the node hit.
struct ToolInput {
    QPointF point;
    bool shift = false;
    stage::Node* target = nullptr;
};

class ToolContext {
public:
    // The vector layer that shows the stroke in progress, in canvas pixels.
    virtual stage::Node& surface() = 0;
    // The gesture's raster transaction; the tool opens it and commits it at its release.
    virtual RasterEdit& rasterEdit() = 0;
    virtual ScrivelObjectManager& objectManager() = 0;
    virtual const stage::Node& objectLayer() const = 0;
    virtual double zoom() const = 0;
    // The objects whose drawn shape covers `point`, bottom first.
    virtual QList<ScrivelObject*> objectsAt(const QPointF& point) const = 0;
    // Puts a new object on top of the object layer; the one way a tool adds objects.
    virtual ScrivelObject* addObject(std::unique_ptr<ScrivelObject> object) = 0;
    // Selects the objects under `point` and deletes those not being edited.
    virtual void eraseObjectsAt(const QPointF& point) = 0;
    // The canvas's flood fill of the raster layer, a transaction of its own.
    virtual void fillAt(const QPointF& point, stage::Argb color, bool useEntireCanvas,
        bool useAdvancedFill, int smoothStrength)
        = 0;

protected:
    ~ToolContext() = default;
};

} // namespace scrivel
