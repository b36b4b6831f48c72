// Text objects on the canvas: the text tool makes and edits them; here the canvas tells an
// empty one, which goes when it is deselected.
#include "scrivel/ScrivelCanvas.h"
#include "scrivel/display/TextObject.h"

namespace scrivel {

bool ScrivelCanvas::isEmptyText(const ScrivelObject* object)
{
    const auto* text = qobject_cast<const TextObject*>(object);
    return text && text->text().isEmpty();
}

} // namespace scrivel
