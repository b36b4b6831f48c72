// The icons of the colouring screen's buttons, SVG pictures compiled into the module (their
// sources and licence are in data/ui/colouring). Icons are found by name, such as "brush".
#pragma once

#include <QByteArray>
#include <QString>

namespace colouring {

// The resource path of the icon; an unknown name gives a path that names no file.
QString colouringIconPath(const QString& name);
// The icon's SVG text; empty when there is no such icon.
QByteArray colouringIcon(const QString& name);

} // namespace colouring
