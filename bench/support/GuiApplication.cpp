#include "support/GuiApplication.h"

#include <QGuiApplication>

namespace bench {

namespace {

// The command line that the one application of the run is given.
struct Arguments {
    int argc = 1;
    char name[13] = "hueloo_bench";
    char* argv[2] = {name, nullptr};
};

Arguments& arguments()
{
    static Arguments args;
    return args;
}

} // namespace

void ensureGuiApplication()
{
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication app(arguments().argc, arguments().argv);
    }
}

void ensureCoreApplication()
{
    if (!QCoreApplication::instance())
        static QCoreApplication app(arguments().argc, arguments().argv);
}

} // namespace bench
