#include "scrivel/display/BrushObject.h"

#include "scrivel/display/MarkStyles.h"

namespace scrivel {

BrushObject::BrushObject(std::shared_ptr<BrushDefinition> brushDefinition)
    : GeometryObject(QStringLiteral("brush_mark_container"))
{
    setBrushDefinition(std::move(brushDefinition));
}

void BrushObject::setBrushDefinition(std::shared_ptr<BrushDefinition> brushDefinition)
{
    _definition = std::move(brushDefinition);
    render();
}

void BrushObject::render()
{
    stage::Node& mark = markContainer();
    mark.graphics().clear();
    mark.setFilters({});
    if (!_definition)
        return;
    const BrushDefinition& def = *_definition;
    drawBrushMark(mark.graphics(), def.type(), def.color(), def.alpha(), def.size(), def.commands(),
        def.drawingData(), false);
    if (def.blur() > 0)
        mark.setFilters({stage::BlurFilter {def.blur(), def.blur(), 2}});
}

} // namespace scrivel
