/*
 * Loads the colouring module by name and runs the shell's controls over it. The constructor starts
 * the load with the buttons hidden; startModule() places the module, initialises it and only then
 * shows and connects the buttons. A failed load returns to the picker, and so does the back button
 * once the leave callback allows it.
 */
#include "shell/ColouringHolder.h"

#include "shell/Dispose.h"
#include "shell/InfoBox.h"
#include "shell/Navigator.h"
#include "shell/ParentalGate.h"
#include "stage/controls/PushButton.h"
#include "stage/display/Stage.h"
#include "stage/time/Tween.h"

namespace shell {

namespace {
constexpr int COVER_FADE_MS = 300;
} // namespace

ColouringHolder::ColouringHolder(Navigator& navigator, QString xmlName2, stage::ModuleHost& host,
    QString infoParentsTXT, std::function<void(std::function<void()>)> leave)
    : _navigator(navigator)
    , _xmlName2(std::move(xmlName2))
    , _host(host)
    , _infoParentsTXT(std::move(infoParentsTXT))
    , _leave(std::move(leave))
    , _parts(layout::buildHolderScreen(*this))
{
    setObjectName(QStringLiteral("colouring"));
    for (stage::PushButton* button : {_parts.backSub, _parts.info, _parts.share})
        button->setVisible(false);
    _coverFade = std::make_unique<stage::Tween>(_parts.white, "alpha", 0.5, 1, COVER_FADE_MS);
    _coverFade->start();

    _moduleLoad = stage::Loader::instance().loadModule(
        _xmlName2, this,
        [this](std::unique_ptr<stage::Module> module) {
            _moduleLoad = 0;
            startModule(std::move(module));
        },
        // A module that cannot be loaded brings the child back to the pages.
        [this](const stage::LoadError&) {
            _moduleLoad = 0;
            _navigator.backToPicker();
        });
}

// Defined here because the header only forward-declares Tween, and destroying the unique_ptr to it
// needs the complete type.
ColouringHolder::~ColouringHolder() = default;

InfoBox* ColouringHolder::infoBox() const
{
    return _infoBox;
}

void ColouringHolder::layOut(QSizeF designSize)
{
    layout::layOutHolder(_parts, designSize);
}

void ColouringHolder::startModule(std::unique_ptr<stage::Module> module)
{
    _parts.loading->setVisible(false);
    // A load can also report success with no module; that is handled like a failed load.
    if (!module)
        return _navigator.backToPicker();
    _target = _parts.moduleHolder->addChild(std::move(module));
    _target->init(_host);
    for (stage::PushButton* button : {_parts.backSub, _parts.info, _parts.share})
        button->setVisible(true);
    _parts.info->onTap().connect([this] { infoClicked(); });
    // Sharing runs only as the callback given to the parental gate, whereas the information button
    // opens its box directly.
    _parts.share->onTap().connect([this] { _navigator.gate().ask([this] { shareBtnClicked(); }); });
    _parts.backSub->onTap().connect([this] { BackToSubCat(); });
}

void ColouringHolder::BackToSubCat()
{
    // Going back is handed over as a callback, so the module stays in place until _leave runs it.
    _leave([this] { _navigator.backToPicker(); });
}

void ColouringHolder::infoClicked()
{
    if (_infoBox)
        return;
    // Above the module and below the shell's own buttons.
    auto box = std::make_unique<InfoBox>(_host.linkInfo(), _infoParentsTXT,
        _navigator.record().clickedMoreParents, [this] { closeBox(); });
    // Inserting at the back button's index puts the box directly beneath that button in the child
    // order.
    _infoBox = addChildAt(std::move(box), childIndex(_parts.backSub));
    // The box is registered with the stage so that it can also be dismissed from there; closeBox()
    // undoes this.
    if (stage::Stage* onStage = stage())
        onStage->addDismissable(_infoBox, [this] { closeBox(); });
}

void ColouringHolder::closeBox()
{
    // Both the box and the stage hold a callback to this method, so a call with no box open must
    // do nothing.
    if (!_infoBox)
        return;
    // The registration is keyed by the box pointer, so it is removed while that pointer is still
    // held.
    if (stage::Stage* onStage = stage())
        onStage->removeDismissable(_infoBox);
    dispose(_infoBox.data());
    _infoBox = nullptr;
}

void ColouringHolder::shareBtnClicked()
{
    // Before the module has started, or when it offers no canvas, there is no drawing and nothing
    // is shared.
    stage::DrawingSource* canvas = _target ? _target->canvas() : nullptr;
    if (!canvas)
        return;
    _navigator.share({canvas->drawing(), QString::fromLatin1(PRODUCT_NAME),
        _navigator.record().clickedRateAndLink});
}

} // namespace shell
