// The fonts the app can use: the embedded fonts it ships (registered once at start from the
// data root's "fonts" folder) and the device's own fonts. The font drop-down of the colouring
// screen lists them, text settings name one, and text boxes resolve a font name through here.
// The registry is process-wide, as Qt's font database is.
#pragma once

#include <QString>
#include <vector>

namespace stage {

struct Font {
    QString name; // the family name, as a text format names it
    QString style; // the style of the family's plain face, such as "Regular"
    bool embedded = false;
    bool operator==(const Font&) const = default;
};

// Registers every font file (.ttf, .otf) directly inside `folder` (a path or a ":/" resource
// path) as an embedded font. A file that was registered before is not registered again; a file
// that is not a font is skipped. Returns how many families are embedded afterwards.
int registerEmbeddedFonts(const QString& folder);

enum class FontSet {
    Embedded, // only the fonts the app ships
    All, // the embedded fonts and the device's fonts
};

// The fonts of `set`: the embedded fonts first, sorted by name without regard to case, so that
// the first of them is the one a text starts in; then the device's fonts that a child can use
// (usableDeviceFamilies). A family that is both embedded and on the device is listed once, as
// embedded, since the embedded face is the one drawn.
std::vector<Font> fontList(FontSet set = FontSet::All);

// One family as the device's font database lists it.
struct DeviceFamily {
    QString name; // perhaps with its foundry, as in "C059 [UKWN]"
    bool writesLatinOrCyrillic = false; // as the font database reports it
    bool isPrivate = false; // the system's own, not for choosing
    bool isSymbol = false; // the font database counts it a symbol font
    // Whether its glyphs cover the letters A to Z or А to Я; a font can claim Latin and have
    // none of them.
    bool hasLetters = true;
};

// The names of the device families worth offering, sorted without regard to case: each family
// once and without its foundry, leaving out private ones, symbol and dingbat fonts (fontconfig
// can report Latin for those), those that cannot write Latin or Cyrillic letters or lack their
// glyphs, and those in `embedded`.
std::vector<QString> usableDeviceFamilies(
    const std::vector<DeviceFamily>& families, const QStringList& embedded);

bool isEmbeddedFont(const QString& name);

// The family a text box draws `name` with when it renders with embedded fonts: `name` itself
// when it is embedded, else the first embedded font, so that text never goes invisible; `name`
// when nothing is embedded at all.
QString embeddedFamilyFor(const QString& name);

} // namespace stage
