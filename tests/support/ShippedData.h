// The data folder the app ships, read straight from the source tree so that tests need no
// installed copy of it.
#pragma once

#include <QString>

namespace testsupport {

// Absolute path of `relative` inside the source tree's data folder ("fonts", "ui/undo.svg").
QString shippedDataPath(const QString& relative);

// Registers the shipped fonts as embedded fonts; returns what the stage's registration returns
// (how many families are embedded afterwards), so that each caller states its own expectation.
int registerShippedFonts();

} // namespace testsupport
