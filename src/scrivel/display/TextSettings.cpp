/*
 * Builds and holds a text's look, copying the font's name into the held format whenever either is
 * set through its setter, so the two agree whichever comes first.
 */
#include "scrivel/display/TextSettings.h"

namespace scrivel {

TextSettings::TextSettings(const TextFont& font, const TextFormat& textFormat,
    std::int32_t backgroundColor, std::int32_t borderColor)
    : _backgroundColor(backgroundColor)
    , _borderColor(borderColor)
{
    // No format is held yet, so setFont() stores only the font here; setTextFormat() below puts
    // the name in.
    setFont(font);
    auto plain = std::make_shared<TextFormat>();
    plain->size = textFormat.size;
    plain->color = textFormat.color;
    setTextFormat(std::move(plain));
}

void TextSettings::setFont(const TextFont& font)
{
    _font = font;
    _embeddedFont = font.embedded;
    if (_textFormat)
        _textFormat->font = font.name;
}

void TextSettings::setTextFormat(std::shared_ptr<TextFormat> textFormat)
{
    // A missing format would leave a text without one; the held format stays instead.
    if (!textFormat)
        return;
    _textFormat = std::move(textFormat);
    _textFormat->font = _font.name;
}

std::shared_ptr<TextSettings> TextSettings::clone() const
{
    return std::make_shared<TextSettings>(_font, *_textFormat, _backgroundColor, _borderColor);
}

} // namespace scrivel
