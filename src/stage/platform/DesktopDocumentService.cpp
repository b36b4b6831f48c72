/*
 * Turns a title into a file name, finds a free variant of it in the folder and saves the bytes
 * there. createDocument does all this before it returns, through write(), and only the report to
 * the caller is put off. Each step that can fail makes write() return nothing, which
 * createDocument turns into a Failed outcome without a path.
 */
#include "stage/platform/DesktopDocumentService.h"

#include "stage/services/ReportLater.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QSaveFile>
#include <QStandardPaths>

namespace stage {

namespace {
constexpr int MAX_NAME_LENGTH = 200; // well inside every file system's limit
constexpr int MAX_COPIES = 10000;

bool isForbidden(QChar c)
{
    return c.unicode() < 0x20 || c == u'/' || c == u'\\' || c == u':' || c == u'*' || c == u'?'
        || c == u'"' || c == u'<' || c == u'>' || c == u'|' || c == QChar(0x7F);
}

// The extension is what follows the last dot, unless that dot starts the name.
qsizetype extensionStart(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot > 0 ? dot : name.size();
}
} // namespace

QString documentFileName(const QString& title, const QString& mimeType)
{
    QString name;
    for (const QChar c : title) {
        name.append(isForbidden(c) ? QChar(u'_') : c);
    }
    // Trimming comes after the replacement, so "../a" becomes ".._a" and then "_a". A title of
    // dots and spaces alone ends up empty and gets the fallback name below.
    while (!name.isEmpty() && (name.front() == u'.' || name.front().isSpace())) {
        name.remove(0, 1);
    }
    while (!name.isEmpty() && (name.back() == u'.' || name.back().isSpace())) {
        name.chop(1);
    }
    if (name.isEmpty()) {
        name = QStringLiteral("Untitled");
    }
    // A start equal to the size means there is no extension. A MIME type that Qt does not know has
    // no suffix, and the name then stays without one.
    if (extensionStart(name) == name.size()) {
        const QString suffix = QMimeDatabase().mimeTypeForName(mimeType).preferredSuffix();
        if (!suffix.isEmpty()) {
            name += u'.' + suffix;
        }
    }
    if (name.size() > MAX_NAME_LENGTH) {
        // The base is shortened rather than the extension, so the type survives: 250 letters and
        // ".png" keep 196 letters and the 4 of the extension. An extension is itself cut to 50
        // characters, dot included, which leaves room for a base.
        const qsizetype dot = extensionStart(name);
        const QString extension = name.mid(dot).left(MAX_NAME_LENGTH / 4);
        name = name.left(std::min(dot, MAX_NAME_LENGTH - extension.size())) + extension;
    }
    return name;
}

std::optional<QString> freeFileName(const QString& folder, const QString& fileName)
{
    const QDir dir(folder);
    if (!QFileInfo::exists(dir.filePath(fileName))) {
        return fileName;
    }
    const qsizetype dot = extensionStart(fileName);
    const QString base = fileName.left(dot);
    // Keeps its dot, and is empty for a name without an extension, so the number then simply ends
    // the name.
    const QString extension = fileName.mid(dot);
    for (int copy = 1; copy <= MAX_COPIES; ++copy) {
        const QString candidate = QStringLiteral("%1 (%2)%3").arg(base).arg(copy).arg(extension);
        if (!QFileInfo::exists(dir.filePath(candidate))) {
            return candidate;
        }
    }
    // The name itself and all 10000 numbered ones are taken; write() treats this as a failure.
    return std::nullopt;
}

DesktopDocumentService::DesktopDocumentService(std::optional<QString> folder)
    : _folder(std::move(folder))
{
}

QString DesktopDocumentService::defaultFolder()
{
    const QString named = qEnvironmentVariable("HUELOO_PICTURES");
    if (!named.isEmpty()) {
        return named;
    }
    return QDir(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation))
        .filePath(QStringLiteral("Hueloo"));
}

std::optional<QString> DesktopDocumentService::write(
    const QByteArray& bytes, const QString& title, const QString& mimeType) const
{
    const QString folder = _folder.value_or(defaultFolder());
    // mkpath also creates missing parents and succeeds if the folder is there already.
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        return std::nullopt;
    }
    const auto name = freeFileName(folder, documentFileName(title, mimeType));
    if (!name) {
        return std::nullopt;
    }
    const QString path = QDir(folder).filePath(*name);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return std::nullopt;
    }
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return std::nullopt;
    }
    // Until the commit the bytes are in a temporary file; the document appears under its name only
    // when this succeeds.
    if (!file.commit()) {
        return std::nullopt;
    }
    return path;
}

void DesktopDocumentService::createDocument(const QByteArray& bytes, const QString& title,
    const QString& mimeType, QObject* receiver, Done done)
{
    const auto path = write(bytes, title, mimeType);
    const DocumentOutcome outcome = path ? DocumentOutcome {DocumentOutcome::Status::Created, *path}
                                         : DocumentOutcome {DocumentOutcome::Status::Failed, {}};
    // The outcome is captured by value because the callback may run after this call has returned.
    if (done) {
        reportLater(receiver, [done = std::move(done), outcome] { done(outcome); });
    }
}

} // namespace stage
