/*
 * Draws a shape from its held definition, handling the two fill settings itself and leaving the
 * outline ones to the shared helpers. Every accepted change passes through setShapeDefinition(),
 * which redraws the mark from scratch. Position is no part of that: the path is drawn relative to
 * the object, and moving it leaves the definition alone.
 */
#include "scrivel/display/ShapeObject.h"

#include "scrivel/converters/DegrafaWriter.h"
#include "scrivel/display/MarkStyles.h"
#include "scrivel/display/SettingValues.h"
#include "scrivel/values/EditableParams.h"
#include "scrivel/values/ShapeType.h"

namespace scrivel {

namespace {

std::shared_ptr<ShapeDefinition> emptyShape()
{
    // Both colours are −1, so beginShapeMark() reports Nothing and the empty shape draws neither
    // outline nor fill.
    return std::make_shared<ShapeDefinition>(QString(ShapeType::RECTANGLE), -1, -1, 1, 0, 0, 0, 0,
        std::vector<int>(), std::vector<double>(), QPointF());
}

} // namespace

ShapeObject::ShapeObject(std::shared_ptr<ShapeDefinition> shapeDefinition)
    : GeometryObject(QStringLiteral("shape_container"))
{
    _definition = shapeDefinition ? std::move(shapeDefinition) : emptyShape();
    render();
}

void ShapeObject::setShapeDefinition(std::shared_ptr<ShapeDefinition> shapeDefinition)
{
    if (!shapeDefinition)
        return;
    _definition = std::move(shapeDefinition);
    render();
}

void ShapeObject::render()
{
    stage::Graphics& graphics = markContainer().graphics();
    graphics.clear();
    const ShapeDefinition& def = *_definition;
    // The kind must reach drawMark() unchanged, since it decides whether the fill opened here is
    // closed.
    const MarkKind kind = beginShapeMark(graphics, def.type(), def.strokeSize(), def.strokeColor(),
        def.strokeAlpha(), def.fillColor(), def.fillAlpha());
    drawMark(graphics, kind, def.commands(), def.drawingData());
}

std::optional<QVariant> ShapeObject::setting(const QString& param) const
{
    // A shape without a fill reports −1 here, not an absent setting.
    if (param == EditableParams::FILL_TEXT_COLOR)
        return settings::colourValue(_definition->fillColor());
    if (param == EditableParams::FILL_ALPHA)
        return _definition->fillAlpha();
    return settings::readOutline(*_definition, param);
}

void ShapeObject::changeSetting(const QString& param, const QVariant& value)
{
    const std::shared_ptr<ShapeDefinition> definition = _definition;
    if (param == EditableParams::FILL_TEXT_COLOR) {
        // Writing −1 removes the fill: a shape with an outline then redraws as Outline alone.
        definition->setFillColor(settings::colourOf(value));
    } else if (param == EditableParams::FILL_ALPHA) {
        const std::optional<double> alpha = settings::realOf(value);
        // An infinite or NaN alpha leaves the definition unchanged and causes no redraw.
        if (!alpha)
            return;
        definition->setFillAlpha(*alpha);
    } else if (!settings::writeOutline(*definition, param, value)) {
        return;
    }
    // The pointer is the one already held; passing it back is what triggers render().
    setShapeDefinition(definition);
}

void ShapeObject::writeDegrafa(degrafa::DocumentWriter& writer, const QString& index) const
{
    // Hands over the object's current position, which may differ from the one in the definition
    // after a move.
    writer.writeShape(*_definition, pos(), index);
}

} // namespace scrivel
