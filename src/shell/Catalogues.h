// Readers of the shell's three data formats: the language catalogue ("lang.xml"), a category
// list ("menuN.xml") and a page list ("subN.xml"), each into plain records that the screens own.
// A document that is not well-formed XML reads as none, so the caller treats it like a file that
// could not be read; missing elements read as empty texts and never fail.
#pragma once

#include "shell/LanguageRecord.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace shell {

// The language catalogue's file name.
inline const QString langLink = QStringLiteral("lang.xml");

// One language of the catalogue: the name on its button and the record it carries.
struct LanguageEntry {
    QString langN; // lname
    LanguageRecord record;
    bool operator==(const LanguageEntry&) const = default;
};

// One category of a category list. The fields are paired by position over the whole document
// (the k-th `iurl` with the k-th `ilink`, `ititle` and `iblurb`), so an `image` that lacks one
// of them shifts the ones after it; past the end of a shorter list a field reads as empty.
struct Category {
    QString iurl; // picture
    QString link; // ilink: the page list
    QString title; // ititle
    QString blurb; // iblurb
    bool operator==(const Category&) const = default;
};

// One page of a page list, paired by position like the categories; the count is the number of
// `img` elements.
struct Page {
    QString idn; // img: the picture that is coloured
    QString ico; // the thumbnail
    QString inf; // info
    QString parents;
    bool operator==(const Page&) const = default;
};

std::optional<std::vector<LanguageEntry>> readLanguageCatalogue(const QByteArray& xml);
std::optional<std::vector<Category>> readCategoryList(const QByteArray& xml);
std::optional<std::vector<Page>> readPageList(const QByteArray& xml);
// The home screen's tagline that a category list carries in its `tagline` element, beside its
// categories; empty when the list has none or is not well-formed.
QString readTagline(const QByteArray& xml);

} // namespace shell
