// The looks of the grown-up's check, for the tall and the wide design area: where the card, the
// question, the two places of the answer and the number pad stand. ParentalGate builds the
// check through these functions and holds its elements by name from then on; it owns the node
// that makeParentalGate() returns.
#pragma once

#include "stage/display/Node.h"

#include <QSizeF>
#include <QString>
#include <memory>

namespace stage {
class TextBox;
}

namespace shell::layout {

// The grown-up's check `parentalGate`, laid out for `designSize`: over a shade that keeps the
// screen beneath from taps, the card `gateCard` with the pictogram `grownup`, the question
// `gateQuestionF`, the answer's places `gateDigit0` and `gateDigit1` (labels `gateDigitF0`,
// `gateDigitF1`), the keys `gateKey0` to `gateKey9` (labels `gateKeyF0` to `gateKeyF9`), the
// key `gateErase` that takes back a digit, and `closeGate`. Every key is a dialog's target.
std::unique_ptr<stage::Node> makeParentalGate(QSizeF designSize);
// Lays a check out again for another design area, changing nothing it shows.
void placeParentalGate(stage::Node& gate, QSizeF designSize);
// Shows `text` in one of the check's labels, centred in the place it stands in.
void showGateText(stage::TextBox& label, const QString& text);

} // namespace shell::layout
