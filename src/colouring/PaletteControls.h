// Typed handles to every control of the colouring screen, found once by name when the screen
// is built, and the writing of the palette's view into them. It also puts the controls where a
// layout places them, the drop-down list and its caption included, which stand elsewhere while
// the text tools use them. The screen (DCLS) owns it; the controls belong to the screen's node.
#pragma once

#include "colouring/ColouringLayout.h"
#include "colouring/PaletteView.h"
#include "stage/controls/ListRows.h"

#include <array>
#include <vector>

namespace stage {
class CheckBox;
class ColorPicker;
class DropDown;
class LookButton;
class Node;
class PushButton;
class Slider;
class TextBox;
} // namespace stage

namespace colouring {

class ItemButton;

class PaletteControls {
public:
    // `screen` holds the controls of `layout` (buildColouringControls), which stand there.
    PaletteControls(stage::Node& screen, const ColouringLayout& layout);

    // Moves every control to its place in `layout`, which holds the same elements; an open
    // list or colour grid stays open, beside its control's new place.
    void place(const ColouringLayout& layout);
    // Writes what the palette shows into the controls; `comboEntries` are the entries of the
    // list it shows. Setting them from here runs no handler.
    void show(const PaletteView& view, std::vector<stage::DropDownEntry> comboEntries);

    ItemButton& tool(ToolKind kind) const;
    stage::PushButton& undo() const { return *_undo; }
    stage::PushButton& redo() const { return *_redo; }
    stage::PushButton& clear() const { return *_clear; }
    stage::PushButton& save() const { return *_save; }
    stage::PushButton& print() const { return *_print; }
    stage::LookButton& zoom() const { return *_zoom; }
    stage::Slider& slider(int index) const { return *_sliders.at(index); }
    stage::DropDown& combo() const { return *_combo; }
    stage::ColorPicker& fillPicker() const { return *_fill; }
    stage::ColorPicker& strokePicker() const { return *_stroke; }
    stage::CheckBox& outline() const { return *_outline; }
    stage::Slider& zoomSlider() const { return *_zoomSlider; }
    stage::Node& zoomIcon() const { return *_zoomIcon; }
    stage::TextBox& hint() const { return *_hint; }

private:
    void placeCombo();

    ColouringLayout _layout;
    // The elements in the layout's order, which every layout shares.
    std::vector<stage::Node*> _elements;
    std::array<ItemButton*, ALL_TOOL_KINDS.size()> _tools {};
    stage::PushButton* _undo;
    stage::PushButton* _redo;
    stage::PushButton* _clear;
    stage::PushButton* _save;
    stage::PushButton* _print;
    stage::LookButton* _zoom;
    std::array<stage::Slider*, 3> _sliders {};
    std::array<stage::TextBox*, 3> _sliderLabels {};
    stage::DropDown* _combo;
    stage::TextBox* _comboLabel;
    stage::ColorPicker* _fill;
    stage::ColorPicker* _stroke;
    stage::CheckBox* _outline;
    stage::Slider* _zoomSlider;
    stage::Node* _zoomIcon;
    stage::TextBox* _hint;
    bool _comboAtFontPlace = false;
};

} // namespace colouring
