// Puts every control of the colouring screen on the screen node where the layout places it,
// named as the layout names it, with the looks and starting values of the layout, and draws the
// screen's background for the layout. The screen owns the controls through its node; behaviour
// is connected afterwards by the screen, through typed handles (PaletteControls).
#pragma once

#include "colouring/ColouringLayout.h"
#include "colouring/ColouringTexts.h"
#include "colouring/PaletteView.h"

namespace stage {
class Node;
class TextBox;
} // namespace stage

namespace colouring {

// The controls' words are English until showLayoutTexts() gives them the child's language.
void buildColouringControls(stage::Node& screen, const ColouringLayout& layout = portraitLayout());
// Puts `control` at the item's place: a control may take touches beyond what it draws, as the
// pickers do around their swatch, and its place is all of it.
void placeControl(stage::Node& control, const LayoutItem& item);
// The panels' colour over the whole area and white paper where the canvas stands at home.
void drawScreenBackground(stage::Node& screen, const ColouringLayout& layout);
// The layout's captions, the outline check box and the hint, in the language of `texts`.
void showLayoutTexts(stage::Node& screen, const ColouringTexts& texts);
// Shows `text` in a caption label, fitted to the label's place: broken onto a second line
// rather than shrunk below a readable size.
void showCaption(stage::TextBox& label, const QString& text);

// What the three sliders show as the layout makes them, before the first tool choice.
PaletteView layoutPaletteView(const ColouringTexts& texts = {});

} // namespace colouring
