// What the save button shows after a save, without a word: on success it turns into a tick
// while a small copy of the picture flies from the page into it; on failure it shakes and
// shows a cross. Either lasts about a second, as tweens on the event thread, and then the
// button looks as before. The colouring screen owns it; the copy flies on the screen's top.
#pragma once

#include "stage/pixels/Image.h"
#include "stage/time/Tween.h"

#include <QPointF>
#include <QRectF>
#include <QString>
#include <memory>

namespace stage {
class Bitmap;
class Node;
class PushButton;
} // namespace stage

namespace colouring {

class SaveFeedback {
public:
    static constexpr int SHOW_MS = 1000;
    // The copy lands in the button in this share of the time, then the tick stays alone.
    static constexpr double FLIGHT_SHARE = 0.7;
    // The copy starts at this share of the page's width, over the page's middle.
    static constexpr double COPY_START_SHARE = 1.0 / 3;
    static constexpr double SHAKE_AMPLITUDE = 12;
    static constexpr int SHAKES = 3;
    inline static const QString COPY_NAME = QStringLiteral("save_copy_mc");

    enum class Showing { Nothing, Tick, Cross };

    // `button` is the save button, `screen` the node the copy flies on (in its units).
    SaveFeedback(stage::PushButton& button, stage::Node& screen);
    ~SaveFeedback();

    // The picture was stored: the tick, and a small copy of `picture` flying from the middle
    // of `from` (where the page stands) into the button.
    void succeeded(const stage::Image& picture, const QRectF& from);
    // It was not: the shake and the cross.
    void failed();
    Showing showing() const { return _showing; }
    // The button stands elsewhere now (the screen's layout changed): what shows ends, and the
    // button rests at its new place.
    void buttonMoved();

private:
    void start(Showing showing, stage::Tween::Setter step);
    void end();

    stage::PushButton& _button;
    stage::Node& _screen;
    QString _restIcon;
    QPointF _restPos;
    stage::Bitmap* _copy = nullptr;
    std::unique_ptr<stage::Tween> _tween;
    Showing _showing = Showing::Nothing;
};

} // namespace colouring
