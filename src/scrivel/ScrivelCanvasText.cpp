// Text objects on the canvas: made and edited with the text tool, and removed when they are
// deselected empty. TextObject comes with the text tool's objects; until it is merged a text
// tool press makes nothing and no object counts as empty text.
#include "scrivel/ScrivelCanvas.h"

namespace scrivel {

void ScrivelCanvas::pressTextTool(
    const QList<ScrivelObject*>&, const stage::PointerEvent&, const QPointF&)
{
}

bool ScrivelCanvas::isEmptyText(const ScrivelObject*)
{
    return false;
}

} // namespace scrivel
