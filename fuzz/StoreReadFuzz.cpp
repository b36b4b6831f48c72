// Opens arbitrary bytes as the file of a store, as a damaged "mySO" would be found on a device.
// Opening must never crash or hang, and whatever the store took from the file must survive a
// write-through and a second opening unchanged: a damaged file may lose its own contents, never
// the values that were read from it.
#include "stage/store/Store.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

QMap<QString, QString> contents(const stage::Store& store)
{
    QMap<QString, QString> values;
    for (const QString& key : store.keys())
        values.insert(key, store.value(key));
    return values;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QTemporaryDir folder;
    if (!folder.isValid())
        std::abort();
    QFile file(QDir(folder.path()).filePath(QStringLiteral("mySO.ini")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    file.close();

    stage::Store damaged(QStringLiteral("mySO"), folder.path());
    const QMap<QString, QString> read = contents(damaged);
    if (!damaged.flush())
        std::abort();
    const stage::Store reopened(QStringLiteral("mySO"), folder.path());
    if (contents(reopened) != read)
        std::abort();
    return 0;
}
