// Lays arbitrary bytes out as the files of a kept picture (its pointer, its description, its
// paint, objects and thumbnail), as a damaged work copy or another app's files could be found
// on a device, and lets the store open, list, read and remove it. The input is the five files
// in that order, separated by SEPARATOR; a missing part is a missing file. A second entry gets
// the same files with the description's sizes made to fit them, so that the pictures' decoding
// is reached too. Nothing may crash or hang, what reads whole must list whole, every entry must
// be removable, and nothing outside the store's folder may change.
#include "stage/platform/DesktopPictureStore.h"
#include "stage/platform/WorkCopyInfo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

const QByteArray SEPARATOR = QByteArrayLiteral("\n--part--\n");
const QString AS_FOUND = QStringLiteral("0123456789abcdef0123456789abcdef");
const QString SIZES_FITTED = QStringLiteral("fedcba9876543210fedcba9876543210");
const char* const PARTS[]
    = {"current", "g1/info.json", "g1/paint.png", "g1/objects.xml", "g1/thumbnail.jpg"};

void put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
}

void layOut(const QDir& folder, const QString& id, const QList<QByteArray>& parts)
{
    const QDir entry(folder.filePath(id));
    if (!entry.mkpath(QStringLiteral("g1")))
        std::abort();
    for (qsizetype i = 0; i < parts.size() && i < qsizetype(std::size(PARTS)); ++i)
        put(entry.filePath(QLatin1String(PARTS[i])), parts[i]);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QTemporaryDir root;
    if (!root.isValid())
        std::abort();
    const QDir top(root.path());
    QDir pictures(top.filePath(QStringLiteral("pictures")));
    pictures.removeRecursively();
    const QString sentinel = top.filePath(QStringLiteral("outside/sentinel"));
    if (!QDir().mkpath(top.filePath(QStringLiteral("outside"))))
        std::abort();
    put(sentinel, "untouched");

    const QByteArray input = QByteArray::fromRawData(
        reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QList<QByteArray> parts;
    for (qsizetype from = 0;;) {
        const qsizetype at = input.indexOf(SEPARATOR, from);
        parts.append(input.mid(from, at < 0 ? -1 : at - from));
        if (at < 0)
            break;
        from = at + SEPARATOR.size();
    }
    layOut(pictures, AS_FOUND, parts);
    std::size_t laidOut = 1;
    if (parts.size() >= 2) {
        if (auto description = stage::decodeWorkCopyInfo(parts[1])) {
            for (qsizetype i = 2; i < qsizetype(std::size(PARTS)); ++i) {
                const QString name = QString::fromLatin1(PARTS[i]).mid(3);
                description->fileSizes[name] = i < parts.size() ? parts[i].size() : 0;
            }
            QList<QByteArray> fitted = parts;
            fitted[1] = stage::encodeWorkCopyInfo(*description);
            layOut(pictures, SIZES_FITTED, fitted);
            ++laidOut;
        }
    }

    stage::DesktopPictureStore store(pictures.path());
    const auto entries = store.list();
    if (entries.size() != laidOut)
        std::abort();
    for (const auto& entry : entries) {
        if (entry.id != AS_FOUND && entry.id != SIZES_FITTED)
            std::abort();
        const auto picture = store.read(entry.id);
        const auto thumbnail = store.thumbnail(entry.id);
        if (picture && (entry.damaged || !thumbnail || picture->paint.isNull()))
            std::abort();
        if (!store.remove(entry.id))
            std::abort();
    }
    if (!store.list().empty()
        || !pictures.isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        std::abort();
    QFile kept(sentinel);
    if (!kept.open(QIODevice::ReadOnly) || kept.readAll() != "untouched")
        std::abort();
    return 0;
}
