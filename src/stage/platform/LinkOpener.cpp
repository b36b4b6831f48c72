/*
 * Passes a link through two checks before the system sees it. open() first holds the scheme
 * against a fixed list, then calls the stored function, by default openOnDesktop(). That one lets
 * web and mail links straight through and looks up other schemes in the desktop's association
 * files.
 */
#include "stage/platform/LinkOpener.h"

#include <QDesktopServices>
#include <QFile>
#include <QStandardPaths>
#include <QStringList>

namespace stage {

LinkOpener::LinkOpener(SystemOpen systemOpen)
    : _systemOpen(systemOpen ? std::move(systemOpen) : SystemOpen(&LinkOpener::openOnDesktop))
{
}

bool LinkOpener::openOnDesktop(const QUrl& link)
{
    static const QStringList always
        = {QStringLiteral("https"), QStringLiteral("http"), QStringLiteral("mailto")};
    const QString scheme = link.scheme().toLower();
    if (!always.contains(scheme) && !desktopHandlesScheme(scheme))
        return false;
    return QDesktopServices::openUrl(link);
}

bool LinkOpener::desktopHandlesScheme(const QString& scheme)
{
    // For "market" the key is "x-scheme-handler/market="; the closing "=" keeps a longer scheme
    // that begins the same way from matching.
    const QString key = QStringLiteral("x-scheme-handler/") + scheme.toLower() + u'=';
    QStringList files;
    for (const QString& dir :
        QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        files << dir + QStringLiteral("/mimeapps.list");
    for (const QString& dir :
        QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation))
        files << dir + QStringLiteral("/mimeapps.list") << dir + QStringLiteral("/mimeinfo.cache");
    for (const QString& path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        // Starts afresh for each file, so a removal in one does not hide a handler that another
        // names.
        bool removed = false;
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
            // Each section header sets the flag anew. A key with nothing after its "=" names no
            // program and does not count.
            if (line.startsWith(u'['))
                removed = line == QStringLiteral("[Removed Associations]");
            else if (!removed && line.startsWith(key) && line.size() > key.size())
                return true;
        }
    }
    return false;
}

bool LinkOpener::isOpenable(const QUrl& link)
{
    static const QStringList schemes
        = {QStringLiteral("https"), QStringLiteral("http"), QStringLiteral("market"),
            QStringLiteral("itms-apps"), QStringLiteral("itms-appss"), QStringLiteral("mailto")};
    return link.isValid() && schemes.contains(link.scheme().toLower());
}

bool LinkOpener::open(const QUrl& link)
{
    // The order matters: a refused link never reaches _systemOpen, not even one a test installed.
    return isOpenable(link) && _systemOpen(link);
}

} // namespace stage
