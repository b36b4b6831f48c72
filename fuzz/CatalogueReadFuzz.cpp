// Feeds arbitrary bytes to the reader of the language catalogue ("lang.xml"): whatever the text,
// reading must end with a list of languages or with none, without a crash, a sanitizer report or
// a hang.
#include "shell/Catalogues.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray xml = QByteArray::fromRawData(
        reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    shell::readLanguageCatalogue(xml);
    return 0;
}
