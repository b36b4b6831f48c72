// What the palette asks of the canvas: to take the chosen tool, whether objects are selected,
// and to restyle the selected texts. The colouring screen implements it over its canvas and
// object manager; tests put a recorder in its place.
#pragma once

#include "scrivel/display/TextSettings.h"
#include "scrivel/tools/ITool.h"
#include "stage/pixels/Image.h"

namespace colouring {

// The three settings handed to the selected objects under the keys "Font", "TextSize" and
// "FillTextColor".
struct SelectedTextSettings {
    scrivel::TextFont font;
    double textSize = 0;
    stage::Argb fillTextColor = 0;
    bool operator==(const SelectedTextSettings&) const = default;
};

class PaletteCanvas {
public:
    virtual ~PaletteCanvas() = default;
    virtual void setActiveTool(scrivel::ITool& tool) = 0;
    virtual bool areObjectsSelected() const = 0;
    virtual void changeSettingsForSelectedObjects(const SelectedTextSettings& settings) = 0;
};

} // namespace colouring
