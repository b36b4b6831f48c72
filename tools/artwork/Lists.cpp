/*
 * Writes the XML lists for every language of a catalogue: one page list per category, then one
 * category list that links to them. Each file goes through the same helper, which supplies the
 * document frame while the caller writes the elements. The code relies on a catalogue that
 * readCatalogue has checked, as it indexes texts by language and follows carousel names without
 * testing them. The first failure ends the run, and lists already written stay.
 */
#include "Lists.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamWriter>
#include <cstdio>
#include <functional>

namespace {

bool writeXml(const QString& path, const std::function<void(QXmlStreamWriter&)>& body)
{
    // QSaveFile writes to a temporary file and replaces the real one only in commit, so a failed
    // write leaves the previous list in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    body(xml);
    xml.writeEndDocument();
    return file.commit();
}

bool writePageList(const Category& category, int lang, const QString& dataDir)
{
    const QString path = dataDir + "/" + category.pageListPath(lang);
    // A further language's folder has just been removed and is made again here; mkpath also
    // succeeds when the folder exists.
    if (!QDir().mkpath(QFileInfo(path).path())) {
        std::fprintf(stderr, "cannot make the folder of %s\n", qPrintable(path));
        return false;
    }
    return writeXml(path, [&](QXmlStreamWriter& xml) {
        xml.writeStartElement("menu");
        // The position gives both file names their number, so moving a page within the catalogue
        // changes the paths written for it and for the pages it passes.
        for (int i = 0; i < int(category.pages.size()); ++i) {
            const PageEntry& page = category.pages[size_t(i)];
            xml.writeStartElement("element");
            xml.writeTextElement("ico", category.thumbnailPath(i));
            xml.writeTextElement("img", category.pagePath(i));
            xml.writeTextElement("title", page.titles[lang]);
            xml.writeTextElement("info", page.infos[lang]);
            xml.writeTextElement("parents", page.parents[lang]);
            xml.writeEndElement();
        }
        xml.writeEndElement();
    });
}

// The shell reads the category fields as lists over the whole document, so the tagline, an
// element of its own before the first category, changes nothing for them.
bool writeCategoryList(const Catalogue& catalogue, int lang, const QString& dataDir)
{
    // Language 0 gives menu1.xml and language 1 menu2.xml. They lie in the data folder itself, so
    // clearing a language's folder does not touch them.
    const QString path = QStringLiteral("%1/menu%2.xml").arg(dataDir).arg(lang + 1);
    return writeXml(path, [&](QXmlStreamWriter& xml) {
        xml.writeStartElement("menu");
        xml.writeTextElement("tagline", catalogue.taglines[lang]);
        for (const QString& list : catalogue.carousel) {
            const Category* c = catalogue.byList(list);
            xml.writeStartElement("image");
            xml.writeTextElement("iurl", c->picture);
            xml.writeTextElement("ilink", c->pageListPath(lang));
            xml.writeTextElement("ititle", c->titles[lang]);
            xml.writeTextElement("iblurb", c->blurbs[lang]);
            xml.writeEndElement();
        }
        xml.writeEndElement();
    });
}

// A language's folder holds nothing but its generated lists, so it is cleared first: a category
// dropped from the catalogue leaves no list behind.
bool clearLanguageFolder(int lang, const QString& dataDir)
{
    QDir folder(QStringLiteral("%1/%2").arg(dataDir).arg(lang + 1));
    // Language 0 is tested first because its lists lie directly in the data folder and it has no
    // folder of its own to remove. A folder that does not exist yet counts as cleared.
    if (lang == 0 || !folder.exists() || folder.removeRecursively())
        return true;
    std::fprintf(stderr, "cannot clear %s\n", qPrintable(folder.path()));
    return false;
}

} // namespace

bool writeLists(const Catalogue& catalogue, const QString& dataDir)
{
    for (int lang = 0; lang < catalogue.languages; ++lang) {
        // Clearing has to come before the page lists of the same language are written, or it would
        // delete them.
        if (!clearLanguageFolder(lang, dataDir))
            return false;
        for (const Category& category : catalogue.categories) {
            if (!writePageList(category, lang, dataDir))
                return false;
        }
        if (!writeCategoryList(catalogue, lang, dataDir))
            return false;
    }
    return true;
}
