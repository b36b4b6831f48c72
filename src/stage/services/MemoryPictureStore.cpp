/*
 * Keeps pictures in a map from id to picture and time, where an entry without a picture stands for
 * a damaged one. The listing is built anew from the map on each call, and thumbnails go through
 * read(), so a damaged entry gives neither picture nor thumbnail.
 */
#include "stage/services/MemoryPictureStore.h"

#include <algorithm>

namespace stage {

QString MemoryPictureStore::newId()
{
    // The counter only goes up, so the id of a removed entry is not given out again.
    return QStringLiteral("memory%1").arg(++_made);
}

std::vector<KeptPictureEntry> MemoryPictureStore::list() const
{
    std::vector<KeptPictureEntry> entries;
    for (const auto& [id, kept] : _entries) {
        KeptPictureInfo info;
        if (kept.picture) {
            info = kept.picture->info;
        }
        info.time = kept.time;
        entries.push_back({id, !kept.picture, info});
    }
    // Newest first; equal times stay in the map's text order, where "memory10" comes before
    // "memory2".
    std::stable_sort(entries.begin(), entries.end(),
        [](const auto& a, const auto& b) { return a.info.time > b.info.time; });
    return entries;
}

std::optional<KeptPicture> MemoryPictureStore::read(const QString& id) const
{
    const auto found = _entries.find(id);
    return found != _entries.end() ? found->second.picture : std::nullopt;
}

std::optional<Image> MemoryPictureStore::thumbnail(const QString& id) const
{
    const auto picture = read(id);
    return picture ? std::optional(picture->thumbnail) : std::nullopt;
}

std::optional<QString> MemoryPictureStore::write(const KeptPicture& picture)
{
    if (_full || picture.paint.isNull() || picture.thumbnail.isNull()) {
        return std::nullopt;
    }
    const QString id = newId();
    _entries[id] = {picture, picture.info.time};
    return id;
}

bool MemoryPictureStore::replace(const QString& id, const KeptPicture& picture)
{
    const auto found = _entries.find(id);
    if (_full || found == _entries.end() || picture.paint.isNull() || picture.thumbnail.isNull()) {
        return false;
    }
    // Replacing a damaged entry gives it a picture, so it no longer lists as damaged.
    found->second = {picture, picture.info.time};
    return true;
}

bool MemoryPictureStore::remove(const QString& id)
{
    // An unknown id also counts as removed.
    _entries.erase(id);
    return true;
}

QString MemoryPictureStore::addDamaged(const QDateTime& time)
{
    const QString id = newId();
    _entries[id] = {std::nullopt, time};
    return id;
}

} // namespace stage
