/*
 * Queues submitted loads as ids in arrival order and ends them only on request. The release
 * methods pick an id from live() and hand it to deliver(), which completes or fails it, while
 * fail() reports the failure itself. Liveness is asked of the base class through liveRequest()
 * each time, so dead ids may linger in _held until the next submit().
 */
#include "stage/load/TestLoader.h"

#include "stage/load/DataRoot.h"

#include <QBuffer>
#include <QImage>
#include <algorithm>

namespace stage {

TestLoader::TestLoader(QString folder)
    : _folder(std::move(folder))
{
}

TestLoader::~TestLoader() = default;

void TestLoader::addFile(const QString& path, const QByteArray& bytes)
{
    if (const auto clean = cleanDataPath(path)) {
        _files.insert(*clean, bytes);
    }
}

void TestLoader::addText(const QString& path, const QString& text)
{
    addFile(path, text.toUtf8());
}

void TestLoader::addImage(const QString& path, const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    addFile(path, bytes);
}

// Matched against the request's path as it stands, without cleanDataPath(), so the spelling must
// be the same as in the request.
void TestLoader::setFailing(const QString& path, bool failing)
{
    if (failing) {
        _failing.insert(path);
    } else {
        _failing.remove(path);
    }
}

void TestLoader::submit(const Request& request)
{
    // Loads that were cancelled or lost their receiver are forgotten here, so the list stays
    // as short as what is really held.
    std::erase_if(_held, [this](LoadId id) { return liveRequest(id) == nullptr; });
    _held.push_back(request.id);
}

std::optional<QByteArray> TestLoader::read(const QString& path)
{
    const auto clean = cleanDataPath(path);
    if (!clean) {
        return std::nullopt;
    }
    // Testing the iterator rather than the bytes lets an added empty file still hide one in the
    // folder.
    if (const auto it = _files.constFind(*clean); it != _files.constEnd()) {
        return *it;
    }
    return readDataFile(_folder, *clean);
}

std::vector<LoadId> TestLoader::live() const
{
    std::vector<LoadId> ids;
    std::copy_if(_held.begin(), _held.end(), std::back_inserter(ids),
        [this](LoadId id) { return liveRequest(id) != nullptr; });
    return ids;
}

QStringList TestLoader::pending() const
{
    QStringList paths;
    for (const LoadId id : live()) {
        paths.append(liveRequest(id)->path);
    }
    return paths;
}

std::optional<LoadId> TestLoader::oldest(const QString& path) const
{
    for (const LoadId id : live()) {
        if (liveRequest(id)->path == path) {
            return id;
        }
    }
    return std::nullopt;
}

// `id` must come fresh from live(), since its request is dereferenced unchecked. It leaves _held
// before reporting because a completion may call submit(), which changes that list.
void TestLoader::deliver(LoadId id)
{
    std::erase(_held, id);
    if (_failing.contains(liveRequest(id)->path)) {
        Loader::fail(id, LoadError::Reason::Unreadable);
    } else {
        complete(id);
    }
}

bool TestLoader::release(const QString& path)
{
    const auto id = oldest(path);
    if (id) {
        deliver(*id);
    }
    return id.has_value();
}

bool TestLoader::releaseAt(int index)
{
    // The index counts live loads only, matching pending(), not positions in _held.
    const auto ids = live();
    if (index < 0 || index >= static_cast<int>(ids.size())) {
        return false;
    }
    deliver(ids[index]);
    return true;
}

bool TestLoader::fail(const QString& path)
{
    const auto id = oldest(path);
    if (id) {
        std::erase(_held, *id);
        Loader::fail(*id, LoadError::Reason::Unreadable);
    }
    return id.has_value();
}

int TestLoader::releaseAll()
{
    int released = 0;
    // live() is rebuilt each round: with A and B held, if A's completion starts C, the order is A,
    // B, C and the result 3.
    while (releaseAt(0)) {
        ++released;
    }
    return released;
}

} // namespace stage
