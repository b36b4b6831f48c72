#include "support/GuiApplication.h"

#include <QGuiApplication>

namespace bench {

void ensureGuiApplication()
{
    static int argc = 1;
    static char name[] = "hueloo_bench";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication app(argc, argv);
    }
}

} // namespace bench
