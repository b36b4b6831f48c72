// Puts every control of the colouring screen on the screen node where the layout places it,
// named as the screen finds it, with the looks and starting values of the layout. The screen
// owns the controls through its node; behaviour is connected afterwards by the screen.
#pragma once

#include "colouring/ColouringTexts.h"
#include "colouring/PaletteView.h"

namespace stage {
class Node;
class TextBox;
} // namespace stage

namespace colouring {

// The controls' words are English until showLayoutTexts() gives them the child's language.
void buildColouringControls(stage::Node& screen);
// The layout's captions, the outline check box and the hint, in the language of `texts`.
void showLayoutTexts(stage::Node& screen, const ColouringTexts& texts);
// Shows `text` in a caption label, fitted to the label's place: broken onto a second line
// rather than shrunk below a readable size.
void showCaption(stage::TextBox& label, const QString& text);

// What the three sliders show as the layout makes them, before the first tool choice.
PaletteView layoutPaletteView(const ColouringTexts& texts = {});

} // namespace colouring
