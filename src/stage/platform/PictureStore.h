// The children's kept pictures: each save keeps a work copy of the picture (its paint, its
// objects, its page, the saved PNG's name, the time and a thumbnail) in the app's own data
// folder, so that it can be shown again and coloured on. Every write is whole or not at all,
// and an entry never touches another's files; a damaged entry is listed as damaged and can be
// removed. The app uses the platform's one instance (PictureStore::instance()); tests may
// install their own.
#pragma once

#include "stage/pixels/Image.h"
#include "stage/services/Installable.h"

#include <QDateTime>
#include <QSize>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace stage {

// What a gallery tile shows of an entry, and what the rest of a picture refers to.
struct KeptPictureInfo {
    // The page list the page is in ("sub3.xml") and the page's picture in it
    // ("menu/wild/W1.png"), as the screen gave them: read back from a file, so outside input.
    QString pageList;
    QString page;
    // The file name of the PNG that the same save wrote.
    QString savedName;
    QDateTime time;

    bool operator==(const KeptPictureInfo&) const = default;
};

// A whole work copy, as written and as read back.
struct KeptPicture {
    // The size the colouring screen gives the thumbnail: a quarter of the canvas's.
    static constexpr QSize THUMBNAIL_SIZE {180, 295};

    KeptPictureInfo info;
    // The canvas's raster layer, transparency and all.
    Image paint;
    // The objects as a "degrafa" document, kept as the text it was given.
    QString objects;
    // A small picture for the gallery's tile.
    Image thumbnail;
};

// One row of list(): an entry that can be read, or a damaged one that can only be removed.
struct KeptPictureEntry {
    // Made by the store; the only handle read(), thumbnail(), replace() and remove() take.
    QString id;
    bool damaged = false;
    // Empty but for the time (the entry's last change on the device) when damaged.
    KeptPictureInfo info;
};

class PictureStore : public Installable<PictureStore> {
public:
    virtual ~PictureStore() = default;

    // Every entry, newest first, without decoding any picture. A damaged entry is listed,
    // marked so, and never stops the listing.
    virtual std::vector<KeptPictureEntry> list() const = 0;
    // The whole picture, or nothing if `id` names no entry or a damaged one.
    virtual std::optional<KeptPicture> read(const QString& id) const = 0;
    // The thumbnail alone, for a tile coming into view; nothing as read() gives nothing.
    virtual std::optional<Image> thumbnail(const QString& id) const = 0;
    // Keeps a new entry and returns its id; nothing if it could not be written whole, in which
    // case nothing of it is left.
    virtual std::optional<QString> write(const KeptPicture& picture) = 0;
    // Puts `picture` in the place of the entry `id`, whole; false leaves the entry as it was.
    virtual bool replace(const QString& id, const KeptPicture& picture) = 0;
    // Removes the entry, damaged or not; false if it is still there.
    virtual bool remove(const QString& id) = 0;

    static std::unique_ptr<PictureStore> createDefault();
};

} // namespace stage
