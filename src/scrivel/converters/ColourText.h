// The colour text of "degrafa" documents: "#" and the value in lowercase hexadecimal without
// leading zeros ("#ff00" for green, "#0" for black, "#-1" for an absent colour), and its
// reader. Free functions without state, used by the document writer and reader.
#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>

namespace scrivel::degrafa {

// A negative value is written with a minus sign after the "#", as −1 (no colour) is.
QString colourText(std::int64_t colour);

// The first "#" stands for "0x"; the rest is a hexadecimal integer with an optional sign before
// or after that prefix. Unreadable texts, and values beyond 64 bits, read as 0.
std::int64_t readColour(QStringView text);

// A colour as a signed 32-bit value, as colours that may be absent are held: its low 32 bits,
// so −1 stays −1 and 0xFFFFFFFF becomes −1 too.
constexpr std::int32_t colour32(std::int64_t colour)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(colour));
}

inline std::int32_t readColour32(QStringView text)
{
    return colour32(readColour(text));
}

} // namespace scrivel::degrafa
