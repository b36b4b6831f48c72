#include "scrivel/managers/ObjectSettings.h"

#include "scrivel/display/BrushObject.h"
#include "scrivel/display/LineObject.h"
#include "scrivel/display/ShapeObject.h"
#include "scrivel/display/TextObject.h"
#include "scrivel/values/EditableParams.h"

#include <cmath>
#include <cstdint>

namespace scrivel {

namespace {

std::int32_t colourOf(const QVariant& value)
{
    return static_cast<std::int32_t>(value.toLongLong());
}

// Sizes are whole pixels: the fraction is cut off.
double wholeOf(const QVariant& value)
{
    return std::trunc(value.toDouble());
}

std::optional<QVariant> readBrush(const BrushDefinition& d, const QString& param)
{
    if (param == EditableParams::FILL_TEXT_COLOR)
        return QVariant::fromValue<qint64>(d.color());
    if (param == EditableParams::FILL_ALPHA)
        return d.alpha();
    return std::nullopt;
}

// A line's settings are all of its outline; a shape has these and those of its fill.
std::optional<QVariant> readOutline(const OutlinedFigure& d, const QString& param)
{
    if (param == EditableParams::STROKE_COLOR)
        return QVariant::fromValue<qint64>(d.strokeColor());
    if (param == EditableParams::STROKE_ALPHA)
        return d.strokeAlpha();
    if (param == EditableParams::STROKE_SIZE)
        return d.strokeSize();
    return std::nullopt;
}

std::optional<QVariant> readShape(const ShapeDefinition& d, const QString& param)
{
    if (param == EditableParams::FILL_TEXT_COLOR)
        return QVariant::fromValue<qint64>(d.fillColor());
    if (param == EditableParams::FILL_ALPHA)
        return d.fillAlpha();
    return readOutline(d, param);
}

std::optional<QVariant> readText(const TextSettings& settings, const QString& param)
{
    if (param == EditableParams::FONT)
        return QVariant::fromValue(settings.font());
    if (param == EditableParams::TEXT_SIZE)
        return settings.textFormat()->size;
    if (param == EditableParams::FILL_TEXT_COLOR)
        return QVariant::fromValue<qint64>(settings.textFormat()->color);
    return std::nullopt;
}

bool writeBrush(BrushDefinition& d, const QString& param, const QVariant& value)
{
    if (param == EditableParams::FILL_TEXT_COLOR)
        d.setColor(static_cast<stage::Argb>(colourOf(value)));
    else if (param == EditableParams::FILL_ALPHA)
        d.setAlpha(value.toDouble());
    else
        return false;
    return true;
}

bool writeOutline(OutlinedFigure& d, const QString& param, const QVariant& value)
{
    if (param == EditableParams::STROKE_COLOR)
        d.setStrokeColor(colourOf(value));
    else if (param == EditableParams::STROKE_ALPHA)
        d.setStrokeAlpha(value.toDouble());
    else if (param == EditableParams::STROKE_SIZE)
        d.setStrokeSize(wholeOf(value));
    else
        return false;
    return true;
}

bool writeShape(ShapeDefinition& d, const QString& param, const QVariant& value)
{
    if (param == EditableParams::FILL_TEXT_COLOR)
        d.setFillColor(colourOf(value));
    else if (param == EditableParams::FILL_ALPHA)
        d.setFillAlpha(value.toDouble());
    else
        return writeOutline(d, param, value);
    return true;
}

// The format is changed in place, so that its other attributes (bold among them) stay.
bool writeText(TextSettings& settings, const QString& param, const QVariant& value)
{
    if (param == EditableParams::FONT) {
        // Only a font names a font: a bare name would leave the style and the embedding unknown.
        if (value.metaType() != QMetaType::fromType<TextFont>())
            return false;
        settings.setFont(value.value<TextFont>());
    } else if (param == EditableParams::TEXT_SIZE) {
        // A text too small to see could never be found again to be restyled.
        const double size = wholeOf(value);
        if (!(size >= 1))
            return false;
        settings.textFormat()->size = size;
    } else if (param == EditableParams::FILL_TEXT_COLOR) {
        settings.textFormat()->color = static_cast<stage::Argb>(colourOf(value)) & 0xFFFFFF;
    } else {
        return false;
    }
    return true;
}

} // namespace

ObjectKind objectKind(const ScrivelObject& object)
{
    if (qobject_cast<const BrushObject*>(&object))
        return ObjectKind::Brush;
    if (qobject_cast<const LineObject*>(&object))
        return ObjectKind::Line;
    if (qobject_cast<const ShapeObject*>(&object))
        return ObjectKind::Shape;
    if (qobject_cast<const TextObject*>(&object))
        return ObjectKind::Text;
    return ObjectKind::Other;
}

std::optional<QVariant> readSetting(const ScrivelObject& object, const QString& param)
{
    if (const auto* brush = qobject_cast<const BrushObject*>(&object))
        return readBrush(*brush->brushDefinition(), param);
    if (const auto* line = qobject_cast<const LineObject*>(&object))
        return readOutline(*line->lineDefinition(), param);
    if (const auto* shape = qobject_cast<const ShapeObject*>(&object))
        return readShape(*shape->shapeDefinition(), param);
    if (const auto* text = qobject_cast<const TextObject*>(&object))
        return readText(*text->textSetting(), param);
    return std::nullopt;
}

bool sameSetting(const QString& param, const QVariant& a, const QVariant& b)
{
    if (param == EditableParams::TEXT_SIZE)
        return std::trunc(a.toDouble()) == std::trunc(b.toDouble());
    return a == b;
}

void writeSetting(ScrivelObject& object, const QString& param, const QVariant& value)
{
    if (auto* brush = qobject_cast<BrushObject*>(&object)) {
        const std::shared_ptr<BrushDefinition> definition = brush->brushDefinition();
        if (writeBrush(*definition, param, value))
            brush->setBrushDefinition(definition);
    } else if (auto* line = qobject_cast<LineObject*>(&object)) {
        const std::shared_ptr<LineDefinition> definition = line->lineDefinition();
        if (writeOutline(*definition, param, value))
            line->setLineDefinition(definition);
    } else if (auto* shape = qobject_cast<ShapeObject*>(&object)) {
        const std::shared_ptr<ShapeDefinition> definition = shape->shapeDefinition();
        if (writeShape(*definition, param, value))
            shape->setShapeDefinition(definition);
    } else if (auto* text = qobject_cast<TextObject*>(&object)) {
        const std::shared_ptr<TextSettings> settings = text->textSetting();
        if (writeText(*settings, param, value))
            text->setTextSetting(settings);
    }
}

} // namespace scrivel
