// The escaped text of "degrafa" documents, so that a text object's content survives any XML
// attribute handling: ASCII letters, digits and @*_+-./ stay, every other UTF-16 unit below 256
// becomes "%XX" and every unit from 256 up "%uXXXX" (uppercase hexadecimal). Free functions
// without state, used by the document writer and reader.
#pragma once

#include <QString>
#include <QStringView>

namespace scrivel::degrafa {

QString escapeText(QStringView text);

// Decodes both kinds of sequence (hexadecimal digits of either case) and leaves everything
// else, a lone or incomplete "%" included, as it is.
QString unescapeText(QStringView text);

} // namespace scrivel::degrafa
