// Stores the colouring screen's picture through the platform's document service, keeps its
// work copy (paint, objects, page, thumbnail) in the picture store so that it can be coloured
// on another day, and lets the save button show the outcome. The picture counts as saved at the
// version that was written, whatever the child drew while the service was at work. The screen
// owns it once its canvas exists.
#pragma once

#include "colouring/SaveFeedback.h"
#include "colouring/SaveName.h"
#include "stage/load/Module.h"
#include "stage/platform/PictureStore.h"

#include <QRectF>

namespace scrivel {
class ScrivelCanvas;
}

namespace colouring {

class PictureChanges;

class PictureSaver {
public:
    using Saved = stage::UnsavedWork::Saved;
    // `clock` gives the local time for the file's name; the copy of a saved picture flies on
    // `screen` into `button`. `page` names the page list and the page of the work copy;
    // `keptId` the work copy that a continued picture replaces, none for a new picture.
    PictureSaver(LocalClock clock, scrivel::ScrivelCanvas& canvas, PictureChanges& changes,
        stage::PushButton& button, stage::Node& screen, stage::KeptPictureInfo page,
        QString keptId = {});

    // Stores the picture and then its work copy; `page` is where the canvas stands, for the
    // flying copy. Either failing is a failed save, and a work copy that could not be written
    // leaves the earlier one as it was. `done`, if any, hears whether it was stored, unless
    // `receiver` is gone by then. A cancelled request (the child closed the service's own
    // dialog) is no failure and shows nothing.
    void save(const QRectF& page, QObject* receiver, Saved done);
    // The work copy that the saves keep: none until the first of a new picture has landed;
    // every later save replaces it.
    const QString& keptId() const { return _keptId; }
    const SaveFeedback& feedback() const { return _feedback; }
    // The save button has been put elsewhere.
    void buttonMoved() { _feedback.buttonMoved(); }

private:
    bool keep(const stage::KeptPicture& picture);

    LocalClock _clock;
    scrivel::ScrivelCanvas& _canvas;
    PictureChanges& _changes;
    stage::Node& _screen;
    SaveFeedback _feedback;
    stage::KeptPictureInfo _page;
    QString _keptId;
};

} // namespace colouring
