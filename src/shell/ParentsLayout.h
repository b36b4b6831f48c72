// The looks of the parents' corner: the home screen's wordless grown-up button `parents_btn`
// and the panel `parentsPanel` with its close button and three switches, each a picture, a
// short text and a knob that shows on or off. Private to the shell's layout code and the
// corner's own classes; where things stand follows the shape of the design area.
#pragma once

#include <QPointF>
#include <QSizeF>
#include <QString>
#include <array>
#include <memory>

namespace stage {
class PushButton;
class TextBox;
class Node;
} // namespace stage

namespace shell::layout {

inline constexpr qreal PARENTS_BUTTON_SIZE = 96;

// The grown-up button `parents_btn`.
std::unique_ptr<stage::PushButton> makeParentsButton();
// Where it stands on the home screen: the top-left corner, clear of the name and the settings
// button in either layout.
QPointF parentsButtonPos(QSizeF area);

struct SwitchParts {
    stage::PushButton* button;
    stage::TextBox* label;
    stage::Node* knob;
};

struct ParentsPanelParts {
    stage::Node* card;
    stage::PushButton* close; // closeParents
    std::array<SwitchParts, 3> switches; // sounds_switch, printing_switch, keep_switch
};
// The panel's card, its close button and the three switches, on `shade`, which covers the area.
ParentsPanelParts buildParentsPanel(stage::Node& shade);
// Covers the area with the shade and puts the card in its middle.
void layOutParentsPanel(stage::Node& shade, const ParentsPanelParts& parts, QSizeF area);
// Shows the switch's text, fitted beside its picture.
void setSwitchText(const SwitchParts& parts, const QString& text);
// Shows the switch on (bright, the knob to the right) or off (grey, the knob to the left).
void showSwitch(const SwitchParts& parts, bool on);

} // namespace shell::layout
