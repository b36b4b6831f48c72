// Where the canvas's history and flood fill join it. The snapshot list (CanvasHistoryPoint)
// and the fill over images are built on their own and wired in here; until then the callers
// are in place and these change nothing: no snapshot is kept and a fill-bucket press paints
// nothing.
#include "scrivel/ScrivelCanvas.h"

namespace scrivel {

void ScrivelCanvas::initHistory(unsigned levels)
{
    _maxHistoryLength = static_cast<int>(levels);
    if (_maxHistoryLength != 0)
        writeToHistory();
}

void ScrivelCanvas::writeToHistory()
{
}

void ScrivelCanvas::fill(const QPointF&, stage::Argb, bool, bool, int)
{
}

} // namespace scrivel
