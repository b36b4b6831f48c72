/*
 * Makes the application object, its class fixed at compile time by HUELOO_WITH_PRINT; argc and
 * argv must outlive it.
 */
#include "stage/platform/Application.h"

#ifdef HUELOO_WITH_PRINT
#include <QApplication>
#endif

namespace stage {

std::unique_ptr<QGuiApplication> makeApplication(int& argc, char** argv)
{
#ifdef HUELOO_WITH_PRINT
    return std::make_unique<QApplication>(argc, argv);
#else
    return std::make_unique<QGuiApplication>(argc, argv);
#endif
}

} // namespace stage
