// The platform services this build uses. A desktop build gets the desktop ones; an Android or
// iOS build puts its own implementations here, chosen by Q_OS_ANDROID and Q_OS_IOS.
// A build without Qt Multimedia or Qt Print Support (HUELOO_SOUND or HUELOO_PRINT off) plays no
// sound and offers no printing.
#include "stage/platform/DesktopDocumentService.h"
#include "stage/platform/DesktopPictureStore.h"
#include "stage/platform/DesktopShareSheet.h"
#include "stage/platform/LinkOpener.h"
#include "stage/platform/PrintService.h"
#include "stage/platform/SoundService.h"
#include "stage/platform/SystemUi.h"
#include "stage/services/ReportLater.h"
#ifdef HUELOO_WITH_SOUND
#include "stage/platform/DesktopSoundService.h"
#endif
#ifdef HUELOO_WITH_PRINT
#include "stage/platform/DesktopPrintService.h"
#endif

namespace stage {

namespace {
#ifndef HUELOO_WITH_SOUND
class NoSound : public SoundService {
protected:
    void start(Sound) override { }
};
#endif
#ifndef HUELOO_WITH_PRINT
class NoPrinting : public PrintService {
public:
    bool available() const override { return false; }
    void print(const Image&, const QString&, QObject* receiver, Done done) override
    {
        if (done) {
            reportLater(receiver, [done = std::move(done)] { done(PrintOutcome::Failed); });
        }
    }
};
#endif
} // namespace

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

std::unique_ptr<PictureStore> PictureStore::createDefault()
{
    return std::make_unique<DesktopPictureStore>(DesktopPictureStore::defaultFolder());
}

std::unique_ptr<SoundService> SoundService::createDefault()
{
#ifdef HUELOO_WITH_SOUND
    return std::make_unique<DesktopSoundService>();
#else
    return std::make_unique<NoSound>();
#endif
}

std::unique_ptr<PrintService> PrintService::createDefault()
{
#ifdef HUELOO_WITH_PRINT
    return std::make_unique<DesktopPrintService>();
#else
    return std::make_unique<NoPrinting>();
#endif
}

} // namespace stage
