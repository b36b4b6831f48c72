#include "shell/Screen.h"

#include "stage/display/DesignArea.h"
#include "stage/display/Stage.h"
#include "stage/load/Loader.h"

namespace shell {

Screen::Screen()
    : _designSize(stage::PORTRAIT_DESIGN_SIZE)
{
}

Screen::~Screen() = default;

void Screen::stageChanged(stage::Stage* stage)
{
    disconnect(_following);
    // An overlay that Escape closes goes off the list with the screen it stands on.
    if (_joined && _joined != stage)
        _joined->removeDismissable(this);
    _joined = stage;
    // Loads still on their way belong to the screen that goes, never to the next one.
    if (!stage)
        return stage::Loader::instance().cancelAll(this);
    _following = connect(
        stage, &stage::Stage::designSizeChanged, this, [this](QSizeF size) { follow(size); });
    follow(stage->designSize());
}

bool Screen::isCovered() const
{
    for (const stage::Node* node = this; node->parentNode(); node = node->parentNode()) {
        const stage::Node* parent = node->parentNode();
        for (int i = parent->childIndex(node) + 1; i < parent->numChildren(); ++i) {
            const auto* above = qobject_cast<const Screen*>(parent->childAt(i));
            if (above && above->visible())
                return true;
        }
    }
    return false;
}

void Screen::follow(QSizeF designSize)
{
    _designSize = designSize;
    layOut(designSize);
}

} // namespace shell
