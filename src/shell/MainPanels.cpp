// The services around the menus: the terms and privacy panels, sharing and rating the app, the
// settings button and the information box over the colouring screen.
#include "shell/Dispose.h"
#include "shell/Main.h"
#include "shell/ShellLayout.h"
#include "shell/StoreLinks.h"
#include "stage/controls/LookButton.h"
#include "stage/controls/PushButton.h"
#include "stage/controls/TouchScrollContainer.h"
#include "stage/display/Stage.h"
#include "stage/platform/LinkOpener.h"
#include "stage/platform/ShareSheet.h"
#include "stage/text/TextBox.h"
#include "stage/time/Tween.h"

#include <QUrl>

namespace shell {

namespace {
// The sign's whole life, hold and fade together: with the InExpo easing it is still about 97%
// opaque halfway, at 650 ms.
constexpr int COPIED_SIGN_MS = 1300;
}

// The bottom buttons are disconnected while the panel is up and connected again by closeAboutTOS,
// so they cannot open a second panel over this one and overwrite _panel.
void Main::openPanel(const QString& title, const QString& text)
{
    connectBottomButtons(false);
    _panel = addChild(layout::makeTextPanel());
    layout::find<stage::PushButton>(*_panel, QStringLiteral("closeInfo"))->onTap().connect([this] {
        closeAboutTOS();
    });
    layout::setFittedLabel(
        *layout::find<stage::TextBox>(*_panel, QStringLiteral("tosTitle")), title);
    auto* field = layout::find<stage::TextBox>(*_panel, QStringLiteral("tosField"));
    field->setAutoSize(true);
    field->setText(text);
    // Made after the text is set, when the auto-sized field has its content.
    _panelScroll = std::make_unique<stage::TouchScrollContainer>(
        layout::findNamed(*_panel, QStringLiteral("tosHolder")), layout::PANEL_VIEWPORT);
    if (stage::Stage* onStage = stage())
        onStage->addDismissable(_panel, [this] { closeAboutTOS(); });
}

// Reached from the panel's close button and from the stage's dismissal. The bottom buttons are
// connected again even if no panel is open.
void Main::closeAboutTOS()
{
    connectBottomButtons(true);
    if (!_panel)
        return;
    layout::find<stage::PushButton>(*_panel, QStringLiteral("closeInfo"))->onTap().disconnect();
    // Taken off the stage's list before the panel goes, so that no dismissal is left registered
    // for a node that is gone.
    if (stage::Stage* onStage = stage())
        onStage->removeDismissable(_panel);
    _panelScroll.reset();
    dispose(_panel);
    _panel = nullptr;
}

// Sends only the product name and the store link; shareBtnClicked adds the drawing.
void Main::shareMainClicked()
{
    share({QString::fromLatin1(PRODUCT_NAME), _record.clickedRateAndLink});
}

void Main::share(const std::vector<stage::ShareItem>& items)
{
    stage::ShareSheet& sheet = stage::ShareSheet::instance();
    // Where the items only go to the clipboard, nothing else shows that they went.
    const bool copies = sheet.copiesToClipboard();
    sheet.share(items, this, [this, copies](stage::ShareOutcome outcome) {
        // The sign appears only when the items went to the clipboard and the sharing was
        // completed; any other outcome passes without a sign.
        if (copies && outcome == stage::ShareOutcome::Completed)
            showCopiedSign();
    });
}

// Copying again during a fade drops the running tween and its sign, then starts a new sign at full
// strength. The tween goes first because it animates the sign.
void Main::showCopiedSign()
{
    _copiedFade.reset();
    dispose(_copiedSign.data());
    _copiedSign = addChild(layout::makeCopiedSign());
    // Held for most of its time, then gone quickly: an exponential ease-in of the fade.
    _copiedFade = std::make_unique<stage::Tween>(
        _copiedSign.data(), "alpha", 1, 0, COPIED_SIGN_MS, QEasingCurve::InExpo);
    // Only the sign is dropped here. The tween is still emitting its signal, so it is kept until
    // the next call replaces it.
    connect(_copiedFade.get(), &stage::Tween::finished, this, [this] {
        dispose(_copiedSign.data());
        _copiedSign = nullptr;
    });
    _copiedFade->start();
}

void Main::onRateApp()
{
    // Only the store's own links, built from the package id, are ever opened.
    const std::optional<QString> id = storePackageId(_record.clickedRateAndLink);
    // A link that yields no package id opens nothing.
    if (!id)
        return;
    stage::LinkOpener& links = stage::LinkOpener::instance();
    // The web page is the fallback, tried only when the market link could not be opened.
    if (!links.open(marketLink(*id)))
        links.open(storeWebPage(*id));
}

// Clears the carousel, with any loads still running for it, to make room for the language list.
// Both ways out, onLangBtnClick and settingsXClicked, end in startCarousel, which builds it again.
void Main::settingsClicked()
{
    setHeading(_record.clickedsettingsLanguage);
    removeCarouselItems();
    showSettingsButton(false);
    _loadImages = 0;
    _langMenuClicked = true;
    loadCatalogue(ListKind::Settings);
}

// Leaves the settings without a new choice: the record and _menuLangLink are unchanged, so the
// carousel comes back in the same language.
void Main::settingsXClicked()
{
    setHeading(_record.clickedCategoryName);
    // Null while the catalogue has not arrived after an earlier settings list was removed. The
    // hiding must come before removeSettingsList, which clears the pointer.
    if (_listBackground)
        _listBackground->setVisible(false);
    _langMenuClicked = false;
    showSettingsButton(true);
    removeSettingsList();
    startCarousel();
}

void Main::infoClicked()
{
    stage::Node* box = layout::findNamed(*_pages, QStringLiteral("infoBox"));
    box->setVisible(true);
    layout::find<stage::PushButton>(*box, QStringLiteral("closeInfo"))->onTap().connect([this] {
        closeBox();
    });
    showInfoView(1);
    if (stage::Stage* onStage = stage())
        onStage->addDismissable(box, [this] { closeBox(); });
}

// Also called by backToPicker whether or not the box is open, so it has to work on a box that is
// already hidden.
void Main::closeBox()
{
    stage::Node* box = layout::findNamed(*_pages, QStringLiteral("infoBox"));
    if (stage::Stage* onStage = stage())
        onStage->removeDismissable(box);
    box->setVisible(false);
    showInfoView(1);
}

// View 1 shows the page's information and leads to view 2, the text for parents, and back.
void Main::showInfoView(int view)
{
    stage::Node* box = layout::findNamed(*_pages, QStringLiteral("infoBox"));
    layout::showInfoView(*box, view);
    auto* field = layout::find<stage::TextBox>(*box, QStringLiteral("infoField"));
    auto* more = layout::find<stage::PushButton>(*box, QStringLiteral("parentsMoreBTN"));
    auto* back = layout::find<stage::PushButton>(*box, QStringLiteral("backParentsBTN"));
    // Any value other than 1 is treated as view 2.
    if (view == 1) {
        back->onTap().disconnect();
        // onClickSub stores this text and the parents' text when the page is chosen, so the box
        // shows the chosen page's words without reading the page list again.
        field->setText(_linkInfo);
        layout::setFittedLabel(
            *layout::find<stage::TextBox>(*box, QStringLiteral("parentsMoreTXT")),
            _record.clickedMoreParents);
        more->onTap().connect([this] { showInfoView(2); });
    } else {
        more->onTap().disconnect();
        field->setText(_infoParentsTXT);
        back->onTap().connect([this] { showInfoView(1); });
    }
}

} // namespace shell
