#include "colouring/PictureSaver.h"

#include "colouring/PictureChanges.h"
#include "scrivel/ScrivelCanvas.h"
#include "scrivel/values/FormatType.h"
#include "stage/platform/DocumentService.h"
#include "stage/platform/PngEncoding.h"

#include <QPointer>

namespace colouring {

PictureSaver::PictureSaver(LocalClock clock, scrivel::ScrivelCanvas& canvas,
    PictureChanges& changes, stage::PushButton& button, stage::Node& screen,
    stage::KeptPictureInfo page, QString keptId)
    : _clock(std::move(clock))
    , _canvas(canvas)
    , _changes(changes)
    , _screen(screen)
    , _feedback(button, screen)
    , _page(std::move(page))
    , _keptId(std::move(keptId))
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
    // Strokes made while the service works are neither in this file nor in its work copy.
    const int version = _changes.current();
    const QDateTime time = _clock();
    stage::KeptPicture kept {{_page.pageList, _page.page, saveFileName(time), time},
        _canvas.rasterLayer().image().copy(),
        _canvas.getObjectData(scrivel::FormatType::DEGRAFA).value_or(QString()),
        stage::Image::fromQImage(picture.qimage().scaled(
            stage::KeptPicture::THUMBNAIL_SIZE, Qt::IgnoreAspectRatio, Qt::SmoothTransformation))};
    stage::DocumentService::instance().createDocument(stage::encodePng(picture),
        kept.info.savedName, QString::fromLatin1(SAVE_MIME_TYPE), &_screen,
        [this, picture, kept, version, page, asker, askerNamed, done](
            const stage::DocumentOutcome& outcome) {
            using Status = stage::DocumentOutcome::Status;
            const bool stored = outcome.status == Status::Created && keep(kept);
            if (stored) {
                _changes.saved(version);
                _feedback.succeeded(picture, page);
            } else if (outcome.status != Status::Cancelled) {
                _feedback.failed();
            }
            if (done && (asker || !askerNamed))
                done(stored);
        });
}

// The work copy follows the PNG, so that it never names a file that was not written.
bool PictureSaver::keep(const stage::KeptPicture& picture)
{
    stage::PictureStore& store = stage::PictureStore::instance();
    if (!_keptId.isEmpty())
        return store.replace(_keptId, picture);
    const std::optional<QString> id = store.write(picture);
    if (id)
        _keptId = *id;
    return id.has_value();
}

} // namespace colouring
