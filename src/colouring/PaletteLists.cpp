/*
 * Fills the drop-down list's three sets of entries and answers for their labels and lengths by
 * kind. Labels come out in the order of the stored entries, so an index chosen in the list also
 * picks the matching value or font.
 */
#include "colouring/PaletteLists.h"

#include "scrivel/values/BrushType.h"
#include "scrivel/values/LineType.h"

#include <QFontDatabase>

namespace colouring {

std::vector<QString> PaletteLists::labels(ListKind kind) const
{
    std::vector<QString> result;
    switch (kind) {
    case ListKind::BrushShapes:
        for (const ListEntry& entry : brushShapes)
            result.push_back(entry.label);
        break;
    case ListKind::LineStyles:
        for (const ListEntry& entry : lineStyles)
            result.push_back(entry.label);
        break;
    case ListKind::Fonts:
        for (const scrivel::TextFont& font : fonts)
            result.push_back(font.name);
        break;
    }
    return result;
}

int PaletteLists::size(ListKind kind) const
{
    switch (kind) {
    case ListKind::BrushShapes:
        return static_cast<int>(brushShapes.size());
    case ListKind::LineStyles:
        return static_cast<int>(lineStyles.size());
    case ListKind::Fonts:
        return static_cast<int>(fonts.size());
    }
    // Reached only by a value that is none of the enumerators, since each of them returns above.
    return 0;
}

PaletteLists makePaletteLists(const std::vector<stage::Font>& fonts, const ColouringTexts& texts)
{
    using scrivel::BrushType;
    using scrivel::LineType;
    PaletteLists lists;
    // Positions matter here: the palette remembers a shape by its index and starts with index 0,
    // which is the round brush. Reordering the entries changes what an index picks.
    lists.brushShapes = {
        {texts.text(QStringLiteral("Round")), BrushType::ROUND},
        {texts.text(QStringLiteral("Square")), BrushType::SQUARE},
        {texts.text(QStringLiteral("Diamond")), BrushType::DIAMOND},
        {texts.text(QStringLiteral("Vertical")), BrushType::VERTICAL_LINE},
        {texts.text(QStringLiteral("Horizontal")), BrushType::HORIZONTAL_LINE},
        {texts.text(QStringLiteral("Forward")), BrushType::FORWARD_LINE},
        {texts.text(QStringLiteral("Backward")), BrushType::BACKWARD_LINE},
    };
    lists.lineStyles = {
        {texts.text(QStringLiteral("Solid")), LineType::SOLID},
        {texts.text(QStringLiteral("Dotted")), LineType::DOTTED},
        {texts.text(QStringLiteral("Dashed")), LineType::DASHED},
    };
    for (const stage::Font& font : fonts)
        lists.fonts.push_back({font.name, font.style, font.embedded});
    // The palette clamps font indexes to the range from 0 to size - 1, which needs at least one
    // entry. QFontDatabase in turn needs the QGuiApplication to exist already.
    if (lists.fonts.empty()) {
        const QFont fallback = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        lists.fonts.push_back({fallback.family(), fallback.styleName(), false});
    }
    return lists;
}

} // namespace colouring
