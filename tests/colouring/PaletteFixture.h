// A palette over the colouring screen's real tools, a small font list and a canvas stand-in
// that records what the palette asks of it.
#pragma once

#include "colouring/ColouringTools.h"
#include "colouring/Palette.h"

#include <gtest/gtest.h>
#include <vector>

namespace colouring::test {

class RecordingCanvas : public PaletteCanvas {
public:
    void setActiveTool(scrivel::ITool& tool) override { activeTool = &tool; }
    bool areObjectsSelected() const override { return objectsSelected; }
    void changeSettingsForSelectedObjects(const SelectedTextSettings& settings) override
    {
        changes.push_back(settings);
    }

    scrivel::ITool* activeTool = nullptr;
    bool objectsSelected = false;
    std::vector<SelectedTextSettings> changes;
};

// What the layout's sliders show before the first tool choice.
inline PaletteView layoutView()
{
    PaletteView view;
    view.sliders[0] = {true, "Brush Size", 1, true, 2, 40, 1, 2};
    view.sliders[1] = {true, "Brush Alpha", 1, true, 0, 1, 0.1, 1};
    view.sliders[2] = {true, "Brush Blur", 1, true, 0, 20, 1, 0};
    return view;
}

inline std::vector<stage::Font> testFonts()
{
    return {{"Alpha Sans", "Regular", true}, {"beta serif", "Book", false},
        {"Gamma Mono", "Regular", false}};
}

class PaletteTest : public ::testing::Test {
protected:
    PaletteTest()
        : lists(makePaletteLists(testFonts()))
        , tools(lists.fonts.front())
        , palette(tools, lists, layoutView(), canvas)
    {
    }

    const SliderView& slider(int i) const { return palette.view().sliders[i]; }
    const PaletteView& view() const { return palette.view(); }

    PaletteLists lists;
    ColouringTools tools;
    RecordingCanvas canvas;
    Palette palette;
};

} // namespace colouring::test
