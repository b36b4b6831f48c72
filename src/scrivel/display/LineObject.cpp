#include "scrivel/display/LineObject.h"

#include "scrivel/display/MarkStyles.h"

namespace scrivel {

LineObject::LineObject(std::shared_ptr<LineDefinition> lineDefinition)
    : GeometryObject(QStringLiteral("line_container"))
{
    setLineDefinition(std::move(lineDefinition));
}

void LineObject::setLineDefinition(std::shared_ptr<LineDefinition> lineDefinition)
{
    _definition = std::move(lineDefinition);
    render();
}

void LineObject::render()
{
    stage::Graphics& graphics = markContainer().graphics();
    graphics.clear();
    if (!_definition)
        return;
    const LineDefinition& def = *_definition;
    const MarkKind kind = beginLineMark(graphics, def.type(),
        static_cast<stage::Argb>(def.strokeColor()), def.strokeAlpha(), def.strokeSize());
    drawMark(graphics, kind, def.commands(), def.drawingData());
}

} // namespace scrivel
