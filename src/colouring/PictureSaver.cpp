#include "colouring/PictureSaver.h"

#include "colouring/PictureChanges.h"
#include "scrivel/ScrivelCanvas.h"
#include "stage/platform/DocumentService.h"
#include "stage/platform/PngEncoding.h"

#include <QPointer>

namespace colouring {

PictureSaver::PictureSaver(LocalClock clock, scrivel::ScrivelCanvas& canvas,
    PictureChanges& changes, stage::PushButton& button, stage::Node& screen)
    : _clock(std::move(clock))
    , _canvas(canvas)
    , _changes(changes)
    , _screen(screen)
    , _feedback(button, screen)
{
}

// The canvas and the palette stay as they are whatever the outcome; only the save button
// answers.
void PictureSaver::save(const QRectF& page, QObject* receiver, Saved done)
{
    // The one who asked may be gone by the time the service answers.
    const QPointer<QObject> asker(receiver);
    const bool askerNamed = receiver != nullptr;
    const stage::Image picture = _canvas.drawing();
    // Strokes made while the service works are not in this file.
    const int version = _changes.current();
    stage::DocumentService::instance().createDocument(stage::encodePng(picture),
        saveFileName(_clock()), QString::fromLatin1(SAVE_MIME_TYPE), &_screen,
        [this, picture, version, page, asker, askerNamed, done](
            const stage::DocumentOutcome& outcome) {
            using Status = stage::DocumentOutcome::Status;
            if (outcome.status == Status::Created) {
                _changes.saved(version);
                _feedback.succeeded(picture, page);
            } else if (outcome.status == Status::Failed) {
                _feedback.failed();
            }
            if (done && (asker || !askerNamed))
                done(outcome.status == Status::Created);
        });
}

} // namespace colouring
