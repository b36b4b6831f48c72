/*
 * Draws one brush mark from a shared definition and lets its colour and opacity be read and
 * changed as settings. The definition is never null, and each change ends in a full redraw from
 * it, so the picture and the record agree.
 */
#include "scrivel/display/BrushObject.h"

#include "scrivel/converters/DegrafaWriter.h"
#include "scrivel/display/MarkStyles.h"
#include "scrivel/display/SettingValues.h"
#include "scrivel/values/BrushType.h"
#include "scrivel/values/EditableParams.h"

namespace scrivel {

namespace {

// Stands in for a null definition: without commands it has no path to draw, and the other methods
// can dereference without checks.
std::shared_ptr<BrushDefinition> emptyBrush()
{
    return std::make_shared<BrushDefinition>(QString(BrushType::ROUND), 0x000000, 1, 0, 0,
        std::vector<int>(), std::vector<double>(), QPointF());
}

} // namespace

BrushObject::BrushObject(std::shared_ptr<BrushDefinition> brushDefinition)
    : GeometryObject(QStringLiteral("brush_mark_container"))
{
    _definition = brushDefinition ? std::move(brushDefinition) : emptyBrush();
    render();
}

// Null is ignored and the current mark stays.
void BrushObject::setBrushDefinition(std::shared_ptr<BrushDefinition> brushDefinition)
{
    if (!brushDefinition)
        return;
    _definition = std::move(brushDefinition);
    render();
}

void BrushObject::render()
{
    stage::Node& mark = markContainer();
    mark.graphics().clear();
    // Filters are reset along with the drawing; otherwise the blur of an earlier definition would
    // remain when the new one has none.
    mark.setFilters({});
    const BrushDefinition& def = *_definition;
    drawBrushMark(mark.graphics(), def.type(), def.color(), def.alpha(), def.size(), def.commands(),
        def.drawingData(), false);
    if (def.blur() > 0)
        mark.setFilters({stage::BlurFilter {def.blur(), def.blur(), 2}});
}

std::optional<QVariant> BrushObject::setting(const QString& param) const
{
    if (param == EditableParams::FILL_TEXT_COLOR)
        return settings::colourValue(_definition->color());
    if (param == EditableParams::FILL_ALPHA)
        return _definition->alpha();
    return std::nullopt;
}

// Changes the shared definition in place, so other holders of it see the new value too. Passing
// the same pointer to the setter serves to redraw; an unknown parameter or unreadable alpha
// returns before that.
void BrushObject::changeSetting(const QString& param, const QVariant& value)
{
    const std::shared_ptr<BrushDefinition> definition = _definition;
    if (param == EditableParams::FILL_TEXT_COLOR) {
        definition->setColor(static_cast<stage::Argb>(settings::colourOf(value)));
    } else if (param == EditableParams::FILL_ALPHA) {
        const std::optional<double> alpha = settings::realOf(value);
        if (!alpha)
            return;
        definition->setAlpha(*alpha);
    } else {
        return;
    }
    setBrushDefinition(definition);
}

void BrushObject::writeDegrafa(degrafa::DocumentWriter& writer, const QString& index) const
{
    // Uses the object's present position, not the one recorded in the definition, so a moved mark
    // is written where it now stands.
    writer.writeBrush(*_definition, pos(), index);
}

} // namespace scrivel
