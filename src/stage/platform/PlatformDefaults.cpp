// The platform services this build uses. A desktop build gets the desktop ones; an Android or
// iOS build puts its own implementations here, chosen by Q_OS_ANDROID and Q_OS_IOS.
#include "stage/platform/DesktopDocumentService.h"
#include "stage/platform/DesktopShareSheet.h"
#include "stage/platform/LinkOpener.h"
#include "stage/platform/SystemUi.h"

namespace stage {

std::unique_ptr<ShareSheet> ShareSheet::createDefault()
{
    return std::make_unique<DesktopShareSheet>();
}

std::unique_ptr<DocumentService> DocumentService::createDefault()
{
    return std::make_unique<DesktopDocumentService>();
}

std::unique_ptr<LinkOpener> LinkOpener::createDefault()
{
    return std::make_unique<LinkOpener>();
}

std::unique_ptr<SystemUi> SystemUi::createDefault()
{
    return std::make_unique<SystemUi>();
}

} // namespace stage
