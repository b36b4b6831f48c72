// Puts every control of the colouring screen on the screen node where the layout places it,
// named as the screen finds it, with the looks and starting values of the layout. The screen
// owns the controls through its node; behaviour is connected afterwards by the screen.
#pragma once

#include "colouring/PaletteView.h"

namespace stage {
class Node;
}

namespace colouring {

void buildColouringControls(stage::Node& screen);

// What the three sliders show as the layout makes them, before the first tool choice.
PaletteView layoutPaletteView();

} // namespace colouring
