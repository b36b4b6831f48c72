/*
 * Completion is queued with just the request's id, and the file is read only when that later turn
 * runs, so a load cancelled in between reads nothing.
 */
#include "stage/load/FileLoader.h"

#include "stage/load/DataRoot.h"
#include "stage/services/ReportLater.h"

namespace stage {

std::unique_ptr<Loader> Loader::createDefault()
{
    return std::make_unique<FileLoader>();
}

FileLoader::FileLoader(std::optional<QString> root)
    : _root(std::move(root))
{
}

FileLoader::~FileLoader() = default;

void FileLoader::submit(const Request& request)
{
    reportLater(this, [this, id = request.id] { complete(id); });
}

std::optional<QByteArray> FileLoader::read(const QString& path)
{
    return readDataFile(_root.value_or(dataRoot()), path);
}

} // namespace stage
