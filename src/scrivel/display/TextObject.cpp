#include "scrivel/display/TextObject.h"

#include "scrivel/converters/DegrafaWriter.h"
#include "scrivel/display/SettingValues.h"
#include "scrivel/values/EditableParams.h"
#include "stage/display/Stage.h"

namespace scrivel {

namespace {

constexpr stage::Argb WHITE = 0xFFFFFF;

} // namespace

TextObject::TextObject(const TextSettings& textSettings)
    : _textSetting(textSettings.clone())
{
    _background = make<TextBackground>();
    _textLabel = make<stage::TextBox>();
    _textLabel->setObjectName(QStringLiteral("text_label"));
    _textLabel->setAntiAliasType(stage::AntiAliasType::Advanced);
    _textLabel->setGridFitType(stage::GridFitType::Pixel);
    _textLabel->setAutoSize(true);
    _textLabel->setMultiline(true);
    _textLabel->setWordWrap(false);
    _textLabel->setEditable(true);
    // Until editing begins a press or a double click reaches the object itself, not the text.
    _textLabel->setSelectable(false);
    _textLabel->setMouseEnabled(false);
    _background->setMouseEnabled(false);
    applySettings();
    listen();
}

void TextObject::listen()
{
    _connections = {
        connect(_textLabel, &stage::TextBox::textChanged, this, &TextObject::redrawBackground),
        // The focus has already gone elsewhere: clearing it now would take it from the new
        // holder, which may be another text that has just begun editing.
        connect(_textLabel, &stage::TextBox::focusOut, this,
            [this] {
                if (!editing())
                    return;
                ScrivelObject::setEditing(false);
                applyEditing(false, Focus::Leave);
            }),
        connect(this, &stage::Node::doubleTapped, this,
            [this] {
                if (!editing())
                    setEditing(true);
            }),
    };
}

void TextObject::stageChanged(stage::Stage* stage)
{
    ScrivelObject::stageChanged(stage);
    if (!stage) {
        for (const QMetaObject::Connection& connection : std::as_const(_connections))
            disconnect(connection);
        _connections.clear();
    } else if (_connections.isEmpty()) {
        // Put back on a stage, the text takes typing, double clicks and focus changes again.
        listen();
    }
}

void TextObject::setTextSetting(std::shared_ptr<TextSettings> textSetting)
{
    // A text cannot be without settings; the held ones stay.
    if (!textSetting)
        return;
    _textSetting = std::move(textSetting);
    applySettings();
}

void TextObject::applySettings()
{
    const TextSettings& settings = *_textSetting;
    _textLabel->setEmbedFonts(settings.embeddedFont());
    const std::int32_t background = settings.backgroundColor();
    _textLabel->setBackground(background != -1);
    _textLabel->setBackgroundColor(background != -1 ? static_cast<stage::Argb>(background) : WHITE);
    const std::int32_t border = settings.borderColor();
    _textLabel->setBorder(border != -1);
    _textLabel->setBorderColor(border != -1 ? static_cast<stage::Argb>(border) : WHITE);
    _textLabel->setTextFormat(*settings.textFormat());
    _textLabel->setDefaultTextFormat(*settings.textFormat());
    redrawBackground();
}

void TextObject::setText(const QString& text)
{
    _textLabel->setText(text);
    redrawBackground();
}

void TextObject::redrawBackground()
{
    _background->drawBox({_textLabel->width(), _textLabel->height()});
}

void TextObject::setSelected(bool selected)
{
    ScrivelObject::setSelected(selected);
    if (!selected) {
        _background->showNothing();
    } else if (!_textLabel->selectable()) {
        // Without the selection frame the box shows plain, with no glow, even one that an
        // ended edit left.
        if (showSelectionRectangle())
            _background->showGlow(SELECTED_COLOR);
        else
            _background->showBox();
    }
}

void TextObject::updateSelectionRectangle()
{
    // While editing the amber edit glow stays, whatever the selection frame does.
    if (!selected() || editing())
        return;
    if (showSelectionRectangle())
        _background->showGlow(SELECTED_COLOR);
    else
        _background->showBox();
}

void TextObject::setEditing(bool editing)
{
    ScrivelObject::setEditing(editing);
    applyEditing(editing, Focus::Clear);
}

void TextObject::applyEditing(bool editing, Focus focus)
{
    _background->setMouseEnabled(editing);
    _textLabel->setMouseEnabled(editing);
    _textLabel->setSelectable(editing);
    stage::Stage* onStage = stage();
    if (!editing) {
        // Ending an edit shows the selection even with the selection frame hidden.
        if (selected())
            _background->showGlow(SELECTED_COLOR);
        else
            _background->showNothing();
        if (onStage && focus == Focus::Clear)
            onStage->setFocus(nullptr);
        _textLabel->setSelection(0, 0);
        return;
    }
    _background->showGlow(EDIT_COLOR);
    const int caret = caretUnderPointer();
    if (onStage)
        onStage->setFocus(_textLabel);
    _textLabel->setSelection(caret, caret);
}

std::optional<QVariant> TextObject::setting(const QString& param) const
{
    if (param == EditableParams::FONT)
        return QVariant::fromValue(_textSetting->font());
    if (param == EditableParams::TEXT_SIZE)
        return _textSetting->textFormat()->size;
    if (param == EditableParams::FILL_TEXT_COLOR)
        return settings::colourValue(_textSetting->textFormat()->color);
    return std::nullopt;
}

void TextObject::changeSetting(const QString& param, const QVariant& value)
{
    const std::shared_ptr<TextSettings> changed = _textSetting;
    if (param == EditableParams::FONT) {
        // Only a font names a font: a bare name would leave the style and the embedding unknown.
        if (value.metaType() != QMetaType::fromType<TextFont>())
            return;
        changed->setFont(value.value<TextFont>());
    } else if (param == EditableParams::TEXT_SIZE) {
        // A text too small to see could never be found again to be restyled.
        const std::optional<double> size = settings::wholeOf(value);
        if (!size || *size < 1 || *size > TextSettings::MAX_TEXT_SIZE)
            return;
        changed->textFormat()->size = *size;
    } else if (param == EditableParams::FILL_TEXT_COLOR) {
        changed->textFormat()->color
            = static_cast<stage::Argb>(settings::colourOf(value)) & 0xFFFFFF;
    } else {
        return;
    }
    setTextSetting(changed);
}

void TextObject::writeDegrafa(degrafa::DocumentWriter& writer, const QString& index) const
{
    writer.writeText({_textSetting, text(), pos()}, index);
}

int TextObject::caretUnderPointer() const
{
    const stage::Stage* onStage = stage();
    const int index = onStage
        ? _textLabel->charIndexAtPoint(_textLabel->globalToLocal(onStage->pointerPosition()))
        : -1;
    return index >= 0 ? index : _textLabel->length();
}

} // namespace scrivel
