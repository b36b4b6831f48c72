// Stores the colouring screen's picture through the platform's document service and lets the
// save button show the outcome. The picture counts as saved at the version that was written,
// whatever the child drew while the service was at work. The screen owns it once its canvas
// exists.
#pragma once

#include "colouring/SaveFeedback.h"
#include "colouring/SaveName.h"
#include "stage/load/Module.h"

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
    // `screen` into `button`.
    PictureSaver(LocalClock clock, scrivel::ScrivelCanvas& canvas, PictureChanges& changes,
        stage::PushButton& button, stage::Node& screen);

    // Stores the picture; `page` is where the canvas stands, for the flying copy. `done`, if
    // any, hears whether it was stored, unless `receiver` is gone by then. A cancelled request
    // (the child closed the service's own dialog) is no failure and shows nothing.
    void save(const QRectF& page, QObject* receiver, Saved done);
    const SaveFeedback& feedback() const { return _feedback; }
    // The save button has been put elsewhere.
    void buttonMoved() { _feedback.buttonMoved(); }

private:
    LocalClock _clock;
    scrivel::ScrivelCanvas& _canvas;
    PictureChanges& _changes;
    stage::Node& _screen;
    SaveFeedback _feedback;
};

} // namespace colouring
