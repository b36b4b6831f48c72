/*
 * Draws a line from its held definition and passes setting reads and changes on to the outline
 * helpers. Construction, replacement and an accepted setting change all end in render(). The
 * definition is shared, so an edit made on it from outside shows only once it is written back
 * through setLineDefinition().
 */
#include "scrivel/display/LineObject.h"

#include "scrivel/converters/DegrafaWriter.h"
#include "scrivel/display/MarkStyles.h"
#include "scrivel/display/SettingValues.h"
#include "scrivel/values/EditableParams.h"
#include "scrivel/values/LineType.h"

namespace scrivel {

namespace {

std::shared_ptr<LineDefinition> emptyLine()
{
    // Width and box are 0 and the path has no commands, so render() can run without a null check
    // and draws nothing.
    return std::make_shared<LineDefinition>(QString(LineType::SOLID), 0x000000, 1, 0, 0, 0,
        std::vector<int>(), std::vector<double>(), QPointF());
}

} // namespace

LineObject::LineObject(std::shared_ptr<LineDefinition> lineDefinition)
    : GeometryObject(QStringLiteral("line_container"))
{
    _definition = lineDefinition ? std::move(lineDefinition) : emptyLine();
    render();
}

void LineObject::setLineDefinition(std::shared_ptr<LineDefinition> lineDefinition)
{
    if (!lineDefinition)
        return;
    _definition = std::move(lineDefinition);
    render();
}

void LineObject::render()
{
    stage::Graphics& graphics = markContainer().graphics();
    // Without this the former line would stay under the restyled one.
    graphics.clear();
    const LineDefinition& def = *_definition;
    const MarkKind kind = beginLineMark(graphics, def.type(),
        static_cast<stage::Argb>(def.strokeColor()), def.strokeAlpha(), def.strokeSize());
    drawMark(graphics, kind, def.commands(), def.drawingData());
}

std::optional<QVariant> LineObject::setting(const QString& param) const
{
    return settings::readOutline(*_definition, param);
}

void LineObject::changeSetting(const QString& param, const QVariant& value)
{
    const std::shared_ptr<LineDefinition> definition = _definition;
    // The held definition is edited in place, then written back to itself just to redraw; a
    // refused value skips the redraw.
    if (settings::writeOutline(*definition, param, value))
        setLineDefinition(definition);
}

void LineObject::writeDegrafa(degrafa::DocumentWriter& writer, const QString& index) const
{
    // The present place goes along separately because the definition keeps the position from when
    // the line was made.
    writer.writeLine(*_definition, pos(), index);
}

} // namespace scrivel
