#include "colouring/Icons.h"

#include "stage/load/DataRoot.h"

// Resource initialisers of a static library are linked only when something calls them.
static void initColouringIcons()
{
    Q_INIT_RESOURCE(colouring_icons);
}

namespace colouring {

namespace {

// The icons are a data root of their own, compiled into the module.
const QString& iconRoot()
{
    static const QString root = (initColouringIcons(), QStringLiteral(":/colouring/icons"));
    return root;
}

} // namespace

QString colouringIconPath(const QString& name)
{
    return QStringLiteral("%1/%2.svg").arg(iconRoot(), name);
}

QByteArray colouringIcon(const QString& name)
{
    return stage::readDataFile(iconRoot(), name + QStringLiteral(".svg")).value_or(QByteArray());
}

} // namespace colouring
