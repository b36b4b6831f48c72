#include "scrivel/display/ShapeObject.h"

#include "scrivel/display/MarkStyles.h"

namespace scrivel {

ShapeObject::ShapeObject(std::shared_ptr<ShapeDefinition> shapeDefinition)
    : GeometryObject(QStringLiteral("shape_container"))
{
    setShapeDefinition(std::move(shapeDefinition));
}

void ShapeObject::setShapeDefinition(std::shared_ptr<ShapeDefinition> shapeDefinition)
{
    _definition = std::move(shapeDefinition);
    render();
}

void ShapeObject::render()
{
    stage::Graphics& graphics = markContainer().graphics();
    graphics.clear();
    if (!_definition)
        return;
    const ShapeDefinition& def = *_definition;
    const MarkKind kind = beginShapeMark(graphics, def.type(), def.strokeSize(), def.strokeColor(),
        def.strokeAlpha(), def.fillColor(), def.fillAlpha());
    drawMark(graphics, kind, def.commands(), def.drawingData());
}

} // namespace scrivel
