// Writes every category list and page list in every language from tools/catalogue.json, without
// touching the artwork: the texts can change without the emoji package.
// Usage: hueloo_lists CATALOGUE DATA_DIR
#include "Catalogue.h"
#include "Lists.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: hueloo_lists CATALOGUE DATA_DIR\n");
        return 2;
    }
    const auto catalogue = readCatalogue(args[1]);
    return catalogue && writeLists(*catalogue, args[2]) ? 0 : 1;
}
