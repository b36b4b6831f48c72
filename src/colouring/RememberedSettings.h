// The settings the palette remembers between tool choices, shared between tools: the brush
// size serves brush and eraser, the fill alpha serves the brush and shape fills, and so on.
// The palette owns one and changes it from the sliders and the drop-down list.
#pragma once

#include "stage/pixels/Image.h"

namespace colouring {

class RememberedSettings {
public:
    static constexpr stage::Argb START_FILL_COLOR = 0xFF0000;
    static constexpr stage::Argb START_STROKE_COLOR = 0x00FF00;
    static constexpr stage::Argb START_FONT_COLOR = 0x00FF00;
    static constexpr double START_FONT_SIZE = 14;

    double _brushSize = 2;
    stage::Argb _fillColor = START_FILL_COLOR;
    stage::Argb _strokeColor = START_STROKE_COLOR;
    double _fillAlpha = 1;
    double _strokeAlpha = 1;
    double _brushBlur = 0;
    stage::Argb _fontColor = START_FONT_COLOR;
    double _fontSize = START_FONT_SIZE;
    int _brushShapeIndex = 0;
    int _lineStyleIndex = 0;
    int _fontIndex = 0;
};

} // namespace colouring
