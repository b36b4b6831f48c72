#include "stage/store/Store.h"

#include "stage/store/IniValues.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace stage {

namespace {
bool isPlainName(const QString& name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_-][A-Za-z0-9_.-]{0,99}$"));
    return plain.match(name).hasMatch() && !name.contains(QStringLiteral(".."));
}

constexpr auto FILE_SUFFIX = ".ini";

// The six characters Qt puts in place of "XXXXXX" in a scratch name.
constexpr auto SCRATCH_TAIL = "[A-Za-z0-9]{6}";

// A flush killed half-way leaves its scratch folder (".mySO-XXXXXX") and the save file's
// temporary copy ("mySO.ini.XXXXXX"); nothing else cleans them up, so the next open does. Only
// those two exact shapes of this store's own name go: other stores' scratch, other files and
// anything behind a symbolic link are left alone.
void removeInterruptedFlush(const QString& folder, const QString& name)
{
    const QString escaped = QRegularExpression::escape(name);
    const QRegularExpression scratchFolder(QStringLiteral("^\\.%1-%2$").arg(escaped, SCRATCH_TAIL));
    const QRegularExpression saveCopy(
        QStringLiteral("^%1%2\\.%3$")
            .arg(escaped, QRegularExpression::escape(FILE_SUFFIX), SCRATCH_TAIL));
    const QDir dir(folder);
    const QFileInfoList entries = dir.entryInfoList(
        QDir::Dirs | QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo& entry : entries) {
        if (entry.isSymLink()) {
            continue;
        }
        if (entry.isDir() && scratchFolder.match(entry.fileName()).hasMatch()) {
            QDir(entry.absoluteFilePath()).removeRecursively();
        } else if (entry.isFile() && saveCopy.match(entry.fileName()).hasMatch()) {
            QFile::remove(entry.absoluteFilePath());
        }
    }
}
} // namespace

Store::Store(const QString& name)
    : Store(name, defaultFolder())
{
}

Store::Store(const QString& name, const QString& folder)
    : _name(name)
{
    if (isPlainName(name) && !folder.isEmpty()) {
        _filePath = QDir(folder).absoluteFilePath(name + FILE_SUFFIX);
        removeInterruptedFlush(folder, name);
        read();
    }
}

QString Store::defaultFolder()
{
    const QString home = qEnvironmentVariable("HUELOO_HOME");
    if (!home.isEmpty()) {
        return home;
    }
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString Store::value(const QString& key, const QString& fallback) const
{
    return _values.value(key, fallback);
}

void Store::setValue(const QString& key, const QString& value)
{
    _values.insert(key, value);
}

void Store::remove(const QString& key)
{
    _values.remove(key);
}

void Store::read()
{
    if (!QFileInfo(_filePath).isFile()) {
        return;
    }
    // A damaged file starts the store empty rather than trusting part of it, and what was read
    // but could not be written back is dropped: otherwise every later flush would fail its
    // read-back, and nothing new could ever be kept.
    _values = ini::writable(ini::read(_filePath).value_or(ini::Values()));
}

bool Store::flush()
{
    if (_filePath.isEmpty()) {
        return false;
    }
    const QFileInfo target(_filePath);
    if (!QDir().mkpath(target.absolutePath())) {
        return false;
    }
    // QSettings knows the ini encoding (quoting, escapes, lists); let it write a scratch copy
    // next to the store, then put those bytes in place in one rename.
    QTemporaryDir scratch(
        target.absolutePath() + QStringLiteral("/.") + _name + QStringLiteral("-XXXXXX"));
    if (!scratch.isValid()) {
        return false;
    }
    // QSettings does not notice every failed write (a full disk can leave it a cut-off copy
    // and no error), so the copy must read back as exactly what is held before it is used.
    if (ini::writtenAndReadBack(scratch.path(), _values) != _values) {
        return false;
    }
    // An empty store may leave no scratch file at all.
    QFile serialised(ini::readBackFile(scratch.path()));
    if (serialised.exists() && !serialised.open(QIODevice::ReadOnly)) {
        return false;
    }
    QSaveFile out(_filePath);
    if (!out.open(QIODevice::WriteOnly)) {
        return false;
    }
    out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray bytes = serialised.isOpen() ? serialised.readAll() : QByteArray();
    if (out.write(bytes) != bytes.size()) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

} // namespace stage
