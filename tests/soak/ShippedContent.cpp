#include "ShippedContent.h"

#include "stage/load/DataRoot.h"

#include <QFile>
#include <QHash>
#include <QXmlStreamReader>

namespace soak {

namespace {

using Record = QHash<QString, QString>;

// Every `record` element of the data file, as its child elements' trimmed texts by name; none
// if the file cannot be read or is not well-formed.
std::vector<Record> records(const QString& file, const QString& record)
{
    QFile input(stage::dataRoot() + QLatin1Char('/') + file);
    std::vector<Record> found;
    if (!input.open(QIODevice::ReadOnly))
        return found;
    QXmlStreamReader xml(&input);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == record)
            found.emplace_back();
        else if (!found.empty())
            found.back().insert(xml.name().toString(), xml.readElementText().trimmed());
    }
    if (xml.hasError())
        found.clear();
    return found;
}

} // namespace

std::vector<ShippedCategory> shippedCategories(const QString& lid)
{
    std::vector<ShippedCategory> categories;
    for (const Record& image :
        records(QStringLiteral("menu%1.xml").arg(lid), QStringLiteral("image"))) {
        ShippedCategory category {image.value(QStringLiteral("ititle")), {}};
        for (const Record& page :
            records(image.value(QStringLiteral("ilink")), QStringLiteral("element")))
            category.pages << page.value(QStringLiteral("img"));
        categories.push_back(std::move(category));
    }
    return categories;
}

} // namespace soak
