// The app's shell: the one object that owns every screen before colouring (the language
// chooser, the category carousel, the settings list, the page picker, the text panels and the
// information box), puts a grown-up's check before anything that leads out of the app, and
// leads the child from the first language choice to the colouring module and back. The app
// creates it once and puts it on the stage, which owns it. It reaches the colouring module only
// by name, through the loader's module registry, and hands each instance the chosen page as its
// ModuleHost.
#pragma once

#include "shell/CarouselRing.h"
#include "shell/Catalogues.h"
#include "shell/LanguageRecord.h"
#include "shell/ParentalGate.h"
#include "shell/SwipeTurns.h"
#include "stage/load/Loader.h"
#include "stage/load/Module.h"
#include "stage/platform/ShareSheet.h"
#include "stage/store/Store.h"

#include <functional>
#include <memory>
#include <vector>

namespace stage {
class DragGuard;
class ErrorBox;
class LookButton;
class PushButton;
class TextBox;
class TouchScrollArea;
class TouchScrollContainer;
class Tween;
} // namespace stage

namespace shell {

class LeaveDialog;

class Main : public stage::Node, public stage::ModuleHost {
    Q_OBJECT
public:
    // The colouring module's registered name, carried by every page tile.
    static const QString& MODULE_NAME();
    static constexpr auto PRODUCT_NAME = "Hueloo";
    static constexpr auto FIRST_START_HEADING = "Languages";

    Main();
    ~Main() override;

    // --- The hand-off record, read by the colouring module ----------------------------------
    QString linkId() const override { return _linkId; }
    QString linkInfo() const override { return _linkInfo; }
    QString languageId() const override { return _linkLanguage; }

    // --- State, for the app's own checks ----------------------------------------------------
    const LanguageRecord& record() const { return _record; }
    const QString& menuLangLink() const { return _menuLangLink; }
    bool swipeOn() const { return _swipes.swipeOn(); }
    bool langMenuClicked() const { return _langMenuClicked; }
    const std::vector<stage::Node*>& imageHolders() const { return _itemNodes; }
    const std::vector<stage::Node*>& tiles() const { return _tiles; }
    const std::vector<stage::Node*>& langButtons() const { return _langButtons; }
    stage::Module* target() const { return _target; }
    const QString& infoParentsTXT() const { return _infoParentsTXT; }
    stage::Node& homeScreen() const { return *_home; }
    stage::Node& pagesScreen() const { return *_pages; }
    // The grown-up's check before sharing and the store; a test seeds its questions.
    ParentalGate& gate() { return _gate; }
    // The question before leaving a changed picture, while it shows.
    LeaveDialog* leaveDialog() const { return _leaveDialog; }

protected:
    void stageChanged(stage::Stage* stage) override;

private:
    enum class ListKind { FirstRun, Settings };
    // What an error box is about; its box goes away when that is dropped.
    enum class Topic { Catalogue, Carousel, Pages };

    // Start-up, the language record and the error box (Main.cpp).
    void applyRecord();
    void connectBottomButtons(bool connected);
    void showErrorBox(Topic topic, std::function<void()> retry);
    void dropErrorBoxes(Topic topic);
    void createHeading(const QString& text);
    void setHeading(const QString& text);
    void showSettingsButton(bool opensSettings);

    // Language lists (MainLanguages.cpp).
    void loadCatalogue(ListKind kind);
    void buildList(ListKind kind, std::vector<LanguageEntry> entries);
    void onLangBtnClick(ListKind kind, int index);
    void removeSettingsList();

    // Carousel (MainCarousel.cpp).
    void startCarousel();
    void Parseimage();
    void requestPicture(int k);
    void imageLoaded(int k, stage::Image image);
    void initializeCarousel();
    void turn(int direction);
    void sortZ();
    void imageClicked(int k);
    void removeCarouselItems();

    // Page picker and the module (MainPages.cpp).
    void openCategory();
    void loadContent();
    void requestThumbnail();
    void thumbnailArrived(stage::Image image);
    void buildPicker();
    stage::TouchScrollArea* tileRow() const;
    void removeTiles();
    void onClickSub(int index);
    void startModule(std::unique_ptr<stage::Module> module);
    void BackToSubCat();
    void backToPicker();
    void clickPlayAgain();
    void shareBtnClicked();

    // Leaving a changed picture (MainLeaving.cpp).
    void askBeforeLeaving(std::function<void()> leave);
    bool closeRequested();

    // Bottom menu, settings and panels (MainPanels.cpp).
    void openPanel(const QString& title, const QString& text);
    void closeAboutTOS();
    void shareMainClicked();
    void share(const std::vector<stage::ShareItem>& items);
    void showCopiedSign();
    void onRateApp();
    void settingsClicked();
    void settingsXClicked();
    void infoClicked();
    void closeBox();
    void showInfoView(int view);

    stage::Loader& loader() const { return stage::Loader::instance(); }

    stage::Store _store;
    LanguageRecord _record;
    QString _menuLangLink;
    bool _langMenuClicked = false;

    // Screens and the elements the code uses.
    stage::Node* _home;
    stage::Node* _pages;
    stage::Node* _heading = nullptr;
    stage::LookButton* _settings;
    stage::Node* _bottomMenu;
    std::vector<stage::PushButton*> _bottomButtons;
    stage::Node* _homeLoading;
    stage::Node* _pagesLoading;

    // The open language list.
    std::vector<LanguageEntry> _langEntries;
    std::vector<stage::Node*> _langButtons;
    stage::Node* _listBackground = nullptr;
    stage::Node* _settingsList = nullptr;
    std::unique_ptr<stage::TouchScrollContainer> _listScroll;
    std::unique_ptr<stage::DragGuard> _listGuard;
    stage::LoadId _catalogueLoad = 0;

    // The carousel.
    std::optional<std::vector<Category>> _categories;
    std::vector<stage::Node*> _itemNodes; // imageHolders, in list order
    std::vector<stage::LoadId> _pictureLoads;
    stage::LoadId _listLoad = 0;
    int images_num_ = 0;
    int _loadImages = 0;
    CarouselRing _ring;
    SwipeTurns _swipes;

    // The chosen category and its picker.
    QString _xmlName, _titleText, _blurbText;
    std::vector<Page> _pageList;
    int _exNum = 0;
    int _n = 0;
    std::vector<stage::Image> _loadedThumbPics;
    stage::LoadId _pageListLoad = 0;
    stage::LoadId _thumbLoad = 0;
    std::vector<stage::Node*> _tiles;
    std::vector<std::unique_ptr<stage::Tween>> _tweens;
    // A tile tap counts only without vertical travel (the rule) or sideways travel (the
    // row scrolls sideways).
    std::unique_ptr<stage::DragGuard> _tileGuard, _tileRowGuard;
    QPointF _tilePress;
    qreal _rowOffset = 0; // how far the row was scrolled when a page was chosen

    // The chosen page and the module.
    QString _xmlName2, _linkId, _linkInfo, _infoParentsTXT, _linkLanguage;
    stage::Module* _target = nullptr;
    stage::LoadId _moduleLoad = 0;
    LeaveDialog* _leaveDialog = nullptr;
    bool _savingToLeave = false;

    stage::Node* _panel = nullptr;
    std::unique_ptr<stage::TouchScrollContainer> _panelScroll;
    ParentalGate _gate {*this};
    QPointer<stage::Node> _copiedSign;
    std::unique_ptr<stage::Tween> _copiedFade;
    std::vector<std::pair<QPointer<stage::ErrorBox>, Topic>> _errorBoxes;
};

} // namespace shell
