// Feeds arbitrary bytes to the "degrafa" document reader: whatever the text, reading must end
// with a list of objects or an empty one, without a crash, a sanitizer report or a hang.
#include "GuiFuzzApplication.h"
#include "scrivel/converters/DegrafaConverter.h"
#include "scrivel/display/ScrivelObject.h"

#include <QGuiApplication>
#include <QString>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString document
        = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto objects = scrivel::DegrafaConverter::from(document);
    // What was read must also write: a damaged document may not leave a broken object behind.
    QList<scrivel::ScrivelObject*> list;
    for (const auto& object : objects)
        list.append(object.get());
    scrivel::DegrafaConverter::to(list);
    return 0;
}
