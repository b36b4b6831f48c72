#include "stage/platform/LinkOpener.h"

#include <QDesktopServices>
#include <QStringList>

namespace stage {

LinkOpener::LinkOpener(SystemOpen systemOpen)
    : systemOpen_(systemOpen ? std::move(systemOpen) : SystemOpen(&QDesktopServices::openUrl))
{
}

bool LinkOpener::isOpenable(const QUrl& link)
{
    static const QStringList schemes
        = {QStringLiteral("https"), QStringLiteral("http"), QStringLiteral("market"),
            QStringLiteral("itms-apps"), QStringLiteral("itms-appss"), QStringLiteral("mailto")};
    return link.isValid() && schemes.contains(link.scheme().toLower());
}

bool LinkOpener::open(const QUrl& link)
{
    return isOpenable(link) && systemOpen_(link);
}

} // namespace stage
