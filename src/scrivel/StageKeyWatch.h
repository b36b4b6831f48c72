// Hears every key press and release of a stage, whichever node has the focus. Keys go to the
// focused node first and bubble from there, and a text box keeps the keys it uses for itself,
// so the watch listens where the keys arrive first: on the focused node, else on the stage,
// and follows the focus as it moves. The canvas owns one for its keyboard shortcuts.
#pragma once

#include "stage/display/InputEvents.h"

#include <QObject>
#include <QPointer>
#include <functional>

namespace stage {
class Node;
class Stage;
} // namespace stage

namespace scrivel {

class StageKeyWatch : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(const stage::KeyEvent& event, bool pressed)>;

    explicit StageKeyWatch(Handler handler);

    // Starts hearing the keys of `stage`; once started, the watch keeps to that stage.
    void start(stage::Stage* stage);

private:
    void followFocus();

    Handler _handler;
    QPointer<stage::Stage> _stage;
    QPointer<stage::Node> _source;
    QMetaObject::Connection _pressWatch;
    QMetaObject::Connection _releaseWatch;
};

} // namespace scrivel
