// The app's shell: the navigator that leads the child from the first language choice through
// the carousel and the page picker to the colouring module and back. It owns the store, the
// language record, the parents' choices, the grown-up's check and the hand-off record, and shows
// one screen at a time (LanguageChooser, HomeScreen, PagePicker, Gallery, ColouringHolder), each
// built on entry and dropped on exit; a screen owns the overlays it opens. The app creates Main
// once and puts it on the stage, which owns it. It reaches the colouring module only by name,
// through the loader's module registry, and hands each instance the chosen page as its ModuleHost.
#pragma once

#include "shell/HomeScreen.h"
#include "shell/LanguageRecord.h"
#include "shell/Navigator.h"
#include "shell/PagePicker.h"
#include "shell/ParentalGate.h"
#include "shell/ParentsChoices.h"
#include "stage/load/Module.h"
#include "stage/store/Store.h"

#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

namespace stage {
class ErrorBox;
class Tween;
} // namespace stage

namespace shell {

class ColouringHolder;
class Gallery;
class LanguageChooser;
class LeaveDialog;
class ParentsPanel;
class Screen;

class Main : public stage::Node, public stage::ModuleHost, public Navigator {
    Q_OBJECT
public:
    // The colouring module's registered name, carried by every page tile.
    static const QString& MODULE_NAME();

    Main();
    ~Main() override;

    // --- The hand-off record, read by the colouring module ----------------------------------
    QString linkId() const override { return _linkId; }
    QString linkInfo() const override { return _linkInfo; }
    QString languageId() const override { return _linkLanguage; }
    bool printingAllowed() const override { return _choices.printingAllowed; }
    // `passed` runs after a right answer, if `receiver` is still there.
    void askGrownUp(QObject* receiver, std::function<void()> passed) override;
    QString keptPictureId() const override { return _keptPictureId; }
    QString pageList() const override { return _picker.xmlName; }

    // --- State, for the app's own checks ----------------------------------------------------
    const LanguageRecord& record() const override { return _record; }
    const QString& menuLangLink() const { return _menuLangLink; }
    bool langMenuClicked() const { return _langMenuClicked; }
    bool swipeOn() const;
    const QString& infoParentsTXT() const { return _infoParentsTXT; }
    // The screen shown now.
    Screen& screen() const { return *_screen; }
    // Each screen while it shows, else null.
    LanguageChooser* languageChooser() const;
    HomeScreen* homeScreen() const;
    PagePicker* pagePicker() const;
    ColouringHolder* colouringHolder() const;
    Gallery* gallery() const;
    // The buttons of the open language list, the carousel's items and the picker's tiles;
    // empty where their screen does not show.
    const std::vector<stage::Node*>& langButtons() const;
    const std::vector<stage::Node*>& imageHolders() const;
    const std::vector<stage::Node*>& tiles() const;
    stage::Module* target() const;
    // The grown-up's check before sharing and the store; a test seeds its questions.
    ParentalGate& gate() override { return _gate; }
    // The question before leaving a changed picture, while it shows.
    LeaveDialog* leaveDialog() const { return _leaveDialog; }
    // The parents' corner while it shows, else null; the grown-up's choices in force.
    ParentsPanel* parentsPanel() const;
    const ParentsChoices& parentsChoices() const { return _choices; }

    // --- Navigator --------------------------------------------------------------------------
    void languageChosen(const LanguageRecord& record) override;
    void settingsShown(bool shown) override { _langMenuClicked = shown; }
    void categoryChosen(const Category& category) override;
    void backToCarousel() override;
    void pageChosen(const Page& page, qreal rowOffset) override;
    void backToPicker() override;
    void galleryChosen() override;
    void backFromGallery() override;
    void keptPictureChosen(const Page& page, const QString& keptPictureId) override;
    void share(const std::vector<stage::ShareItem>& items) override;
    void showErrorBox(stage::Node& owner, std::function<void()> retry) override;
    void parentsClicked() override;

protected:
    void stageChanged(stage::Stage* stage) override;

private:
    template <class T, class... Args> T* enter(Args&&... args);
    void applyRecord(const LanguageRecord& record);
    void openColouring(const Page& page, const QString& keptPictureId);
    void placeErrorBoxes();
    void showCopiedSign();
    // The parents' corner (MainParents.cpp).
    void applyChoices(const ParentsChoices& choices);
    void closeParentsPanel();
    // Leaving a changed picture (MainLeaving.cpp).
    void askBeforeLeaving(std::function<void()> leave);
    bool closeRequested();
    void saveAndLeave(stage::UnsavedWork& work, std::function<void()> leave);

    stage::Store _store;
    LanguageRecord _record;
    QString _menuLangLink;
    bool _langMenuClicked = false;
    Screen* _screen = nullptr;
    // What outlives a screen: the category list of the language, and the chosen
    // category's page thumbnails while a page is coloured.
    std::optional<CategoryList> _categories;
    PickerKeep _picker;

    // The chosen page.
    QString _linkId, _linkInfo, _infoParentsTXT, _linkLanguage;
    // The kept picture coloured on, empty for a new picture; and whether My pictures was
    // opened from the picker (else from the home screen).
    QString _keptPictureId;
    bool _galleryFromPicker = false;
    LeaveDialog* _leaveDialog = nullptr;
    bool _savingToLeave = false;
    ParentsChoices _choices;
    QPointer<ParentsPanel> _parentsPanel;

    ParentalGate _gate {*this};
    QPointer<stage::Node> _copiedSign;
    std::unique_ptr<stage::Tween> _copiedFade;
    std::vector<QPointer<stage::ErrorBox>> _errorBoxes;
};

} // namespace shell
