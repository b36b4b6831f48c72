/*
 * Holds submitted load ids in a queue and lets the caller decide when and how each one reports.
 * submit() appends to the queue; release(), releaseAt() and releaseAll() pick an id from it and
 * pass it to deliver(), which completes or fails the load, while fail() reports failure directly.
 * Lookups go through live(), so a load that was cancelled is never picked.
 */
#include "stage/load/TestLoader.h"

#include "stage/load/DataRoot.h"

#include <QBuffer>
#include <QImage>
#include <algorithm>

namespace stage {

TestLoader::TestLoader(QString folder)
    : folder_(std::move(folder))
{
}

TestLoader::~TestLoader() = default;

void TestLoader::addFile(const QString& path, const QByteArray& bytes)
{
    // A path that cleanDataPath() rejects is dropped silently. The cleaned form is the key, which
    // read() relies on to find the file under another spelling.
    if (const auto clean = cleanDataPath(path)) {
        files_.insert(*clean, bytes);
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

void TestLoader::setFailing(const QString& path, bool failing)
{
    if (failing) {
        // Stored as given, without cleaning, so it must match the path in the request exactly.
        failing_.insert(path);
    } else {
        failing_.remove(path);
    }
}

void TestLoader::submit(const Request& request)
{
    // Loads that were cancelled or lost their receiver are forgotten here, so the list stays
    // as short as what is really held.
    std::erase_if(held_, [this](LoadId id) { return liveRequest(id) == nullptr; });
    held_.push_back(request.id);
}

std::optional<QByteArray> TestLoader::read(const QString& path)
{
    const auto clean = cleanDataPath(path);
    if (!clean) {
        return std::nullopt;
    }
    // Added files win over files of the same path in the folder.
    if (const auto it = files_.constFind(*clean); it != files_.constEnd()) {
        return *it;
    }
    return readDataFile(folder_, *clean);
}

std::vector<LoadId> TestLoader::live() const
{
    std::vector<LoadId> ids;
    std::copy_if(held_.begin(), held_.end(), std::back_inserter(ids),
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

void TestLoader::deliver(LoadId id)
{
    // The id must be live, because its request is dereferenced below. It leaves the queue before
    // it reports, as a completion may submit new loads and so change the queue.
    std::erase(held_, id);
    if (failing_.contains(liveRequest(id)->path)) {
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
        // Fails this one load and leaves failing_ alone, so later loads of the path are
        // unaffected.
        std::erase(held_, *id);
        Loader::fail(*id, LoadError::Reason::Unreadable);
    }
    return id.has_value();
}

int TestLoader::releaseAll()
{
    int released = 0;
    // Index 0 is looked up afresh on every turn, so loads that a completion starts or cancels are
    // taken into account.
    while (releaseAt(0)) {
        ++released;
    }
    return released;
}

} // namespace stage
