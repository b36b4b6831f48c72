// What the palette's controls show: the three sliders with their captions, the drop-down list
// with its caption, the two colour pickers and the marked tool button. The palette keeps this
// picture of its controls up to date, and the screen writes it into the controls, which runs
// none of their handlers; a control the user moves reports back to the palette.
#pragma once

#include "colouring/PaletteLists.h"
#include "colouring/ToolKind.h"
#include "stage/pixels/Image.h"

#include <QString>
#include <array>

namespace colouring {

struct SliderView {
    bool visible = true; // the caption shows and hides with its slider
    QString caption;
    double captionAlpha = 1;
    bool enabled = true;
    double minimum = 0;
    double maximum = 1;
    double step = 0.1;
    double value = 0;
    bool operator==(const SliderView&) const = default;
};

struct ComboView {
    bool visible = true;
    QString caption;
    ListKind list = ListKind::BrushShapes;
    int index = 0;
    // For the text tools the list stands where the second slider stands, since that slider
    // is hidden then; otherwise at its start position.
    bool atSecondSliderPlace = false;
    bool operator==(const ComboView&) const = default;
};

struct PickerView {
    bool enabled = true;
    stage::Argb color = 0;
    bool operator==(const PickerView&) const = default;
};

struct PaletteView {
    std::array<SliderView, 3> sliders;
    ComboView combo;
    PickerView fillPicker;
    PickerView strokePicker;
    ToolKind marked = ToolKind::Brush;
    bool operator==(const PaletteView&) const = default;
};

} // namespace colouring
