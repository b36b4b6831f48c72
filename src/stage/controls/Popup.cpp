/*
 * Puts a panel on a backdrop the size of the stage and reports a press on the backdrop through the
 * `outside` callback. The popup does not close itself: the callback's owner calls close().
 */
#include "stage/controls/Popup.h"

#include "stage/display/Stage.h"

namespace stage {

namespace {
constexpr qreal BACKDROP_ALPHA = 0.12; // a faint shade tells that the rest waits
}

Popup::Popup(std::unique_ptr<Node> panel, std::function<void()> outside)
    : _panel(addChild(std::move(panel)))
    , _outside(std::move(outside))
{
    connect(this, &Node::pressed, this, [this](const PointerEvent& event) {
        if (event.target != this)
            return; // a press inside the panel belongs to the panel
        event.stopPropagation();
        // The call runs from a local copy, because destroying the popup also destroys `_outside`.
        const auto outside = _outside;
        if (outside)
            outside(); // may destroy this popup
    });
}

QPointer<Popup> Popup::open(
    Stage& stage, std::unique_ptr<Node> panel, std::function<void()> outside)
{
    auto popup = std::make_unique<Popup>(std::move(panel), std::move(outside));
    const QSizeF size = stage.designSize();
    popup->graphics().beginFill(0x000000, BACKDROP_ALPHA);
    popup->graphics().drawRect(0, 0, size.width(), size.height());
    popup->graphics().endFill();
    Popup* opened = stage.addChild(std::move(popup));
    stage.addDismissable(opened, [guard = QPointer<Popup>(opened)] {
        if (guard && guard->_outside)
            guard->_outside();
    });
    return opened;
}

void Popup::close()
{
    // Deregistering comes first, while the popup is still on the stage and can reach it.
    if (Stage* onStage = stage())
        onStage->removeDismissable(this);
    takeFromParent();
}

} // namespace stage
