// The brush and the eraser: a continuous tool that draws a dab at the press and a stroke piece
// for every pointer move on the canvas's drawing surface, in one of the BrushType tips. In
// ToolMode::ERASE the surface clears the raster under it at every step. In object-drawing mode
// the release makes a BrushObject from getBrushDefinition(). The colouring screen owns its
// brush and eraser tools.
#pragma once

#include "scrivel/display/BrushDefinition.h"
#include "scrivel/tools/BitmapTool.h"

#include <memory>

namespace scrivel {

class BrushTool final : public BitmapTool {
public:
    BrushTool(double size, stage::Argb color, double alpha, double blur, const QString& brushType,
        const QString& toolMode = {}, bool objectDrawingMode = false);

    // A BrushType; anything else becomes ROUND.
    void setType(const QString& type) override;
    // The tip's width in pixels; a value of 0 or less is ignored.
    double size() const { return _size; }
    void setSize(double size);
    stage::Argb color() const { return _color; }
    void setColor(stage::Argb color) { _color = color; }
    double alpha() const { return _alpha; }
    void setAlpha(double alpha) { _alpha = alpha; }
    // Blur radius in pixels, 0 for none; a negative value is ignored.
    double blur() const { return _blur; }
    void setBlur(double blur);

    // The stroke since the last reset, relative to its top-left corner (the definition's
    // `position`); none when nothing was drawn.
    std::shared_ptr<BrushDefinition> getBrushDefinition();

private:
    // One point makes a dab; two make a stroke piece from `point1` to `point2`.
    void draw(stage::Node& drawingTarget, const QPointF& point1,
        const std::optional<QPointF>& point2) override;
    // The blur shown on the zoomed surface is given in screen pixels; the raster gets it in
    // canvas pixels.
    void prepareCommit(ToolContext& context) override;
    std::unique_ptr<ScrivelObject> makeObject() override;

    double _size = 1;
    stage::Argb _color = 0;
    double _alpha = 1;
    double _blur = 0;
};

} // namespace scrivel
