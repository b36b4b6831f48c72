/*
 * Resolves paths against a data folder fixed at compile time, and registers the fonts from its
 * fonts subfolder.
 */
#include "ShippedData.h"

#include "stage/text/Fonts.h"

#include <QDir>

namespace testsupport {

QString shippedDataPath(const QString& relative)
{
    return QDir(QStringLiteral(HUELOO_DATA_DIR)).filePath(relative);
}

int registerShippedFonts()
{
    return stage::registerEmbeddedFonts(shippedDataPath(QStringLiteral("fonts")));
}

} // namespace testsupport
