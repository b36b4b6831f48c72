// The seven tools of the colouring screen, made with their settings at creation: brush and
// eraser, line, one shape tool for rectangles and ovals, fill bucket, selection and text. The
// screen owns them through this set and hands the active one to the canvas; every raster tool
// paints into the canvas's raster layer, and only the text tool makes objects.
#pragma once

#include "colouring/ToolKind.h"
#include "scrivel/display/TextSettings.h"
#include "scrivel/tools/BrushTool.h"
#include "scrivel/tools/FillBucketTool.h"
#include "scrivel/tools/LineTool.h"
#include "scrivel/tools/SelectionTool.h"
#include "scrivel/tools/ShapeTool.h"
#include "scrivel/tools/TextTool.h"

namespace colouring {

struct ColouringTools {
    // `firstFont` is the first entry of the font list, for the text tool's settings.
    explicit ColouringTools(const scrivel::TextFont& firstFont);

    // The tool behind a button; rectangle and oval give the same shape tool.
    scrivel::ITool& toolFor(ToolKind kind);

    scrivel::BrushTool brush;
    scrivel::BrushTool eraser;
    scrivel::LineTool line;
    scrivel::ShapeTool shape;
    scrivel::FillBucketTool fillBucket;
    scrivel::SelectionTool selection;
    scrivel::TextTool text;
};

} // namespace colouring
