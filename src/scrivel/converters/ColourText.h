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

// The colour as a signed 32-bit value, as colours that may be absent are held: the low 32 bits
// of readColour(text), so "#-1" gives −1 and "#ffffffff" gives −1 too.
std::int32_t readColour32(QStringView text);

} // namespace scrivel::degrafa
