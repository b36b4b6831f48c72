/*
 * Writes colours as hexadecimal text and reads them back. The reader turns "#" into "0x", takes
 * off signs and prefix, then gathers the digits in an unsigned value, giving 0 as soon as
 * something does not fit.
 */
#include "scrivel/converters/ColourText.h"

#include "scrivel/converters/HexDigit.h"

#include <limits>

namespace scrivel::degrafa {

QString colourText(std::int64_t colour)
{
    return QLatin1Char('#') + QString::number(static_cast<qlonglong>(colour), 16);
}

namespace {

// Takes a leading "-" or "+" off `text`; true for a minus.
bool takeSign(QStringView& text)
{
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+')) {
        text = text.mid(1);
    }
    return negative;
}

} // namespace

std::int64_t readColour(QStringView text)
{
    QString hex = text.trimmed().toString();
    const qsizetype hash = hex.indexOf(u'#');
    if (hash >= 0) {
        hex.replace(hash, 1, QStringLiteral("0x"));
    }
    QStringView digits(hex);
    // "#-1" becomes "0x-1", so a sign may stand before or after the prefix.
    bool negative = takeSign(digits);
    if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        digits = digits.mid(2);
        // Two signs cancel out: "-#-5" becomes "-0x-5" and reads as 5.
        negative = takeSign(digits) != negative;
    }
    if (digits.isEmpty()) {
        return 0;
    }
    std::uint64_t value = 0;
    for (const QChar c : digits) {
        const int digit = hexDigit(c.unicode());
        // A value above this bound has one of its top four bits set, which the shift below would
        // lose. Leading zeros do not count towards it.
        if (digit < 0 || value > (std::numeric_limits<std::uint64_t>::max() >> 4)) {
            return 0;
        }
        value = (value << 4) | static_cast<std::uint64_t>(digit);
    }
    // The magnitude must fit the signed type before the sign is applied, so the lowest 64-bit
    // value also reads as 0.
    if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        return 0;
    }
    const auto magnitude = static_cast<std::int64_t>(value);
    return negative ? -magnitude : magnitude;
}

} // namespace scrivel::degrafa
