// Saving the picture through the platform's document service.
#include "colouring/DCLS.h"
#include "stage/platform/DocumentService.h"
#include "stage/platform/PngEncoding.h"

namespace colouring {

void DCLS::saveHandler()
{
    if (!_canvas)
        return;
    const QByteArray png = stage::encodePng(_canvas->drawing());
    // Whatever the service reports reaches nobody: the child sees no message either way.
    stage::DocumentService::instance().createDocument(
        png, saveFileName(_clock()), QString::fromLatin1(SAVE_MIME_TYPE));
}

} // namespace colouring
