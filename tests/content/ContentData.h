// Reading the shipped data folder for the content tests: documents by name, the element texts
// of a list, and the pages that the page lists name.
#pragma once

#include <QDomDocument>
#include <QString>
#include <QStringList>
#include <ostream>
#include <string>
#include <vector>

namespace content {

// The parsed document, or a null document when the file is missing or malformed.
QDomDocument readDocument(const QString& relative);

// The trimmed text of every `tag` element of `doc`, in document order.
QStringList texts(const QDomDocument& doc, const QString& tag);

// One page of a page list, as the page tests see it.
struct Page {
    std::string name; // for test names: "wild_W1"
    QString picture; // `img`
    QString thumbnail; // `ico`
};

// Names the page in test messages.
void PrintTo(const Page& page, std::ostream* out);

// Every page of "sub1.xml" to "sub8.xml", in list order.
std::vector<Page> allPages();

} // namespace content
