/*
 * Checks strings against the fixed brush, line and shape names, with one shared helper doing the
 * comparison.
 */
#include "scrivel/values/BrushType.h"
#include "scrivel/values/LineType.h"
#include "scrivel/values/ShapeType.h"

#include <algorithm>
#include <initializer_list>

namespace scrivel {

namespace {

bool isOneOf(const QString& value, std::initializer_list<QLatin1StringView> constants)
{
    // The match is exact and case-sensitive, so "Round" fails.
    return std::any_of(constants.begin(), constants.end(),
        [&value](QLatin1StringView constant) { return value == constant; });
}

} // namespace

bool BrushType::validType(const QString& type)
{
    return isOneOf(type,
        {ROUND, SQUARE, DIAMOND, VERTICAL_LINE, HORIZONTAL_LINE, FORWARD_LINE, BACKWARD_LINE});
}

bool LineType::validType(const QString& type)
{
    return isOneOf(type, {SOLID, DASHED, DOTTED});
}

bool ShapeType::validType(const QString& type)
{
    // A new constant must be listed here as well, or ShapeTool::setType() turns it into a
    // rectangle.
    return isOneOf(type, {RECTANGLE, SQUARE, OVAL, CIRCLE});
}

} // namespace scrivel
