#include "stage/load/FileLoader.h"

#include "stage/load/DataRoot.h"

#include <QFile>
#include <QMetaObject>

namespace stage {

std::unique_ptr<Loader> Loader::createDefault()
{
    return std::make_unique<FileLoader>();
}

FileLoader::FileLoader(std::optional<QString> root)
    : root_(std::move(root))
{
}

FileLoader::~FileLoader() = default;

void FileLoader::submit(const Request& request)
{
    QMetaObject::invokeMethod(
        this, [this, id = request.id] { complete(id); }, Qt::QueuedConnection);
}

std::optional<QByteArray> FileLoader::read(const QString& path)
{
    const auto file = locateDataFile(root_.value_or(dataRoot()), path);
    if (!file) {
        return std::nullopt;
    }
    QFile input(*file);
    if (!input.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return input.readAll();
}

} // namespace stage
