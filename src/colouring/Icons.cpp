#include "colouring/Icons.h"

#include <QFile>

// Resource initialisers of a static library are linked only when something calls them.
static void initColouringIcons()
{
    Q_INIT_RESOURCE(colouring_icons);
}

namespace colouring {

QString colouringIconPath(const QString& name)
{
    static const bool loaded = (initColouringIcons(), true);
    (void)loaded;
    return QStringLiteral(":/colouring/icons/%1.svg").arg(name);
}

QByteArray colouringIcon(const QString& name)
{
    QFile file(colouringIconPath(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace colouring
