// The parents' corner's three switch texts in each language the shell knows, built into the
// shell as the Rate label is: the catalogue does not carry them, and a returning start reads
// no catalogue. The panel takes them for the chosen language id.
#pragma once

#include <QString>

namespace shell {

struct ParentsTexts {
    QString sounds;
    QString printing;
    QString keepUnfinished;
};

// The texts for a language id ("1" to "7"); English for an id the shell does not know.
const ParentsTexts& parentsTexts(const QString& lid);

} // namespace shell
