/*
 * Turns raw XML bytes into plain records by way of Qt's DOM classes. Each reader first puts its
 * bytes through the same parse step and stops there when no document comes back. After that there
 * are two ways of finding texts. The language catalogue and the tagline walk down from the root by
 * element path, so a text belongs to the entry it was found under. The category and page lists
 * instead gather one column of texts per tag name over the whole document and join the columns by
 * index. Nothing is kept between calls.
 */
#include "shell/Catalogues.h"

#include <QDomDocument>
#include <QStringList>

namespace shell {

namespace {

// Keeps a failed parse apart from a document that merely holds no entries: the list readers pass
// the first on as nullopt and answer the second with an empty vector.
std::optional<QDomDocument> parse(const QByteArray& xml)
{
    QDomDocument document;
    if (!document.setContent(xml))
        return std::nullopt;
    return document;
}

// The trimmed text of the element at `path` (names separated by '/') under `parent`; empty when
// any step is missing.
QString textAt(const QDomElement& parent, const QString& path)
{
    QDomElement element = parent;
    // Each step looks only at direct children and takes the first match: "terms/tHeader" goes to
    // the first `terms` child and then to the first `tHeader` inside it.
    for (const QString& name : path.split(QLatin1Char('/'))) {
        element = element.firstChildElement(name);
        if (element.isNull())
            return {};
    }
    return element.text().trimmed();
}

// The trimmed texts of every element named `name` anywhere in the document, in document order.
QStringList textsOf(const QDomDocument& document, const QString& name)
{
    QStringList texts;
    const QDomNodeList nodes = document.elementsByTagName(name);
    texts.reserve(nodes.size());
    for (int i = 0; i < nodes.size(); ++i)
        texts.append(nodes.at(i).toElement().text().trimmed());
    return texts;
}

} // namespace

std::optional<std::vector<LanguageEntry>> readLanguageCatalogue(const QByteArray& xml)
{
    const std::optional<QDomDocument> document = parse(xml);
    if (!document)
        return std::nullopt;
    std::vector<LanguageEntry> entries;
    const QDomElement root = document->documentElement();
    // Only `lcategory` elements directly under the root count, and siblings with other names are
    // skipped. An entry that lacks some texts is still added, with those fields empty.
    for (QDomElement entry = root.firstChildElement(QStringLiteral("lcategory")); !entry.isNull();
         entry = entry.nextSiblingElement(QStringLiteral("lcategory"))) {
        LanguageRecord record;
        record.clickedLid = textAt(entry, QStringLiteral("lid"));
        record.clickedCategoryName = textAt(entry, QStringLiteral("aboveMenu"));
        record.clickedsettingsLanguage = textAt(entry, QStringLiteral("settingsMenu"));
        record.clickedMoreParents = textAt(entry, QStringLiteral("btnParents"));
        record.clickedTosName = textAt(entry, QStringLiteral("terms/tHeader"));
        record.clickedTosTXT = textAt(entry, QStringLiteral("terms/tBody"));
        record.clickedAboutName = textAt(entry, QStringLiteral("about/btnName"));
        record.clickedAboutTXT = textAt(entry, QStringLiteral("about/btnString"));
        record.clickedRateAndLink = textAt(entry, QStringLiteral("rate/btnStringAndroid"));
        record.clickedRateiOSLink = textAt(entry, QStringLiteral("rate/btnStringiOS"));
        record.clickedPrivacyName = textAt(entry, QStringLiteral("policy/btnName"));
        record.clickedPrivacyTXT = textAt(entry, QStringLiteral("policy/btnString"));
        entries.push_back({textAt(entry, QStringLiteral("lname")), std::move(record)});
    }
    return entries;
}

QString readTagline(const QByteArray& xml)
{
    const std::optional<QDomDocument> document = parse(xml);
    return document ? textAt(document->documentElement(), QStringLiteral("tagline")) : QString();
}

std::optional<std::vector<Category>> readCategoryList(const QByteArray& xml)
{
    const std::optional<QDomDocument> document = parse(xml);
    if (!document)
        return std::nullopt;
    const QStringList urls = textsOf(*document, QStringLiteral("iurl"));
    const QStringList links = textsOf(*document, QStringLiteral("ilink"));
    const QStringList titles = textsOf(*document, QStringLiteral("ititle"));
    const QStringList blurbs = textsOf(*document, QStringLiteral("iblurb"));
    std::vector<Category> categories;
    categories.reserve(urls.size());
    // The number of `iurl` elements sets the number of categories, so urls[k] is in range while
    // the other columns may be shorter and go through value(). With three `iurl` and two `ititle`,
    // the third category gets an empty title; a fourth `ititle` would be dropped.
    for (qsizetype k = 0; k < urls.size(); ++k)
        categories.push_back({urls[k], links.value(k), titles.value(k), blurbs.value(k)});
    return categories;
}

std::optional<std::vector<Page>> readPageList(const QByteArray& xml)
{
    const std::optional<QDomDocument> document = parse(xml);
    if (!document)
        return std::nullopt;
    const QStringList pictures = textsOf(*document, QStringLiteral("img"));
    const QStringList thumbnails = textsOf(*document, QStringLiteral("ico"));
    const QStringList infos = textsOf(*document, QStringLiteral("info"));
    const QStringList parents = textsOf(*document, QStringLiteral("parents"));
    std::vector<Page> pages;
    pages.reserve(pictures.size());
    for (qsizetype i = 0; i < pictures.size(); ++i)
        pages.push_back({pictures[i], thumbnails.value(i), infos.value(i), parents.value(i)});
    return pages;
}

} // namespace shell
