/*
 * Prints doubles as short decimal text and reads such text back without ever failing. Printing
 * takes the shortest digits and the exponent from the standard library and then places the decimal
 * point itself; reading checks the text strictly and falls back to 0. Whole-number reading builds
 * on the real-number reading, so both accept the same texts.
 */
#include "scrivel/converters/NumberText.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace scrivel::degrafa {

void appendNumberText(QString& out, double value)
{
    if (std::isnan(value)) {
        out += QLatin1String("NaN");
        return;
    }
    if (std::isinf(value)) {
        out += value > 0 ? QLatin1String("Infinity") : QLatin1String("-Infinity");
        return;
    }
    if (value == 0) {
        out += u'0';
        return;
    }

    // The shortest round-trip digits come in scientific form, "d.ddde+xx"; they are then laid
    // out by where the decimal point falls. 17 digits and 21 zeros fit the buffer at most.
    std::array<char, 32> scientific {};
    // The sign is left out here and put in front later, so `form` always starts with a digit.
    const auto written = std::to_chars(scientific.data(), scientific.data() + scientific.size(),
        std::abs(value), std::chars_format::scientific);
    const std::string_view form(scientific.data(), written.ptr - scientific.data());
    const std::size_t e = form.find('e');
    std::array<char, 20> digits {};
    digits[0] = form[0];
    int k = 1;
    // Starts at 2 to step over the decimal point. A single digit, as in "1e-07", has its "e" at 1,
    // and the loop does not run.
    for (std::size_t i = 2; i < e; ++i) {
        digits[k++] = form[i];
    }
    std::string_view exponentText = form.substr(e + 1);
    if (exponentText.front() == '+') {
        exponentText.remove_prefix(1);
    }
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

    const int n = exponent + 1; // the decimal point stands after the first n digits
    std::array<char, 64> text {};
    int length = 0;
    const auto put = [&](char c) { text[length++] = c; };
    const auto putDigits = [&](int from, int to) {
        for (int i = from; i < to; ++i) {
            put(digits[i]);
        }
    };
    if (value < 0) {
        put('-');
    }
    // Whole numbers: 1200 has the digits "12", so k = 2 and n = 4, and two zeros are added.
    if (k <= n && n <= 21) {
        putDigits(0, k);
        for (int i = k; i < n; ++i) {
            put('0');
        }
    } else if (0 < n && n <= 21) {
        // The point falls among the digits: 1234.5 has k = 5 and n = 4, giving "1234", "." and
        // "5".
        putDigits(0, n);
        put('.');
        putDigits(n, k);
    } else if (-6 < n && n <= 0) {
        put('0');
        put('.');
        for (int i = n; i < 0; ++i) {
            put('0');
        }
        putDigits(0, k);
    } else {
        put(digits[0]);
        if (k > 1) {
            put('.');
            putDigits(1, k);
        }
        put('e');
        put(n - 1 < 0 ? '-' : '+');
        // Printing the exponent anew drops the padding of the library's form, so "1e-07" comes out
        // as "1e-7".
        const auto end
            = std::to_chars(text.data() + length, text.data() + text.size(), std::abs(n - 1));
        length = static_cast<int>(end.ptr - text.data());
    }
    out += QLatin1StringView(text.data(), length);
}

QString numberText(double value)
{
    QString out;
    appendNumberText(out, value);
    return out;
}

double readNumber(QStringView text)
{
    text = text.trimmed();
    if (text.isEmpty()) {
        return 0;
    }
    double sign = 1;
    std::string latin;
    latin.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text) {
        if (c.unicode() > 0x7f) {
            return 0;
        }
        latin += static_cast<char>(c.unicode());
    }
    // from_chars takes neither a plus sign nor white space, and it would read "inf" and "nan".
    std::string_view digits = latin;
    if (digits.front() == '+') {
        digits.remove_prefix(1);
    } else if (digits.front() == '-') {
        sign = -1;
        digits.remove_prefix(1);
    }
    // Runs after one sign has been removed, so a second sign, as in "+-5", makes the text read as
    // 0, while ".5" is accepted.
    if (digits.empty()
        || !(std::isdigit(static_cast<unsigned char>(digits.front())) != 0
            || digits.front() == '.')) {
        return 0;
    }
    double value = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole text has to be a number: "12px" reads as 0, not 12, and so does "1e999", which is
    // out of range.
    if (result.ec != std::errc() || result.ptr != digits.data() + digits.size()
        || !std::isfinite(value)) {
        return 0;
    }
    return sign * value;
}

int readInteger(QStringView text)
{
    const double whole = std::trunc(readNumber(text));
    // The limits are compared as doubles before the cast, because converting a value outside the
    // range of int is undefined. In between, the fraction is dropped towards zero: "-3.9" gives
    // -3.
    if (whole <= std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    if (whole >= std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(whole);
}

} // namespace scrivel::degrafa
