// Kept pictures held in memory, for tests of the screens that keep, list, continue and remove
// them: it behaves as the device's store does, and a test can make the "disk" full or add an
// entry that lists as damaged. The test owns it and installs it with
// PictureStore::setInstance().
#pragma once

#include "stage/platform/PictureStore.h"

#include <map>

namespace stage {

class MemoryPictureStore : public PictureStore {
public:
    std::vector<KeptPictureEntry> list() const override;
    std::optional<KeptPicture> read(const QString& id) const override;
    std::optional<Image> thumbnail(const QString& id) const override;
    std::optional<QString> write(const KeptPicture& picture) override;
    bool replace(const QString& id, const KeptPicture& picture) override;
    bool remove(const QString& id) override;

    // While full, every write and replace fails and changes nothing.
    void setFull(bool full) { _full = full; }
    // Adds an entry that lists as damaged, at `time`, and reads as nothing; returns its id.
    QString addDamaged(const QDateTime& time);

private:
    QString newId();

    // A damaged entry has no picture.
    struct Kept {
        std::optional<KeptPicture> picture;
        QDateTime time;
    };
    std::map<QString, Kept> _entries;
    int _made = 0;
    bool _full = false;
};

} // namespace stage
