// The app's one Qt application object, of the kind this build's platform services need: Qt's
// print dialog is a widget and needs a QApplication, so a build with printing makes one, and
// any other build a QGuiApplication. The app's main makes it first and owns it.
#pragma once

#include <QGuiApplication>
#include <memory>

namespace stage {

std::unique_ptr<QGuiApplication> makeApplication(int& argc, char** argv);

} // namespace stage
