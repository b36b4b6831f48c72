#include "Lists.h"

#include <QSaveFile>
#include <QXmlStreamWriter>
#include <cstdio>
#include <functional>

namespace {

bool writeXml(const QString& path, const std::function<void(QXmlStreamWriter&)>& body)
{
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

} // namespace

bool writePageList(const Category& category, const QString& dataDir)
{
    return writeXml(dataDir + "/" + category.list, [&](QXmlStreamWriter& xml) {
        xml.writeStartElement("menu");
        for (int i = 0; i < int(category.pages.size()); ++i) {
            const PageEntry& page = category.pages[size_t(i)];
            xml.writeStartElement("element");
            xml.writeTextElement("ico", category.thumbnailPath(i));
            xml.writeTextElement("img", category.pagePath(i));
            xml.writeTextElement("title", page.title);
            xml.writeTextElement("info", page.info);
            xml.writeTextElement("parents", page.parents);
            xml.writeEndElement();
        }
        xml.writeEndElement();
    });
}

bool writeCategoryLists(const Catalogue& catalogue, const QString& dataDir)
{
    for (int lang = 0; lang < catalogue.languages; ++lang) {
        const QString path = QStringLiteral("%1/menu%2.xml").arg(dataDir).arg(lang + 1);
        const bool written = writeXml(path, [&](QXmlStreamWriter& xml) {
            xml.writeStartElement("menu");
            for (const QString& list : catalogue.carousel) {
                const Category* c = catalogue.byList(list);
                xml.writeStartElement("image");
                xml.writeTextElement("iurl", c->picture);
                xml.writeTextElement("ilink", c->list);
                xml.writeTextElement("ititle", c->titles[lang]);
                xml.writeTextElement("iblurb", c->blurbs[lang]);
                xml.writeEndElement();
            }
            xml.writeEndElement();
        });
        if (!written)
            return false;
    }
    return true;
}
