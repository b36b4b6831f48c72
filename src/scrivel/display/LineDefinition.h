// The record of one straight line (solid, dashed or dotted): its style, the size of its path's
// bounding box and the path itself, relative to `position`, the line's top-left corner on the
// canvas when it was made. LineTool and the vector-data reader make them; a LineObject holds
// one shared, so restyling is: read it, change it, write it back.
#pragma once

#include "scrivel/display/OutlinedFigure.h"

#include <memory>

namespace scrivel {

// A line has no fill of its own: even its dots are filled with the outline's colour and alpha.
class LineDefinition : public OutlinedFigure {
public:
    // A line needs no more than the base: (type, strokeColor, strokeAlpha, strokeSize, width,
    // height, commands, drawingData, position).
    using OutlinedFigure::OutlinedFigure;

    // A new definition with the same values and lists of its own.
    std::shared_ptr<LineDefinition> clone() const
    {
        return std::make_shared<LineDefinition>(*this);
    }
};

} // namespace scrivel
