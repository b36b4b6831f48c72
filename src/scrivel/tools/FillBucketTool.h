// The fill bucket: a single-click raster tool that runs the canvas's flood fill with its
// settings at the press, so it never draws on the surface. The colouring screen owns it.
#pragma once

#include "scrivel/tools/BitmapTool.h"

namespace scrivel {

class FillBucketTool final : public BitmapTool {
public:
    explicit FillBucketTool(stage::Argb fillColor, bool useEntireCanvas = false);

    stage::Argb fillColor() const { return _fillColor; }
    void setFillColor(stage::Argb color) { _fillColor = color; }
    // Fill the region bounded on the whole picture rather than on the raster layer alone.
    bool useEntireCanvas() const { return _useEntireCanvas; }
    void setUseEntireCanvas(bool on) { _useEntireCanvas = on; }
    // Soft edges: the fill reaches into the anti-aliased rim of the outline.
    bool useAdvancedFill() const { return _useAdvancedFill; }
    void setUseAdvancedFill(bool on) { _useAdvancedFill = on; }
    // How far, in pixels, the soft edge is smoothed; a negative value is ignored.
    int smoothStrength() const { return _smoothStrength; }
    void setSmoothStrength(int strength);

    ToolGesture press(ToolContext& context, const ToolInput& input) override;

private:
    // The fill is made at the press; nothing is drawn on the surface.
    void draw(stage::Node&, const QPointF&, const std::optional<QPointF>&) override { }

    stage::Argb _fillColor;
    bool _useEntireCanvas;
    bool _useAdvancedFill = true;
    int _smoothStrength = 8;
};

} // namespace scrivel
