/*
 * Turns the XML lists of the data folder into values that the content tests can compare. Failures
 * come back as null documents or empty strings rather than test failures, so the callers do the
 * asserting. allPages() builds on the other two readers and supplies the parameters of the page
 * picture tests.
 */
#include "ContentData.h"

#include "support/ShippedData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace content {

QDomDocument readDocument(const QString& relative)
{
    QFile file(testsupport::shippedDataPath(relative));
    QDomDocument doc;
    if (!file.open(QIODevice::ReadOnly) || !doc.setContent(&file))
        return QDomDocument();
    return doc;
}

QStringList texts(const QDomDocument& doc, const QString& tag)
{
    QStringList out;
    const QDomNodeList nodes = doc.elementsByTagName(tag);
    for (int i = 0; i < nodes.count(); ++i)
        out << nodes.at(i).toElement().text().trimmed();
    return out;
}

void PrintTo(const Page& page, std::ostream* out)
{
    *out << page.picture.toStdString();
}

std::vector<Page> allPages()
{
    std::vector<Page> pages;
    // A list that cannot be read yields no elements, and so adds no pages.
    for (int list = 1; list <= 8; ++list) {
        const QDomDocument doc = readDocument(QStringLiteral("sub%1.xml").arg(list));
        const QStringList pictures = texts(doc, "img");
        const QStringList thumbnails = texts(doc, "ico");
        for (int i = 0; i < pictures.size(); ++i) {
            // "menu/wild/W1.png" becomes "wild_W1": the folder keeps names from different lists
            // apart, and the underscore is allowed in a test name.
            const QFileInfo info(pictures[i]);
            const QString name = info.dir().dirName() + "_" + info.baseName();
            // value(i) gives an empty string when there are fewer thumbnails than pictures, where
            // operator[] would be out of range.
            pages.push_back({name.toStdString(), pictures[i], thumbnails.value(i)});
        }
    }
    return pages;
}

} // namespace content
