// What the soak expects to meet: the categories of one language's category list and the page
// pictures that each category's page list names, read straight from the compiled-in data with
// a plain XML reader of its own, so that the shell's reading is checked, not reused.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace soak {

struct ShippedCategory {
    QString title; // `ititle`
    QStringList pages; // the `img` of every page of its list, in list order
};

// The categories of "menu<lid>.xml" in list order; empty if the data cannot be read.
std::vector<ShippedCategory> shippedCategories(const QString& lid);

} // namespace soak
