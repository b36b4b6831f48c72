// Writes the app's list files from the catalogue, in the data folder: for every language a
// category list ("menu1.xml" ...) and its own page lists ("sub1.xml" ... for English,
// "2/sub1.xml" ... for the others), all holding the same pages in the same order.
#pragma once

#include "Catalogue.h"

#include <QString>

// Returns false, after saying which, when a file cannot be written.
bool writeLists(const Catalogue& catalogue, const QString& dataDir);
