/*
 * Reads the package id out of a store link and builds the market and web addresses from that id
 * alone.
 */
#include "shell/StoreLinks.h"

#include <QRegularExpression>
#include <QUrlQuery>

namespace shell {

std::optional<QString> storePackageId(const QString& storeLink)
{
    // Both ends are anchored, so an id such as a.b_1 passes, while a..b or a further parameter
    // after the id gives nothing.
    static const QRegularExpression form(
        QStringLiteral("^market://details\\?id=([A-Za-z0-9_]+(?:\\.[A-Za-z0-9_]+)*)$"));
    const QRegularExpressionMatch match = form.match(storeLink.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1);
}

QUrl marketLink(const QString& packageId)
{
    return QUrl(QStringLiteral("market://details?id=") + packageId);
}

QUrl storeWebPage(const QString& packageId)
{
    QUrl page(QStringLiteral("https://play.google.com/store/apps/details"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("id"), packageId);
    page.setQuery(query);
    return page;
}

} // namespace shell
