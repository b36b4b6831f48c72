/*
 * Holds the colour text conversion to tables of literal pairs in both directions: a number is
 * written as a hash and hexadecimal digits, and text is read back as a 64-bit value or narrowed to
 * a signed 32-bit one. Reading accepts more spellings than writing produces, so the tables differ,
 * and the last test closes the loop by reading back what was written.
 */
#include "scrivel/converters/ColourText.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

using namespace scrivel::degrafa;

namespace {

TEST(ColourText, WritesLowercaseHexadecimalWithoutLeadingZeros)
{
    const struct {
        std::int64_t colour;
        const char* text;
    } cases[] = {
        {0x00FF00, "#ff00"},
        {0x000000, "#0"},
        {-1, "#-1"},
        {0xFFFFFF, "#ffffff"},
        {0xFFCC00, "#ffcc00"},
        {0x0000FF, "#ff"},
        {0x0A0B0C, "#a0b0c"},
        {0xFFFFFFFF, "#ffffffff"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(colourText(c.colour), QString::fromLatin1(c.text)) << c.text;
    }
}

TEST(ColourText, ReadsTheHashAsAHexadecimalPrefix)
{
    const struct {
        const char* text;
        std::int64_t colour;
    } cases[] = {
        {"#ff00", 0xFF00},
        {"#0", 0},
        {"#-1", -1},
        {"#FFCC00", 0xFFCC00},
        {" #ff ", 0xFF},
        {"ff", 0xFF},
        {"0xff", 0xFF},
        {"-#1", -1},
        {"#ffffffff", 0xFFFFFFFF},
        {"#7fffffffffffffff", 0x7FFFFFFFFFFFFFFF},
        // Unreadable texts and values beyond 64 bits read as 0.
        {"", 0},
        {"#", 0},
        {"#-", 0},
        {"#xyz", 0},
        {"##ff", 0},
        {"#ff#", 0},
        {"a#ff", 0},
        {"#ff 00", 0},
        {"#8000000000000000", 0},
        {"#12345678901234567", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readColour(QString::fromLatin1(c.text)), c.colour) << c.text;
    }
}

TEST(ColourText, SignedColoursReadBackThroughTheirLow32Bits)
{
    EXPECT_EQ(readColour32(u"#-1"), -1);
    EXPECT_EQ(readColour32(u"#ffffffff"), -1);
    // The one set bit lies above the low 32, so nothing of it is left.
    EXPECT_EQ(readColour32(u"#100000000"), 0);
    // The step changes all three colour bytes at once and takes 255 samples, from -1 through
    // 0x10202 upwards.
    for (std::int32_t colour = -1; colour <= 0xFFFFFF; colour += 0x10203) {
        EXPECT_EQ(readColour32(colourText(colour)), colour);
    }
}

} // namespace
