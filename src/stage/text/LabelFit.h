// Fitting a short label into the box it stands in: the text keeps the largest size at which it
// fits, never smaller than a size a child and a parent can read, and breaks onto more lines
// between words, or inside a long word where its text holds a soft hyphen (shown there as a
// hyphen). Layout code calls it on labels it owns; it keeps no state.
#pragma once

#include <QSizeF>
#include <QString>
#include <functional>

namespace stage {

class TextBox;

// No text of the app is drawn smaller than this, in layout units.
inline constexpr qreal MIN_READABLE_SIZE = 24;
inline constexpr QChar SOFT_HYPHEN(0x00AD);

// `text` broken into lines ("\n") no wider than `width` as `widthOf` measures them, where a
// break is allowed: at a space, which the break drops, or at a soft hyphen, which becomes "-".
// Breaks already in the text stay; soft hyphens where no line breaks are dropped. A piece
// that has no break inside and is wider than `width` stands on a line of its own.
QString breakLines(
    const QString& text, qreal width, const std::function<qreal(const QString&)>& widthOf);

// Shows `text` in `label` (a label without word wrap) at the largest size from `largest` down
// to `smallest` at which its text, broken into lines, fits `box` with the label's margin.
// Returns whether it fits; if not, the label shows it at `smallest`, broken as well as it can
// be.
bool fitLabel(TextBox& label, const QString& text, QSizeF box, qreal largest,
    qreal smallest = MIN_READABLE_SIZE);

} // namespace stage
