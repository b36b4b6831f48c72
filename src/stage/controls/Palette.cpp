#include "stage/controls/Palette.h"

#include <QColor>
#include <array>

namespace stage {

namespace {

// Skin tones and browns, light to dark: faces, hair, wood, earth.
constexpr std::array<Argb, PALETTE_COLUMNS> EARTH = {0xFFE0C8, 0xF8C9A6, 0xF1B187, 0xE0A070,
    0xC98654, 0xA86B3C, 0x8B5A2B, 0x6E4421, 0x553316, 0xD9A441, 0xB5822C, 0x7A5A2F};

// Hue angles of the twelve colour columns: red, orange, amber, yellow, lime, green, sea green,
// cyan, sky, blue, purple, pink.
constexpr std::array<int, PALETTE_COLUMNS> HUES
    = {0, 28, 45, 60, 90, 120, 155, 180, 205, 240, 280, 320};

// Saturation and value of the eight hue rows, from pale to deep; the fourth is the pure hue.
struct Shade {
    qreal saturation, value;
};
constexpr std::array<Shade, 8> SHADES
    = {{{0.22, 1}, {0.42, 1}, {0.68, 1}, {1, 1}, {1, 0.86}, {1, 0.7}, {1, 0.55}, {1, 0.4}}};

std::vector<Argb> buildPalette()
{
    std::vector<Argb> colours;
    colours.reserve(PALETTE_COLUMNS * PALETTE_ROWS);
    for (int i = 0; i < PALETTE_COLUMNS; ++i) {
        const int level = 255 - (255 * i + (PALETTE_COLUMNS - 1) / 2) / (PALETTE_COLUMNS - 1);
        colours.push_back(static_cast<Argb>(level * 0x010101));
    }
    colours.insert(colours.end(), EARTH.begin(), EARTH.end());
    for (const Shade& shade : SHADES)
        for (int hue : HUES)
            colours.push_back(
                QColor::fromHsv(hue, qRound(shade.saturation * 255), qRound(shade.value * 255))
                    .rgb()
                & 0xFFFFFF);
    return colours;
}

} // namespace

const std::vector<Argb>& childPalette()
{
    static const std::vector<Argb> palette = buildPalette();
    return palette;
}

} // namespace stage
