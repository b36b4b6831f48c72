#include "scrivel/display/ScrivelObject.h"

namespace scrivel {

void ScrivelObject::setShowSelectionRectangle(bool show)
{
    _showSelectionRectangle = show;
    updateSelectionRectangle();
}

void ScrivelObject::setEditing(bool editing)
{
    if (editing == _editing)
        return;
    emit scrivelObjectEvent(ScrivelObjectEvent({this},
        editing ? QString(ScrivelObjectEvent::ENTER_EDIT)
                : QString(ScrivelObjectEvent::EXIT_EDIT)));
    _editing = editing;
}

} // namespace scrivel
