// Writes the app's list files from the catalogue: one page list per category ("sub1.xml" ...)
// and one category list per language ("menu1.xml" ...), in the data folder.
#pragma once

#include "Catalogue.h"

#include <QString>

// Returns false, after saying which, when a file cannot be written.
bool writePageList(const Category& category, const QString& dataDir);
bool writeCategoryLists(const Catalogue& catalogue, const QString& dataDir);
