/*
 * Keeps one pair of key connections on the node that has the focus, moving it at each focus
 * change, and hands both kinds of event to a single handler.
 */
#include "scrivel/StageKeyWatch.h"

#include "stage/display/Stage.h"

namespace scrivel {

StageKeyWatch::StageKeyWatch(Handler handler)
    : _handler(std::move(handler))
{
}

void StageKeyWatch::start(stage::Stage* stage)
{
    if (_stage || !stage)
        return;
    _stage = stage;
    connect(_stage, &stage::Stage::focusChanged, this, &StageKeyWatch::followFocus);
    // The signal tells only of later changes, so the present focus is taken up here.
    followFocus();
}

void StageKeyWatch::followFocus()
{
    // Without this, a node that had the focus would go on reporting keys.
    disconnect(_pressWatch);
    disconnect(_releaseWatch);
    if (!_stage)
        return;
    _source = _stage->focus() ? _stage->focus() : _stage.data();
    _pressWatch = connect(_source, &stage::Node::keyPressed, this,
        [this](const stage::KeyEvent& event) { _handler(event, true); });
    _releaseWatch = connect(_source, &stage::Node::keyReleased, this,
        [this](const stage::KeyEvent& event) { _handler(event, false); });
}

} // namespace scrivel
