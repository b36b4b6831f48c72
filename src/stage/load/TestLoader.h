// A loader for tests: every load is held until the test releases it, in any order, and the
// test chooses which loads fail. Files come from what the test adds and, after that, from an
// optional folder (such as the app's data folder). The test owns it and installs it with
// Loader::setInstance().
#pragma once

#include "stage/load/Loader.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <vector>

class QImage;

namespace stage {

class TestLoader : public Loader {
    Q_OBJECT
public:
    explicit TestLoader(QString folder = {});
    ~TestLoader() override;

    void addFile(const QString& path, const QByteArray& bytes);
    void addText(const QString& path, const QString& text);
    // Stored as PNG bytes, so it is decoded like a shipped picture.
    void addImage(const QString& path, const QImage& image);
    // Every load of `path` (a data path or a module name) that is released from now on fails
    // as unreadable, until set back.
    void setFailing(const QString& path, bool failing = true);

    // The paths (and module names) of the loads still held for a living receiver, oldest
    // first.
    QStringList pending() const;
    // Completes the oldest held load of `path`, or the one at `index` in pending(); false if
    // there is none. A completion may start new loads, which are then held too.
    bool release(const QString& path);
    bool releaseAt(int index);
    // Reports the oldest held load of `path` as failed to read; false if there is none.
    bool fail(const QString& path);
    // Releases held loads, oldest first, including those that the completions start, until
    // none is left; returns how many reported.
    int releaseAll();

protected:
    void submit(const Request& request) override;
    std::optional<QByteArray> read(const QString& path) override;

private:
    // The held loads that still report to someone, oldest first.
    std::vector<LoadId> live() const;
    std::optional<LoadId> oldest(const QString& path) const;
    void deliver(LoadId id);

    QString _folder;
    QHash<QString, QByteArray> _files;
    QSet<QString> _failing;
    std::vector<LoadId> _held;
};

} // namespace stage
