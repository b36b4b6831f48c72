// The home screen of a chosen language: its heading, the category carousel turning on a swipe,
// the settings button that opens and closes the settings language list, and the bottom menu
// with the terms and privacy panels, sharing the app and rating it. Main builds it on entering
// the carousel and drops it when a category or another language is chosen; the category list
// it read is kept by Main, so coming back builds the items again without reading it.
#pragma once

#include "shell/CarouselRing.h"
#include "shell/Catalogues.h"
#include "shell/Screen.h"
#include "shell/ShellLayout.h"
#include "shell/SwipeTurns.h"
#include "stage/load/Loader.h"

#include <QPointer>
#include <optional>

namespace shell {

class Navigator;
class SettingsList;
class TextPanel;

// The category list as read, kept while the language stays.
struct CategoryList {
    std::vector<Category> categories;
    QString tagline;
};

class HomeScreen : public Screen {
    Q_OBJECT
public:
    HomeScreen(Navigator& navigator, std::optional<CategoryList>& held);
    ~HomeScreen() override;

    const std::vector<stage::Node*>& imageHolders() const { return _itemNodes; }
    stage::Node& carousel() const { return *_parts.carousel; }
    SettingsList* settingsList() const { return _settingsList; }
    bool swipeOn() const { return _swipes.swipeOn(); }

    // The carousel.
    void startCarousel();
    void LoadXML(const QString& text);
    void Parseimage();
    void imageLoaded(int k, stage::Image image);
    void initializeCarousel();
    void onSwipe(int direction);
    void rotateCarousel();
    void rotateCarousel2();
    void sortZ();
    void imageClicked(int k);

    // The settings button and the bottom menu.
    void settingsClicked();
    void settingsXClicked();
    void openTOS();
    void openRate();
    void closeAboutTOS();
    void shareMainClicked();
    void onRateApp();

protected:
    void layOut(QSizeF designSize) override;
    void stageChanged(stage::Stage* stage) override;

private:
    void applyRecord();
    void showSettingsButton(bool opensSettings);
    void setHeading(const QString& text);
    void requestPicture(int k);
    void turn(int direction);
    void removeCarouselItems();
    void openPanel(const QString& title, const QString& text);

    Navigator& _navigator;
    std::optional<CategoryList>& _held;
    layout::HomeParts _parts;
    stage::Node* _heading;
    stage::PushButton* _galleryButton; // gallery_btn
    std::vector<stage::Node*> _itemNodes; // imageHolders, in list order
    std::vector<stage::LoadId> _pictureLoads;
    stage::LoadId _listLoad = 0;
    int _images_num = 0; // the categories of the list shown
    int _loadImages = 0; // their pictures arrived so far
    CarouselRing _ring;
    SwipeTurns _swipes;
    SettingsList* _settingsList = nullptr;
    stage::PushButton* _parentsButton;
    QPointer<TextPanel> _panel;
};

} // namespace shell
