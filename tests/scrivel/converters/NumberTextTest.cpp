/*
 * Checks the conversion between doubles and text in both directions. Fixed tables pin down the
 * layout numberText() writes and the texts readNumber() and readInteger() accept, and a seeded
 * random run joins writer and reader to show that no precision is lost. Writing keeps names for
 * NaN and the infinities, but reading turns those names into 0.
 */
#include "scrivel/converters/NumberText.h"

#include "QtPrinters.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <random>

using namespace scrivel::degrafa;

namespace {

struct Written {
    double value;
    const char* text;
};

TEST(NumberText, WritesTheShortestTextInScriptLayout)
{
    const double inf = std::numeric_limits<double>::infinity();
    // The pairs around the limits matter most: 1e20 is written out in digits and 1e21 with an
    // exponent, 0.000001 in digits and 1e-7 with an exponent. Negative zero loses its sign.
    const Written cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {12, "12"},
        {0.5, "0.5"},
        {-3.25, "-3.25"},
        {100, "100"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1.0 / 3, "0.3333333333333333"},
        {123.456, "123.456"},
        {9007199254740992.0, "9007199254740992"},
        {1e20, "100000000000000000000"},
        {123456789012345680000.0, "123456789012345680000"},
        {1e21, "1e+21"},
        {1.5e21, "1.5e+21"},
        {-2.5e300, "-2.5e+300"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
        {0.000001, "0.000001"},
        {0.000001234, "0.000001234"},
        {0.000123, "0.000123"},
        {1e-7, "1e-7"},
        {-1.5e-7, "-1.5e-7"},
        {5e-324, "5e-324"},
        {std::nan(""), "NaN"},
        {inf, "Infinity"},
        {-inf, "-Infinity"},
    };
    for (const Written& c : cases) {
        EXPECT_EQ(numberText(c.value), QString::fromLatin1(c.text)) << c.text;
    }
}

TEST(NumberText, EveryFiniteValueReadsBackExactly)
{
    std::mt19937_64 random(7);
    // Odd rounds give steps of 1/64 between -1562.5 and 1562.5, which a double holds exactly. The
    // remainder is made signed before 100000 is taken off, as an unsigned difference would wrap
    // round.
    for (int i = 0; i < 20000; ++i) {
        // Random bit patterns reach every magnitude; small scaled integers reach the
        // ordinary coordinates of drawings.
        const double value = i % 2 == 0
            ? std::bit_cast<double>(random())
            : static_cast<double>(static_cast<std::int64_t>(random() % 200001) - 100000) / 64;
        // A random bit pattern can be NaN or an infinity, whose text reads back as 0, so it is
        // left out.
        if (!std::isfinite(value)) {
            continue;
        }
        const QString text = numberText(value);
        EXPECT_EQ(readNumber(text), value == 0 ? 0.0 : value) << text.toStdString();
        // Script layout uses an exponent only outside [1e-6, 1e21).
        const double magnitude = std::abs(value);
        const bool exponent = text.contains(QLatin1Char('e'));
        // Zero needs its own condition: it is below 1e-6 but is written without an exponent.
        EXPECT_EQ(exponent, magnitude != 0 && (magnitude < 1e-6 || magnitude >= 1e21))
            << text.toStdString();
    }
}

struct Read {
    const char* text;
    double value;
};

TEST(NumberText, ReadsDecimalTextsAndGivesZeroForAnythingElse)
{
    // Space around the number is passed over, but the rest must be a number as a whole, so 12px
    // gives 0 and not 12. A value too large for a double also gives 0, not infinity, and digits
    // outside ASCII are refused.
    const Read cases[] = {
        {"12", 12},
        {"  12\t", 12},
        {"+5", 5},
        {"-3.25", -3.25},
        {".5", 0.5},
        {"5.", 5},
        {"1e3", 1000},
        {"1E3", 1000},
        {"1e+21", 1e21},
        {"1e-7", 1e-7},
        {"-0", 0},
        {"", 0},
        {"   ", 0},
        {"abc", 0},
        {"12px", 0},
        {"1,5", 0},
        {"1e", 0},
        {"-", 0},
        {"+", 0},
        {".", 0},
        {"--1", 0},
        {"+-1", 0},
        {"- 1", 0},
        {"0x10", 0},
        {"NaN", 0},
        {"nan", 0},
        {"Infinity", 0},
        {"-inf", 0},
        {"1e999", 0},
        {"-1e999", 0},
        {"\u0663", 0},
    };
    for (const Read& c : cases) {
        EXPECT_EQ(readNumber(QString::fromUtf8(c.text)), c.value) << '"' << c.text << '"';
    }
}

TEST(NumberText, IntegerPartIsTruncatedAndHeldInRange)
{
    // The fraction is cut towards zero, so -2.5 gives -2. Values beyond int stop at its limits
    // instead of wrapping.
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"14", 14},
        {"14.9", 14},
        {"-2.5", -2},
        {"0.99", 0},
        {"1e20", std::numeric_limits<int>::max()},
        {"-1e20", std::numeric_limits<int>::min()},
        {"2147483647", std::numeric_limits<int>::max()},
        {"abc", 0},
        {"", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readInteger(QString::fromLatin1(c.text)), c.value) << c.text;
    }
}

} // namespace
