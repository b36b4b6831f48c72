// Saving the picture through the platform's document service, and what the save button shows
// of the outcome.
#include "colouring/ColouringLayout.h"
#include "colouring/DCLS.h"
#include "colouring/SaveFeedback.h"
#include "stage/platform/DocumentService.h"
#include "stage/platform/PngEncoding.h"
#include "stage/services/ReportLater.h"

namespace colouring {

void DCLS::saveHandler()
{
    save(nullptr, {});
}

bool DCLS::hasUnsavedChanges() const
{
    // A text still being typed is part of the picture, though no history point holds it yet.
    return _canvas && (_changes.changed() || _canvas->objectManager().areObjectsBeingEdited());
}

void DCLS::saveChanges(QObject* receiver, Saved done)
{
    save(receiver, std::move(done));
}

// The canvas and the palette stay as they are whatever the outcome; only the save button
// answers. A cancelled request (the child closed the service's own dialog) is no failure.
void DCLS::save(QObject* receiver, Saved done)
{
    // The one who asked may be gone by the time the service answers.
    const QPointer<QObject> asker(receiver);
    const bool askerNamed = receiver != nullptr;
    const auto answer = [asker, askerNamed, done](bool stored) {
        if (done && (asker || !askerNamed))
            done(stored);
    };
    if (!_canvas) {
        stage::reportLater(this, [answer] { answer(false); });
        return;
    }
    const stage::Image picture = _canvas->drawing();
    const int version = _changes.current();
    stage::DocumentService::instance().createDocument(stage::encodePng(picture),
        saveFileName(_clock()), QString::fromLatin1(SAVE_MIME_TYPE), this,
        [this, picture, version, answer](const stage::DocumentOutcome& outcome) {
            using Status = stage::DocumentOutcome::Status;
            if (outcome.status == Status::Created) {
                _changes.saved(version);
                const QRectF page(CANVAS_X, CANVAS_Y, CANVAS_SIZE.width(), CANVAS_SIZE.height());
                _saveFeedback->succeeded(picture, page);
            } else if (outcome.status == Status::Failed) {
                _saveFeedback->failed();
            }
            answer(outcome.status == Status::Created);
        });
}

} // namespace colouring
