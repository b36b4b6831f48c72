#include "scrivel/converters/NumberText.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace scrivel::degrafa {

QString numberText(double value)
{
    if (std::isnan(value)) {
        return QStringLiteral("NaN");
    }
    if (std::isinf(value)) {
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    }
    if (value == 0) {
        return QStringLiteral("0");
    }

    // The shortest round-trip digits come in scientific form, "-d.ddde+xx"; they are then laid
    // out by where the decimal point falls.
    std::array<char, 32> buffer {};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::abs(value),
        std::chars_format::scientific);
    const std::string_view scientific(buffer.data(), result.ptr - buffer.data());
    const std::size_t e = scientific.find('e');
    std::string digits(1, scientific[0]);
    if (e > 1) {
        digits.append(scientific.substr(2, e - 2));
    }
    std::string_view exponentText = scientific.substr(e + 1);
    if (exponentText.front() == '+') {
        exponentText.remove_prefix(1);
    }
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

    const int k = static_cast<int>(digits.size());
    const int n = exponent + 1; // the decimal point stands after the first n digits
    std::string out = value < 0 ? "-" : "";
    if (k <= n && n <= 21) {
        out += digits;
        out.append(static_cast<std::size_t>(n - k), '0');
    } else if (0 < n && n <= 21) {
        out += digits.substr(0, static_cast<std::size_t>(n));
        out += '.';
        out += digits.substr(static_cast<std::size_t>(n));
    } else if (-6 < n && n <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-n), '0');
        out += digits;
    } else {
        out += digits[0];
        if (k > 1) {
            out += '.';
            out += digits.substr(1);
        }
        out += n - 1 < 0 ? "e-" : "e+";
        out += std::to_string(std::abs(n - 1));
    }
    return QString::fromLatin1(out.data(), static_cast<qsizetype>(out.size()));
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
    if (digits.empty()
        || !(std::isdigit(static_cast<unsigned char>(digits.front())) != 0
            || digits.front() == '.')) {
        return 0;
    }
    double value = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (result.ec != std::errc() || result.ptr != digits.data() + digits.size()
        || !std::isfinite(value)) {
        return 0;
    }
    return sign * value;
}

int readInteger(QStringView text)
{
    const double whole = std::trunc(readNumber(text));
    if (whole <= std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    if (whole >= std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(whole);
}

} // namespace scrivel::degrafa
