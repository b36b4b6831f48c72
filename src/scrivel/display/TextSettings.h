// What a text looks like: its font, its character format, and the colours of its background
// and border (−1 for none). The text tool carries one for new text; every text object keeps
// its own. The held format is shared with whoever reads it, so changes made to it in place
// reach the text at the object's next write.
#pragma once

#include "stage/text/Fonts.h"
#include "stage/text/TextFormat.h"

#include <cstdint>
#include <memory>

namespace scrivel {

// The text tools speak of the stage's own fonts and formats: the colouring screen fills its font
// list from stage::fontList() and the text box draws the format as it is held.
using TextFont = stage::Font;
using TextFormat = stage::TextFormat;

class TextSettings {
public:
    // The largest text size a text takes from a document or a setting: far above any size
    // the palette offers, and small enough that a text's area stays within what the display
    // works out in whole pixels.
    static constexpr int MAX_TEXT_SIZE = 200;

    // Keeps only the size and colour of `textFormat`, under this settings' font name: bold is
    // dropped.
    TextSettings(const TextFont& font, const TextFormat& textFormat,
        std::int32_t backgroundColor = -1, std::int32_t borderColor = -1);

    const TextFont& font() const { return _font; }
    // Also renames the font of the held format.
    void setFont(const TextFont& font);
    // False exactly when the font is a device font.
    bool embeddedFont() const { return _embeddedFont; }

    // The held format itself; writing stores the given one (attributes kept) under this
    // settings' font name.
    const std::shared_ptr<TextFormat>& textFormat() const { return _textFormat; }
    void setTextFormat(std::shared_ptr<TextFormat> textFormat);

    std::int32_t backgroundColor() const { return _backgroundColor; }
    void setBackgroundColor(std::int32_t color) { _backgroundColor = color; }
    std::int32_t borderColor() const { return _borderColor; }
    void setBorderColor(std::int32_t color) { _borderColor = color; }

    // New settings built through the constructor, so the clone's format carries only the font
    // name, size and colour.
    std::shared_ptr<TextSettings> clone() const;

private:
    TextFont _font;
    bool _embeddedFont = false;
    std::shared_ptr<TextFormat> _textFormat;
    std::int32_t _backgroundColor;
    std::int32_t _borderColor;
};

} // namespace scrivel
