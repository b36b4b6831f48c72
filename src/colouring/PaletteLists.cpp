/*
 * Fills the palette's lists and turns them into rows for the drop-down list. makePaletteLists
 * pairs each label with the type its tool understands; the const methods then read the list that
 * the kind selects. Both labels and entries keep the stored order, so an index means the same row
 * in either. The pictures come from the drawing tools themselves, each run once on a temporary
 * node.
 */
#include "colouring/PaletteLists.h"

#include "scrivel/tools/BrushTool.h"
#include "scrivel/tools/LineTool.h"
#include "scrivel/values/BrushType.h"
#include "scrivel/values/LineType.h"
#include "stage/controls/Theme.h"

#include <QFontDatabase>

namespace colouring {

namespace {

constexpr qreal SIDE = stage::DropDownEntry::PICTURE_SIDE;
constexpr qreal TIP_SIZE = 34;
constexpr qreal LINE_WIDTH = 5;

// The brush's tip, large, as one touch of the brush leaves it.
stage::Graphics brushPicture(const QString& type)
{
    scrivel::BrushTool brush(TIP_SIZE, stage::theme::INK, 1, 0, type);
    stage::Node surface;
    brush.apply(surface, QPointF(SIDE / 2, SIDE / 2));
    return surface.graphics();
}

// A line across the picture, drawn by the line tool in that style.
stage::Graphics linePicture(const QString& type)
{
    scrivel::LineTool line(LINE_WIDTH, stage::theme::INK, 1, type);
    stage::Node surface;
    // The line runs from x = 5 to SIDE - 5, so even a cap that sticks out by half the width, 2.5,
    // stays inside the picture.
    line.apply(surface, QPointF(LINE_WIDTH, SIDE / 2), QPointF(SIDE - LINE_WIDTH, SIDE / 2));
    return surface.graphics();
}

std::vector<stage::DropDownEntry> withPictures(
    const std::vector<ListEntry>& list, stage::Graphics (*picture)(const QString&))
{
    std::vector<stage::DropDownEntry> entries;
    // An entry carries its label twice, as value and as shown text; the tool's type reaches only
    // the picture function and is not in the result.
    for (const ListEntry& entry : list)
        entries.push_back({entry.label, entry.label, picture(entry.value)});
    return entries;
}

} // namespace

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

std::vector<stage::DropDownEntry> PaletteLists::entries(ListKind kind) const
{
    switch (kind) {
    case ListKind::BrushShapes:
        return withPictures(brushShapes, brushPicture);
    case ListKind::LineStyles:
        return withPictures(lineStyles, linePicture);
    case ListKind::Fonts:
        break;
    }
    // Fonts leave the switch to be handled here: their picture stays empty and the last field
    // names the typeface.
    std::vector<stage::DropDownEntry> entries;
    for (const scrivel::TextFont& font : fonts)
        entries.push_back({font.name, font.name, {}, font.name});
    return entries;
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
    // Reached only by a value outside the three kinds.
    return 0;
}

PaletteLists makePaletteLists(const std::vector<stage::Font>& fonts, const ColouringTexts& texts)
{
    using scrivel::BrushType;
    using scrivel::LineType;
    PaletteLists lists;
    // The position is the row's index, from 0 for Round to 6 for Backward, so a row put in between
    // shifts those after it. Only the labels are translated; the types stay the same in every
    // language.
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
    // Covers an empty `fonts`, so that index 0 is valid in the finished list. QFontDatabase needs
    // the GUI application object to exist by now.
    if (lists.fonts.empty()) {
        const QFont fallback = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        lists.fonts.push_back({fallback.family(), fallback.styleName(), false});
    }
    return lists;
}

} // namespace colouring
