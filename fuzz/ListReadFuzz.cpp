// Feeds arbitrary bytes to the readers of the category lists ("menuN.xml") and the page lists
// ("subN.xml"). Both read the same kind of document, so one input goes to both; each must end
// with a list or with none, without a crash, a sanitizer report or a hang.
#include "shell/Catalogues.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray xml = QByteArray::fromRawData(
        reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto categories = shell::readCategoryList(xml);
    const auto pages = shell::readPageList(xml);
    // Both readers accept exactly the well-formed documents.
    if (categories.has_value() != pages.has_value())
        std::abort();
    return 0;
}
