// The links of the app's page in the store, built from the package id that the catalogue's
// store link names and from nothing else of it, so a link in the data can lead nowhere but
// the store's page of an app.
#pragma once

#include <QString>
#include <QUrl>
#include <optional>

namespace shell {

// The package id of a link of the form "market://details?id=" followed by the id, or nothing
// when the link has another form or the id is not a package name (letters, digits and
// underscores in parts joined by dots).
std::optional<QString> storePackageId(const QString& storeLink);
// "market://details?id=" + id, which the store app opens.
QUrl marketLink(const QString& packageId);
// The store's web page of the same app, for where no store app takes the market link.
QUrl storeWebPage(const QString& packageId);

} // namespace shell
