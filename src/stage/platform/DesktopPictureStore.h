// The kept pictures in a folder of the device (on a desktop "pictures" in the store's folder:
// HUELOO_HOME or the app's data location). Each entry is a folder named by a random id; in it
// each version of the picture is a generation folder ("g1", "g2", ...) holding the paint, the
// objects, the thumbnail and a description, and the small file "current" names the generation
// in force. A write builds its generation aside and switches only that one small file, in one
// atomic step, so a full disk or a kill at any moment leaves every entry either as it was or
// as it became, whole; what such a stop leaves aside is cleared when the store is opened.
// Opening also reads every entry's description, and the store keeps that listing as its own
// writes change it: My pictures and the page picker list hundreds of entries at a tap, and
// reading each entry's files then would make the child wait.
// Names found on the device are checked against the store's own patterns before any path is
// built from them, so neither a hostile "current" nor a link reaches outside the folder.
#pragma once

#include "stage/platform/PictureStore.h"

#include <QByteArray>
#include <QDir>

namespace stage {

struct WorkCopyInfo;

class DesktopPictureStore : public PictureStore {
public:
    // Opens the store in `folder` (made on the first write): clears what an interrupted write
    // or removal left there and reads the listing.
    explicit DesktopPictureStore(const QString& folder);

    std::vector<KeptPictureEntry> list() const override;
    std::optional<KeptPicture> read(const QString& id) const override;
    std::optional<Image> thumbnail(const QString& id) const override;
    std::optional<QString> write(const KeptPicture& picture) override;
    bool replace(const QString& id, const KeptPicture& picture) override;
    bool remove(const QString& id) override;

    QString folder() const { return _folder.path(); }
    // "pictures" in Store::defaultFolder().
    static QString defaultFolder();

protected:
    // Writes one file whole (through QSaveFile) or not at all; every file of an entry goes
    // through here, so that a test can fail a write or look at the folder between two files.
    virtual bool writeFile(const QString& path, const QByteArray& bytes);

private:
    struct Generation;
    std::optional<Generation> openGeneration(const QString& id) const;
    // What becomes of the generations not in force, and of an interrupted switch's scratch,
    // when an entry is read: cleared when the store opens, kept otherwise.
    enum class Others { Keep, Clear };
    // The generation in force of an entry known to be a folder, if it is whole.
    static std::optional<Generation> readGeneration(
        const QDir& entry, Others others = Others::Keep);
    std::optional<QByteArray> readPart(const Generation& generation, const char* name) const;
    // The entry's description as it went to the device, if the generation was written whole.
    std::optional<KeptPictureInfo> writeGeneration(
        const QDir& entry, const QString& generation, const KeptPicture& picture);
    static std::vector<KeptPictureEntry> openFolder(const QDir& folder);
    static KeptPictureEntry readEntry(
        const QDir& folder, const QString& id, Others others = Others::Keep);
    void keepListed(const QString& id, const KeptPictureInfo& info);

    QDir _folder;
    // Every entry, newest first; list() drops what is no longer in the folder, removed here or
    // by another copy of the app, and adds what another copy kept.
    mutable std::vector<KeptPictureEntry> _listing;
};

} // namespace stage
