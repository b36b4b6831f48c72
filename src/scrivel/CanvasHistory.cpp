#include "scrivel/CanvasHistory.h"

#include <utility>

namespace scrivel {

CanvasHistory::CanvasHistory(Host& host)
    : _host(host)
{
}

CanvasHistory::~CanvasHistory()
{
    dropAll();
}

void CanvasHistory::init(unsigned levels)
{
    dropAll();
    _position = 0;
    _maxLength = levels;
    if (on())
        write();
}

void CanvasHistory::write()
{
    if (!on())
        return;
    if (!_points.empty())
        dropAfter(_position);
    // The snapshot is taken before the oldest goes, so that with one level it can still share
    // the tiles that did not change.
    Q_ASSERT(_raster);
    auto point = _host.takeSnapshot(_raster->image(),
        _points.empty() ? nullptr : _points.back().get(), _raster->changedSinceSnapshot());
    _raster->inStepWithSnapshot();
    if (_points.size() >= _maxLength)
        dropOldest();
    _run.clear();
    _runPending = false;
    _shownObjects = point->objectData();
    _points.push_back(std::move(point));
    _position = length() - 1;
    _host.historyLengthChanged();
}

void CanvasHistory::writeIfObjectsChanged(const QString& run)
{
    if (!on() || _showing)
        return;
    // The head of a run is written at once, so that the change counts from its first moment;
    // the rest waits for the run to end.
    if (!run.isEmpty() && run == _run && _position + 1 == _points.size()) {
        _runPending = true;
        return;
    }
    if (current() && _host.objectData() == _shownObjects)
        return;
    write();
    _run = run;
}

void CanvasHistory::endRun()
{
    const bool pending = std::exchange(_runPending, false);
    _run.clear();
    if (pending)
        writeIfObjectsChanged();
}

void CanvasHistory::prev()
{
    endRun();
    if (!on() || _points.empty() || _position == 0)
        return;
    show(_position - 1);
}

void CanvasHistory::next()
{
    endRun();
    if (!on() || _position + 1 >= _points.size())
        return;
    show(_position + 1);
}

// The position always names the snapshot last written or shown, so the one it names before the
// step is the one the raster shows apart from what was written since.
void CanvasHistory::show(unsigned position)
{
    const CanvasHistoryPoint* leaving = current();
    _position = position;
    _showing = true;
    if (const CanvasHistoryPoint* point = current()) {
        Q_ASSERT(_raster);
        _raster->showSnapshot(*point, leaving);
        _shownObjects = _host.showSnapshot(*point);
    }
    _showing = false;
}

void CanvasHistory::clear()
{
    if (on()) {
        dropAll();
        _position = 0;
    }
    _run.clear();
    _runPending = false;
    _host.historyLengthChanged();
}

void CanvasHistory::reset()
{
    clear();
    write();
}

const CanvasHistoryPoint* CanvasHistory::current() const
{
    return _position < _points.size() ? _points[_position].get() : nullptr;
}

std::size_t CanvasHistory::imageBytes() const
{
    std::vector<const stage::TiledImage*> images;
    images.reserve(_points.size());
    for (const auto& point : _points)
        images.push_back(&point->tiles());
    return stage::TiledImage::bytesHeld(images);
}

// Releases every snapshot after `index`, the newest first.
void CanvasHistory::dropAfter(std::size_t index)
{
    while (_points.size() > index + 1) {
        _points.back()->dispose();
        _points.pop_back();
    }
}

void CanvasHistory::dropAll()
{
    while (!_points.empty()) {
        _points.back()->dispose();
        _points.pop_back();
    }
}

void CanvasHistory::dropOldest()
{
    _points.front()->dispose();
    _points.erase(_points.begin());
}

} // namespace scrivel
