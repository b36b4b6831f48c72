// Feeds arbitrary bytes to the "degrafa" document reader: whatever the text, reading must end
// with a list of objects or an empty one, without a crash, a sanitizer report or a hang.
#include "scrivel/converters/DegrafaParser.h"

#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString document
        = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    scrivel::degrafa::parseDocument(document);
    return 0;
}
