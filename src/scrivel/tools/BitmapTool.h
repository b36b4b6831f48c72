// The base of the tools that draw strokes and figures on the canvas's drawing surface (brush,
// eraser, line, shape) and of the fill bucket. A stroke draws on the surface with apply() at
// the press and at every move (a continuous tool one piece per move, a click-drag tool its
// figure from the press point anew); the release merges the surface into the raster with the
// tool's mode, or, in object-drawing mode, makes an object of what was drawn, and commits the
// gesture's raster edit. A tool keeps the path it drew (the `commands` and `drawingData`
// lists) until resetTool().
#pragma once

#include "scrivel/display/ScrivelObject.h"
#include "scrivel/tools/ITool.h"
#include "stage/display/Node.h"

#include <QPointF>
#include <memory>
#include <optional>
#include <vector>

namespace scrivel {

class BitmapTool : public ITool {
public:
    // OBJECT_LAYER while the object-drawing flag is set, else DRAWING_LAYER.
    QString layerType() const override;
    QString renderType() const override { return _renderType; }

    virtual QString type() const { return _type; }
    virtual void setType(const QString& type) { _type = type; }
    // A ToolMode: ToolMode::NONE paints over the raster, ToolMode::ERASE clears it.
    QString mode() const { return _mode; }
    void setMode(const QString& mode) { _mode = mode; }
    bool objectDrawingMode() const { return _objectDrawingMode; }
    void setObjectDrawingMode(bool on) { _objectDrawingMode = on; }

    // Draws on `drawingTarget`'s vector drawing: one point, or from `point1` to `point2`. A
    // point that is not finite is ignored.
    void apply(stage::Node& drawingTarget, const QPointF& point1);
    void apply(stage::Node& drawingTarget, const QPointF& point1, const QPointF& point2);

    ToolGesture press(ToolContext& context, const ToolInput& input) override;
    void move(ToolContext& context, const ToolInput& input) override;
    void release(ToolContext& context, const ToolInput& input) override;
    void abandon(ToolContext& context) override;
    // Forgets the path and the corners of what was drawn.
    virtual void resetTool();

    // The path drawn since the last reset, in the surface's coordinates.
    const std::vector<int>& commands() const { return _commands; }
    const std::vector<double>& drawingData() const { return _drawingData; }

protected:
    BitmapTool(QString renderType, QString mode, bool objectDrawingMode);

    // What apply() does in each tool; `point2` is none for a single point.
    virtual void draw(
        stage::Node& drawingTarget, const QPointF& point1, const std::optional<QPointF>& point2)
        = 0;

    // The point a move draws to from the press point `anchor`, with Shift held or not.
    virtual QPointF constrain(const QPointF& anchor, const QPointF& next, bool shift);
    // Just before the release commits the surface.
    virtual void prepareCommit(ToolContext&) { }
    // An object of what was drawn, for object-drawing mode; none when it is too small.
    virtual std::unique_ptr<ScrivelObject> makeObject() { return nullptr; }
    // An object of `Kind` made of what was drawn, named after its kind and the time and placed
    // where the drawing lies; none without a definition (the drawing was too small).
    template <class Kind, class Definition>
    static std::unique_ptr<ScrivelObject> objectOf(
        std::shared_ptr<Definition> definition, const char* namePrefix)
    {
        if (!definition)
            return nullptr;
        const QPointF at = definition->position();
        return placed(std::make_unique<Kind>(std::move(definition)), namePrefix, at);
    }
    static std::unique_ptr<ScrivelObject> placed(
        std::unique_ptr<ScrivelObject> object, const char* namePrefix, const QPointF& position);

    void addPoint(int command, const QPointF& point);
    void addCurve(const QPointF& control, const QPointF& anchor);

    // The box of every point of the path, control points included, for a definition, once
    // after the last apply(): widens the corners over the path and makes the path's data
    // relative to the top-left corner. Gives nothing when the path is empty.
    struct Figure {
        QPointF topLeft;
        double width = 0;
        double height = 0;
    };
    std::optional<Figure> figure();

    QString _type;
    std::vector<int> _commands;
    std::vector<double> _drawingData;
    std::optional<QPointF> _topLeft;
    std::optional<QPointF> _bottomRight;

private:
    // One step of the stroke: the figure or the next piece up to `point`.
    void step(ToolContext& context, const QPointF& point, bool shift, bool realMove);
    // Merges the surface into the raster with the tool's mode, over only what it covers.
    void compositeSurface(ToolContext& context, bool last);
    // The eraser's take from the objects under `point`, which an abandoned stroke gives back.
    void eraseObjects(ToolContext& context, const QPointF& point);
    void restoreErasedObjects(ToolContext& context);
    void endStroke(ToolContext& context);

    std::optional<QPointF> _previousPoint;
    // Every object as a document, from the eraser's first take until the stroke ends.
    std::optional<QString> _objectsBeforeErasing;
    QString _renderType;
    QString _mode;
    bool _objectDrawingMode;
};

} // namespace scrivel
