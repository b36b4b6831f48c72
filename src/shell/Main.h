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
    QString linkId() const override { return linkId_; }
    QString linkInfo() const override { return linkInfo_; }
    QString languageId() const override { return linkLanguage_; }

    // --- State, for the app's own checks ----------------------------------------------------
    const LanguageRecord& record() const { return record_; }
    const QString& menuLangLink() const { return menuLangLink_; }
    bool swipeOn() const { return swipes_.swipeOn(); }
    bool langMenuClicked() const { return langMenuClicked_; }
    const std::vector<stage::Node*>& imageHolders() const { return itemNodes_; }
    const std::vector<stage::Node*>& tiles() const { return tiles_; }
    const std::vector<stage::Node*>& langButtons() const { return langButtons_; }
    stage::Module* target() const { return target_; }
    const QString& infoParentsTXT() const { return infoParentsTXT_; }
    stage::Node& homeScreen() const { return *home_; }
    stage::Node& pagesScreen() const { return *pages_; }
    // The grown-up's check before sharing and the store; a test seeds its questions.
    ParentalGate& gate() { return gate_; }
    // The question before leaving a changed picture, while it shows.
    LeaveDialog* leaveDialog() const { return leaveDialog_; }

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

    stage::Store store_;
    LanguageRecord record_;
    QString menuLangLink_;
    bool langMenuClicked_ = false;

    // Screens and the elements the code uses.
    stage::Node* home_;
    stage::Node* pages_;
    stage::Node* heading_ = nullptr;
    stage::LookButton* settings_;
    stage::Node* bottomMenu_;
    std::vector<stage::PushButton*> bottomButtons_;
    stage::Node* homeLoading_;
    stage::Node* pagesLoading_;

    // The open language list.
    std::vector<LanguageEntry> langEntries_;
    std::vector<stage::Node*> langButtons_;
    stage::Node* listBackground_ = nullptr;
    stage::Node* settingsList_ = nullptr;
    std::unique_ptr<stage::TouchScrollContainer> listScroll_;
    std::unique_ptr<stage::DragGuard> listGuard_;
    stage::LoadId catalogueLoad_ = 0;

    // The carousel.
    std::optional<std::vector<Category>> categories_;
    std::vector<stage::Node*> itemNodes_; // imageHolders, in list order
    std::vector<stage::LoadId> pictureLoads_;
    stage::LoadId listLoad_ = 0;
    int images_num_ = 0;
    int loadImages_ = 0;
    CarouselRing ring_;
    SwipeTurns swipes_;

    // The chosen category and its picker.
    QString xmlName_, titleText_, blurbText_;
    std::vector<Page> pageList_;
    int exNum_ = 0;
    int n_ = 0;
    std::vector<stage::Image> loadedThumbPics_;
    stage::LoadId pageListLoad_ = 0;
    stage::LoadId thumbLoad_ = 0;
    std::vector<stage::Node*> tiles_;
    std::vector<std::unique_ptr<stage::Tween>> tweens_;
    // A tile tap counts only without vertical travel (the rule) or sideways travel (the
    // row scrolls sideways).
    std::unique_ptr<stage::DragGuard> tileGuard_, tileRowGuard_;
    QPointF tilePress_;
    qreal rowOffset_ = 0; // how far the row was scrolled when a page was chosen

    // The chosen page and the module.
    QString xmlName2_, linkId_, linkInfo_, infoParentsTXT_, linkLanguage_;
    stage::Module* target_ = nullptr;
    stage::LoadId moduleLoad_ = 0;
    LeaveDialog* leaveDialog_ = nullptr;
    bool savingToLeave_ = false;

    stage::Node* panel_ = nullptr;
    std::unique_ptr<stage::TouchScrollContainer> panelScroll_;
    ParentalGate gate_ {*this};
    QPointer<stage::Node> copiedSign_;
    std::unique_ptr<stage::Tween> copiedFade_;
    std::vector<std::pair<QPointer<stage::ErrorBox>, Topic>> errorBoxes_;
};

} // namespace shell
