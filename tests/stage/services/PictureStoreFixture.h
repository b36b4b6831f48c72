// A folder of kept pictures for the store's tests: pictures that differ in every part, a
// store whose file writes a test can fail or watch, and helpers that look at the folder as
// the device holds it.
#pragma once

#include "stage/platform/DesktopPictureStore.h"
#include "support/PixelAsserts.h"

#include <QDir>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace stage::test {

// A picture whose paint holds transparent pixels of different colours, half-transparent ones
// and opaque ones, all depending on `seed`.
inline KeptPicture keptPicture(int seed, const QDateTime& time, QSize size = {40, 30})
{
    KeptPicture picture;
    picture.info = {QStringLiteral("sub%1.xml").arg(seed % 8 + 1),
        QStringLiteral("menu/wild/W%1.png").arg(seed), QStringLiteral("HU_img_%1.png").arg(seed),
        time};
    picture.paint = Image(size.width(), size.height());
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const Argb alpha = (x + y + seed) % 3 == 0 ? 0x00 : (x % 2 ? 0x80 : 0xFF);
            const Argb colour
                = (Argb(x * 37 + seed) << 16 | Argb(y * 91) << 8 | Argb(x ^ y)) & 0xFFFFFF;
            picture.paint.setPixel(x, y, alpha << 24 | colour);
        }
    }
    picture.objects
        = QStringLiteral("<degrafa><text value=\"Für Oma ♥ %1\"/></degrafa>\n").arg(seed);
    // One flat colour, which a thumbnail keeps closely, far apart from seed to seed.
    picture.thumbnail = Image(16, 12, 0xFF000000 | (Argb(seed) * 0x3A5F17 & 0xFFFFFF));
    return picture;
}

// How far a kept thumbnail's channels may stray from what was written.
inline constexpr int THUMBNAIL_TOLERANCE = 12;

inline QDateTime at(int minute)
{
    return QDateTime(QDate(2024, 3, 7), QTime(9, minute, 2));
}

// Passes when `read` holds exactly what `written` held, but for the thumbnail, which is kept a
// little lossily: close to what was written.
inline ::testing::AssertionResult samePicture(
    const KeptPicture& written, const std::optional<KeptPicture>& read)
{
    if (!read) {
        return ::testing::AssertionFailure() << "the picture did not read back";
    }
    if (!(read->info == written.info)) {
        return ::testing::AssertionFailure()
            << "info differs: " << read->info.page.toStdString() << " at "
            << read->info.time.toString(Qt::ISODateWithMs).toStdString();
    }
    if (read->objects != written.objects) {
        return ::testing::AssertionFailure() << "objects differ: " << read->objects.toStdString();
    }
    if (auto paint = testsupport::sameImages(written.paint.qimage(), read->paint.qimage());
        !paint) {
        return paint << " (paint)";
    }
    return testsupport::closeImages(written.thumbnail.qimage(), read->thumbnail.qimage(),
        THUMBNAIL_TOLERANCE, QStringLiteral("thumbnail"));
}

// The store with its file writes in the test's hands: `failAt` fails the n-th write from now
// (1 for the first), and `watch` runs before and after each write.
class WatchedStore : public DesktopPictureStore {
public:
    using DesktopPictureStore::DesktopPictureStore;

    int failAt = 0;
    int writes = 0;
    std::function<void()> watch;

protected:
    bool writeFile(const QString& path, const QByteArray& bytes) override
    {
        ++writes;
        if (watch) {
            watch();
        }
        if (writes == failAt) {
            return false;
        }
        const bool written = DesktopPictureStore::writeFile(path, bytes);
        if (watch) {
            watch();
        }
        return written;
    }
};

// Every file and folder below `root`, as paths relative to it, sorted.
inline QStringList everythingBelow(const QString& root)
{
    QStringList found;
    const QDir dir(root);
    std::function<void(const QString&)> walk = [&](const QString& relative) {
        const QDir here(dir.filePath(relative));
        for (const QString& name :
            here.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                QDir::Name)) {
            const QString path = relative.isEmpty() ? name : relative + u'/' + name;
            found.append(path);
            if (QFileInfo(dir.filePath(path)).isDir()
                && !QFileInfo(dir.filePath(path)).isSymLink()) {
                walk(path);
            }
        }
    };
    walk({});
    return found;
}

// Copies the folder `from` whole into `to`, as a stop at this moment would leave it.
inline void copyTree(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    for (const QString& path : everythingBelow(from)) {
        const QString source = QDir(from).filePath(path);
        const QString target = QDir(to).filePath(path);
        if (QFileInfo(source).isDir()) {
            QDir().mkpath(target);
        } else {
            QFile::copy(source, target);
        }
    }
}

inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

inline void putFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

class PictureStoreTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(scratch.isValid()); }
    QString folder() const { return scratch.filePath(QStringLiteral("pictures")); }
    // The generation in force of entry `id`, as a folder path.
    QString generationOf(const QString& id) const
    {
        const QString entry = QDir(folder()).filePath(id);
        return QDir(entry).filePath(QString::fromLatin1(fileBytes(entry + "/current").trimmed()));
    }

    QTemporaryDir scratch;
};

} // namespace stage::test
