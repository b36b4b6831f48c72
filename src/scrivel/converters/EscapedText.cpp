/*
 * Converts text to percent escapes and back one UTF-16 unit at a time, so a character made of a
 * surrogate pair becomes two escapes and is whole again once both are decoded. The percent sign
 * itself is escaped, as "%25", which lets decoding restore any escaped text exactly.
 */
#include "scrivel/converters/EscapedText.h"

#include "scrivel/converters/HexDigit.h"

namespace scrivel::degrafa {

namespace {

constexpr char16_t HEX[] = u"0123456789ABCDEF";

// Compares against ASCII ranges on purpose: a Unicode letter test would also let accented letters
// through unescaped.
bool staysAsItIs(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')
        || c == u'@' || c == u'*' || c == u'_' || c == u'+' || c == u'-' || c == u'.' || c == u'/';
}

// The value of the `count` hexadecimal digits at `from`, or -1 if they are not all there.
int hexValue(QStringView text, qsizetype from, int count)
{
    if (from + count > text.size()) {
        return -1;
    }
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const int digit = hexDigit(text[from + i].unicode());
        if (digit < 0) {
            return -1;
        }
        value = value * 16 + digit;
    }
    return value;
}

} // namespace

QString escapeText(QStringView text)
{
    QString out;
    out.reserve(text.size() * 3);
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        // For example "é" (0xE9) becomes "%E9" and "€" (0x20AC) becomes "%u20AC".
        if (staysAsItIs(c)) {
            out += ch;
        } else if (c < 256) {
            out += u'%';
            out += HEX[c >> 4];
            out += HEX[c & 0xf];
        } else {
            out += u'%';
            out += u'u';
            out += HEX[c >> 12];
            out += HEX[(c >> 8) & 0xf];
            out += HEX[(c >> 4) & 0xf];
            out += HEX[c & 0xf];
        }
    }
    return out;
}

QString unescapeText(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'%') {
            if (i + 1 < text.size() && text[i + 1] == u'u') {
                const int unit = hexValue(text, i + 2, 4);
                if (unit >= 0) {
                    out += QChar(static_cast<char16_t>(unit));
                    // Together with the loop's own step this passes all six units of "%uXXXX".
                    i += 5;
                    continue;
                }
            }
            // A broken "%u" sequence also gets here, but "u" is no hexadecimal digit, so the "%"
            // is copied as it stands and the rest follows unit by unit.
            const int unit = hexValue(text, i + 1, 2);
            if (unit >= 0) {
                out += QChar(static_cast<char16_t>(unit));
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

} // namespace scrivel::degrafa
