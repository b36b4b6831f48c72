// Plain drawn objects for the object-manager tests: a rectangle shape over a box, a round brush
// stroke and a solid line, each with the fewest commands that draw it.
#pragma once

#include "scrivel/display/BrushObject.h"
#include "scrivel/display/LineObject.h"
#include "scrivel/display/ShapeObject.h"
#include "scrivel/values/BrushType.h"
#include "scrivel/values/LineType.h"
#include "scrivel/values/ShapeType.h"

#include <memory>
#include <vector>

namespace scrivel::managertest {

inline std::unique_ptr<ShapeObject> shape(const QRectF& box, std::int32_t fill = 0x0000FF)
{
    const double w = box.width();
    const double h = box.height();
    auto object = std::make_unique<ShapeObject>(
        std::make_shared<ShapeDefinition>(QString(ShapeType::RECTANGLE), 0x000000, fill, 1, 1, 1, w,
            h, std::vector<int> {1, 2, 2, 2, 2}, std::vector<double> {0, 0, w, 0, w, h, 0, h, 0, 0},
            box.topLeft()));
    object->setPos(box.x(), box.y());
    return object;
}

inline std::unique_ptr<BrushObject> brush(stage::Argb color = 0x00FF00)
{
    return std::make_unique<BrushObject>(
        std::make_shared<BrushDefinition>(QString(BrushType::ROUND), color, 1, 4, 0,
            std::vector<int> {1, 2}, std::vector<double> {0, 0, 10, 10}, QPointF()));
}

inline std::unique_ptr<LineObject> line()
{
    return std::make_unique<LineObject>(
        std::make_shared<LineDefinition>(QString(LineType::SOLID), 0xFF0000, 1, 3, 10, 0,
            std::vector<int> {1, 2}, std::vector<double> {0, 0, 10, 0}, QPointF()));
}

} // namespace scrivel::managertest
