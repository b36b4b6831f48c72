// The three lists that the colouring screen's drop-down list switches between: brush shapes,
// line styles and fonts. Built once when the page has loaded and owned by the palette; the
// font list comes from the platform's fonts and always holds at least one entry.
#pragma once

#include "colouring/ColouringTexts.h"
#include "scrivel/display/TextSettings.h"
#include "stage/controls/ListRows.h"
#include "stage/text/Fonts.h"

#include <QString>
#include <vector>

namespace colouring {

struct ListEntry {
    QString label;
    QString value;
    bool operator==(const ListEntry&) const = default;
};

enum class ListKind { BrushShapes, LineStyles, Fonts };

struct PaletteLists {
    std::vector<ListEntry> brushShapes;
    std::vector<ListEntry> lineStyles;
    std::vector<scrivel::TextFont> fonts;

    // The labels of one list, as the drop-down list shows them.
    std::vector<QString> labels(ListKind kind) const;
    // The drop-down list's entries of one list, valued by their labels: a brush shape with a
    // stroke of that brush, a line style with a line of that style, a font with its name in
    // its own typeface.
    std::vector<stage::DropDownEntry> entries(ListKind kind) const;
    int size(ListKind kind) const;
};

// The brush shapes and line styles in their fixed order, labelled in the language of `texts`,
// and the given fonts as they come (stage::fontList() sorts them by name). With no fonts at
// all the list holds the device's default family, so that the text tool always has a first
// font.
PaletteLists makePaletteLists(
    const std::vector<stage::Font>& fonts, const ColouringTexts& texts = {});

} // namespace colouring
