/*
 * Checks escapeText() and unescapeText() as a pair: known texts in both directions, malformed
 * sequences through the reader alone, then random texts there and back. The unit of work is the
 * UTF-16 code unit, not the character.
 */
#include "scrivel/converters/EscapedText.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>
#include <random>

using namespace scrivel::degrafa;

namespace {

TEST(EscapedText, EscapesEveryUnitOutsideTheSafeSet)
{
    // Units below 0x100 become % and two digits, higher ones %u and four. U+1F600 is held as two
    // surrogates, so it gives two sequences, %uD83D%uDE00.
    const struct {
        QString text;
        const char* escaped;
    } cases[] = {
        {u"abcXYZ019"_qs, "abcXYZ019"},
        {u"@*_+-./"_qs, "@*_+-./"},
        {u"a b"_qs, "a%20b"},
        {u"100%"_qs, "100%25"},
        {u"line\nbreak\r"_qs, "line%0Abreak%0D"},
        {u"~'\"<>&,:;=?#!"_qs, "%7E%27%22%3C%3E%26%2C%3A%3B%3D%3F%23%21"},
        {QString(QChar(0)), "%00"},
        {u"\u00e9\u00ff"_qs, "%E9%FF"},
        {u"\u0100"_qs, "%u0100"},
        {u"\u042f\u0431\u043b\u043e\u043a\u043e"_qs, "%u042F%u0431%u043B%u043E%u043A%u043E"},
        {u"\u00fc\u20ac"_qs, "%FC%u20AC"},
        {u"\U0001F600"_qs, "%uD83D%uDE00"},
        {u""_qs, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(escapeText(c.text), QString::fromLatin1(c.escaped)) << c.escaped;
        EXPECT_EQ(unescapeText(QString::fromLatin1(c.escaped)), c.text) << c.escaped;
    }
}

TEST(EscapedText, UnescapingLeavesEverythingButCompleteSequences)
{
    // An incomplete sequence keeps its % and reading goes on at the next character, so %%41 gives
    // %A. Exactly four digits follow %u: %u10000 is U+1000 and then a plain 0.
    const struct {
        const char* escaped;
        QString text;
    } cases[] = {
        {"%", u"%"_qs},
        {"%4", u"%4"_qs},
        {"%zz", u"%zz"_qs},
        {"%u12", u"%u12"_qs},
        {"%u004", u"%u004"_qs},
        {"%u00e9", u"\u00e9"_qs},
        {"%e9", u"\u00e9"_qs},
        {"%%41", u"%A"_qs},
        {"%u%41", u"%uA"_qs},
        {"%41%u0042C", u"ABC"_qs},
        {"a+b c", u"a+b c"_qs},
        {"%u10000", u"\u10000"_qs},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(unescapeText(QString::fromLatin1(c.escaped)), c.text) << c.escaped;
    }
}

TEST(EscapedText, AnyUnitsComeBackUnchanged)
{
    // The fixed seed makes a failing round repeatable.
    std::mt19937 random(11);
    for (int round = 0; round < 500; ++round) {
        QString text;
        const int length = static_cast<int>(random() % 40);
        for (int i = 0; i < length; ++i) {
            // Mostly ASCII, so that "%" followed by hex digits occurs, lone surrogates too.
            const auto unit
                = static_cast<char16_t>(random() % 4 == 0 ? random() % 0x10000 : random() % 128);
            text += QChar(unit);
        }
        const QString escaped = escapeText(text);
        EXPECT_EQ(unescapeText(escaped), text);
        // Units above 127 must be gone from the output, since they have to be written as ASCII
        // sequences.
        for (const QChar c : escaped) {
            EXPECT_LT(c.unicode(), 128);
        }
    }
}

} // namespace
