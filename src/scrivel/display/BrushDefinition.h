// The record of one brush mark: its style and its path, with the path's points relative to
// `position`, the mark's top-left corner on the canvas when it was made. BrushTool makes one
// at the end of an object-layer stroke, the vector-data reader makes one per brush group, and
// a BrushObject holds it shared, so restyling is: read it, change it, write it back.
#pragma once

#include "scrivel/display/FigurePath.h"
#include "stage/pixels/Image.h"

#include <QPointF>
#include <QString>
#include <memory>
#include <vector>

namespace scrivel {

class BrushDefinition : public FigurePath {
public:
    BrushDefinition(QString type, stage::Argb color, double alpha, double size, double blur,
        std::vector<int> commands, std::vector<double> drawingData, QPointF position)
        : FigurePath(std::move(type), std::move(commands), std::move(drawingData), position)
        , _color(color)
        , _alpha(alpha)
        , _size(inRangeOrZero(size))
        , _blur(inRangeOrZero(blur))
    {
    }

    // A new definition with the same values and lists of its own.
    std::shared_ptr<BrushDefinition> clone() const
    {
        return std::make_shared<BrushDefinition>(*this);
    }

    stage::Argb color() const { return _color; }
    void setColor(stage::Argb color) { _color = color; }
    double alpha() const { return _alpha; }
    void setAlpha(double alpha) { _alpha = alpha; }
    // Stroke width of a round brush; the other tips are closed outlines already.
    double size() const { return _size; }
    void setSize(double size)
    {
        if (isInRange(size))
            _size = size;
    }
    double blur() const { return _blur; }
    void setBlur(double blur)
    {
        if (isInRange(blur))
            _blur = blur;
    }

private:
    stage::Argb _color;
    double _alpha;
    double _size;
    double _blur;
};

} // namespace scrivel
