/*
 * Turns the JSON catalogue into a Catalogue value and hands it out only after check has passed it.
 * Reading is lenient, since absent or mistyped fields become empty values; check then rejects
 * wrong counts, missing page texts, repeated emoji and unknown carousel entries. The path methods
 * derive file names from a category's fields and a page's position.
 */
#include "Catalogue.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

namespace {

// A value that is no array gives an empty list, and an entry that is no string becomes an empty
// string, so gaps keep their place and check can find them.
QStringList strings(const QJsonValue& value)
{
    QStringList out;
    for (const QJsonValue& v : value.toArray())
        out << v.toString();
    return out;
}

bool fail(const QString& why)
{
    std::fprintf(stderr, "catalogue: %s\n", qPrintable(why));
    return false;
}

bool check(const Catalogue& c)
{
    if (c.languages <= 0)
        return fail("no languages");
    // The list writers index the texts by language without testing the bounds, so these counts are
    // what keeps that indexing valid.
    if (c.taglines.size() != c.languages)
        return fail("the taglines need one entry per language");
    for (const Category& cat : c.categories) {
        if (cat.titles.size() != c.languages || cat.blurbs.size() != c.languages)
            return fail(cat.list + ": titles and blurbs need one entry per language");
        if (cat.pages.empty())
            return fail(cat.list + ": no pages");
        for (const PageEntry& p : cat.pages) {
            if (p.emoji.isEmpty())
                return fail(cat.list + ": a page lacks its emoji");
            // QString treats null and empty as equal, so contains(QString()) also finds a text
            // given as "".
            for (const QStringList* texts : {&p.titles, &p.infos, &p.parents}) {
                if (texts->size() != c.languages || texts->contains(QString()))
                    return fail(cat.list + ", " + p.emoji
                        + ": title, info and parents need a text in every language");
            }
        }
    }
    // Kept across all categories, so two different categories cannot share an emoji either.
    QStringList seen;
    for (const Category& cat : c.categories) {
        for (const PageEntry& p : cat.pages) {
            if (seen.contains(p.emoji))
                return fail(p.emoji + " is drawn on two pages");
            seen << p.emoji;
        }
    }
    // The category list writer follows the pointer from byList without a null test, so every
    // carousel name has to resolve here.
    for (const QString& list : c.carousel) {
        if (!c.byList(list))
            return fail("carousel names unknown list " + list);
    }
    return true;
}

} // namespace

QString Category::pagePath(int index) const
{
    return QStringLiteral("menu/%1/%2%3.png").arg(folder, base).arg(index + 1);
}

QString Category::thumbnailPath(int index) const
{
    return QStringLiteral("menu/%1/%2%3.svg").arg(folder, base).arg(index + 1);
}

QString Category::pageListPath(int lang) const
{
    return lang == 0 ? list : QStringLiteral("%1/%2").arg(lang + 1).arg(list);
}

// The result points into categories, so it is valid only while that vector stays unchanged.
const Category* Catalogue::byList(const QString& list) const
{
    for (const Category& c : categories) {
        if (c.list == list)
            return &c;
    }
    return nullptr;
}

std::optional<Catalogue> readCatalogue(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fail("cannot read " + path);
        return std::nullopt;
    }
    QJsonParseError error;
    // A file whose top level is an array parses without error but gives an empty object, which
    // check then refuses for having no languages.
    const QJsonObject root = QJsonDocument::fromJson(file.readAll(), &error).object();
    if (error.error != QJsonParseError::NoError) {
        fail(error.errorString());
        return std::nullopt;
    }
    Catalogue c;
    c.languages = root["languages"].toInt();
    c.carousel = strings(root["carousel"]);
    c.taglines = strings(root["taglines"]);
    for (const QJsonValue& v : root["categories"].toArray()) {
        const QJsonObject o = v.toObject();
        // The values are matched to the fields by their order in the struct, so swapping two
        // QString members there would silently mix up their contents.
        Category cat {o["list"].toString(), o["folder"].toString(), o["base"].toString(),
            o["picture"].toString(), o["cover"].toString(), QColor(o["tint"].toString()),
            strings(o["titles"]), strings(o["blurbs"]),
            SceneStyle {o["ground"].toString(), strings(o["decor"])}, {}};
        for (const QJsonValue& p : o["pages"].toArray()) {
            const QJsonObject po = p.toObject();
            cat.pages.push_back({po["emoji"].toString(), strings(po["title"]), strings(po["info"]),
                strings(po["parents"])});
        }
        c.categories.push_back(std::move(cat));
    }
    if (!check(c))
        return std::nullopt;
    return c;
}
