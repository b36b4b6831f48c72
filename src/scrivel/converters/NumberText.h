// The number text of "degrafa" documents: the shortest decimal text that reads back as the same
// 64-bit real, laid out as script engines print numbers (an exponent only below one millionth
// or from 10^21 up), and the lenient readers that turn such texts back into numbers.
// Free functions without state, used by the document writer and reader.
#pragma once

#include <QString>
#include <QStringView>

namespace scrivel::degrafa {

// 12, 0.5, -3.25, 1e-7, 1.5e+21; zero of either sign is "0", and the non-finite values give
// "NaN", "Infinity" and "-Infinity".
QString numberText(double value);
// The same, appended to `out` without a text of its own.
void appendNumberText(QString& out, double value);

// Reads a decimal number with optional surrounding white space and sign. Empty, unreadable and
// non-finite texts read as 0, so a damaged document never puts NaN or infinity into an object.
double readNumber(QStringView text);

// The integer part of readNumber(text), held within the range of int.
int readInteger(QStringView text);

} // namespace scrivel::degrafa
