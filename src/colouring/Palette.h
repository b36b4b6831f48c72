// The behaviour of the colouring screen's tool palette: which tool is active, what every
// control shows for it, and what each change of a slider, a colour picker or the drop-down
// list does to the remembered settings and the tools. The screen (DCLS) owns the palette,
// feeds it the user's changes, and writes view() into the controls after each one.
#pragma once

#include "colouring/ColouringTools.h"
#include "colouring/PaletteCanvas.h"
#include "colouring/PaletteLists.h"
#include "colouring/PaletteView.h"
#include "colouring/RememberedSettings.h"
#include "scrivel/display/TextSettings.h"

namespace colouring {

enum class Picker { Fill, Stroke };

class Palette {
public:
    static constexpr double TOOL_SIZE_MIN = 2;
    static constexpr double TOOL_SIZE_MAX = 40;
    static constexpr double TEXT_SIZE_MIN = 10;
    static constexpr double TEXT_SIZE_MAX = 44;
    static constexpr double BLUR_MAX = 20;

    // `layoutView` is what the controls show as the layout made them; the palette starts from
    // it with the brush active and marked, the fill picker red, the stroke picker green and
    // disabled, and the brush shapes in the list. The brush becomes the canvas's tool.
    // The captions are in the language of `texts`.
    Palette(ColouringTools& tools, PaletteLists lists, const PaletteView& layoutView,
        PaletteCanvas& canvas, ColouringTexts texts = {});

    // A tap on a tool button: resets the controls, sets them for the tool, gives the tool
    // its settings and makes it the canvas's active tool.
    void setActiveTool(ToolKind kind);
    // The user moved slider 0, 1 or 2 to `value`.
    void sliderChanged(int slider, double value);
    void colorChanged(Picker picker, stage::Argb color);
    // The user chose entry `index` of the drop-down list; an index outside the list is ignored.
    void comboChanged(int index);
    // A text with this font and format was selected: the text controls follow it.
    void textSelected(const scrivel::TextFont& font, const scrivel::TextFormat& format);

    ToolKind activeTool() const { return _activeTool; }
    const PaletteView& view() const { return _view; }
    const RememberedSettings& settings() const { return _settings; }
    const PaletteLists& lists() const { return _lists; }

private:
    void resetControls();
    void chooseBrush(scrivel::BrushTool& tool, bool eraser);
    void chooseLine();
    void chooseShape(bool oval);
    void chooseTextTools(bool giveSettings);
    void hideAll();
    // The text tool gets fresh settings: the list's font, `size` and the fill picker's colour.
    void renewTextSettings(double size);
    void updateSelectedObjects();
    scrivel::BrushTool* activeBrush();
    double textToolSize() const;
    const scrivel::TextFont& chosenFont() const;

    ColouringTools& _tools;
    PaletteLists _lists;
    PaletteCanvas& _canvas;
    RememberedSettings _settings;
    PaletteView _view;
    ToolKind _activeTool = ToolKind::Brush;
    ColouringTexts _texts;
};

} // namespace colouring
