/*
 * Keeps one process-wide data root and turns relative data paths into files below a given root. A
 * read passes through three steps: the path is cleaned as text, joined to the root and checked on
 * disk, then opened and read whole; a failure at any step gives nothing. The lookups take the root
 * as a parameter, so setDataRoot() affects only callers that ask dataRoot() afterwards.
 */
#include "stage/load/DataRoot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace stage {

namespace {
QString& currentRoot()
{
    static QString root = DEFAULT_DATA_ROOT;
    return root;
}

bool isResource(const QString& path)
{
    return path.startsWith(u':');
}
} // namespace

QString dataRoot()
{
    return currentRoot();
}

void setDataRoot(const QString& root)
{
    // A folder is made absolute here, so a later change of the working directory does not move the
    // root.
    currentRoot() = isResource(root) ? root : QDir(root).absolutePath();
}

bool applyDataRootArguments(const QStringList& arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        QString folder;
        if (argument == u"--data") {
            if (i + 1 >= arguments.size() || arguments[i + 1].isEmpty()) {
                return false;
            }
            folder = arguments[i + 1];
        } else if (argument.startsWith(u"--data=")) {
            // Skips the seven characters of "--data=", so "--data=/tmp/x" gives "/tmp/x".
            folder = argument.mid(7);
            if (folder.isEmpty()) {
                return false;
            }
        } else {
            continue;
        }
        setDataRoot(folder);
        return true;
    }
    return true;
}

QCommandLineOption dataRootOption()
{
    return QCommandLineOption(QStringLiteral("data"),
        QStringLiteral("Read the app's data from <folder> instead of the built-in copy."),
        QStringLiteral("folder"));
}

std::optional<QString> cleanDataPath(const QString& path)
{
    if (path.isEmpty() || path.contains(u'\\') || path.contains(u':') || path.startsWith(u'/')
        || path.contains(QChar(0))) {
        return std::nullopt;
    }
    QStringList parts;
    // Empty and "." steps vanish, so "a//./b" becomes "a/b"; ".." is refused even where "a/../b"
    // would stay inside.
    for (const QString& part : path.split(u'/', Qt::SkipEmptyParts)) {
        if (part == u"..") {
            return std::nullopt;
        }
        if (part != u".") {
            parts.append(part);
        }
    }
    if (parts.isEmpty()) {
        return std::nullopt;
    }
    return parts.join(u'/');
}

std::optional<QString> locateDataFile(const QString& root, const QString& path)
{
    const auto clean = cleanDataPath(path);
    if (!clean || root.isEmpty()) {
        return std::nullopt;
    }
    const QString full = root + u'/' + *clean;
    const QFileInfo file(full);
    if (!file.isFile()) {
        return std::nullopt;
    }
    if (isResource(root)) {
        return full; // the resources hold no links
    }
    // A link inside the root may point anywhere; what it resolves to must stay inside.
    QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    // Without the closing slash, a root "/srv/data" would also accept "/srv/data2/x".
    if (!canonicalRoot.endsWith(u'/')) {
        canonicalRoot += u'/';
    }
    const QString canonical = file.canonicalFilePath();
    // A root that does not exist resolves to an empty path, which is "/" by now and would match
    // every file; the length test refuses it.
    if (canonicalRoot.size() < 2 || !canonical.startsWith(canonicalRoot)) {
        return std::nullopt;
    }
    return canonical;
}

std::optional<QByteArray> readDataFile(const QString& root, const QString& path)
{
    const auto file = locateDataFile(root, path);
    if (!file) {
        return std::nullopt;
    }
    QFile input(*file);
    if (!input.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return input.readAll();
}

} // namespace stage
