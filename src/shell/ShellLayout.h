// The looks of the shell's screens: each screen's layout is a value (where its named elements
// stand and how large they are) for the shape of the design area, a portrait one in the units
// of the 720 x 1640 phone area and a landscape one that uses the width of a wide area. The
// builders make a screen's elements and hand back typed handles to them; the screens keep the
// handles and put the elements where the layout value says, again whenever the area changes.
#pragma once

#include "stage/display/DesignArea.h"
#include "stage/display/Node.h"

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>

namespace stage {
class LookButton;
class PushButton;
class TextBox;
class TouchScrollArea;
} // namespace stage

namespace shell::layout {

// The portrait area, for the code outside the shell that starts a stage in it.
constexpr qreal DESIGN_WIDTH = stage::PORTRAIT_DESIGN_SIZE.width();
constexpr qreal DESIGN_HEIGHT = stage::PORTRAIT_DESIGN_SIZE.height();

constexpr qreal LIST_BUTTON_X = 0;
constexpr qreal LIST_BUTTON_Y0 = 900;
constexpr qreal LIST_BUTTON_STEP = 150;
constexpr qreal CATEGORY_PICTURE_SCALE = 0.47;
constexpr qreal THUMBNAIL_SCALE = 0.18;

// The first element found by name anywhere below `root` (depth first), or null.
stage::Node* findNamed(const stage::Node& root, const QString& name);
template <class T> T* find(const stage::Node& root, const QString& name)
{
    return qobject_cast<T*>(findNamed(root, name));
}

// --- The home screen and the language chooser ------------------------------------------------

struct HomeLayout {
    QSizeF area;
    qreal groundTop = 0; // the cream ground under the ring
    qreal crayonBoxTop = 0;
    int crayons = 8;
    QPointF name; // the app's name, its first letter's top-left corner
    qreal taglineY = 0;
    QPointF heading; // catHolder
    QPointF settings;
    std::array<QPointF, 4> menuButtons; // tos_BTN, about_BTN, rate_BTN, rateApp_BTN
    qreal loadingY = 0;
    // The carousel's ring is laid out in portrait units; this puts it on the screen.
    QPointF carouselPos;
    qreal carouselScale = 1;
    // The first-run list's window (listWindow) stands here; its clip is the portrait one, as
    // tall as listHeight.
    QPointF listWindowPos;
    qreal listHeight = 0;
    // The settings list (LangBtns) stands here; its window is as tall as this.
    QPointF settingsListPos;
    qreal settingsWindowHeight = 0;
    QPointF errorBox;
};
HomeLayout homeLayout(QSizeF designSize);

// The settings list's window, in the list's own coordinates.
QRectF settingsWindow(const HomeLayout& layout);

struct HomeParts {
    stage::Node* background;
    stage::TextBox* tagline;
    stage::Node* listWindow; // the first-run list's window and its list, listTest
    stage::Node* firstRunList;
    stage::LookButton* settings;
    stage::Node* bottomMenu;
    std::array<stage::PushButton*, 4> menuButtons; // tos_BTN, about_BTN, rate_BTN, rateApp_BTN
    std::array<stage::TextBox*, 4> menuLabels; // tosF, aboutF, rateF, rateAppF
    stage::TextBox* loading;
    stage::Node* carousel; // holds the category items
};
// Home screen: the background, the first-run list's window, the settings button `settings`
// (looks 1 and 2), the bottom menu, `loadingMenu` and the carousel's holder.
HomeParts buildHomeScreen(stage::Node& home);
void layOutHome(const HomeParts& parts, const HomeLayout& layout);
// Shows `text` centred under the app's name as the tagline `tagline_txt`.
void setTagline(const HomeParts& parts, const HomeLayout& layout, const QString& text);

// The heading `catHolder` with its text field `catF`.
std::unique_ptr<stage::Node> makeHeading();
stage::TextBox* headingField(const stage::Node& heading);
// A language button `langHolder` showing `name` in `langField`.
std::unique_ptr<stage::Node> makeLanguageButton(const QString& name);
// The settings list `LangBtns` (its window is settingsWindow()), the inner container
// `listingLF` and `bgScroll`.
std::unique_ptr<stage::Node> makeSettingsList();
// Where language button i stands in its list.
QPointF languageButtonPos(int i);
// Height of the list background after button i, for the first-run and the settings list.
qreal firstRunBackgroundHeight(int i);
qreal settingsBackgroundHeight(int i);
void setBackgroundHeight(stage::Node& background, qreal height);
// A category item holding its title label `titleMC`/`titleField`; its picture goes into
// categoryPictureHolder().
std::unique_ptr<stage::Node> makeCategoryItem(const QString& title);
stage::Node* categoryPictureHolder(const stage::Node& item);

// --- The page picker and the colouring module's holder ---------------------------------------

struct PagesLayout {
    QSizeF area;
    QPointF title; // titleHolder, its face as wide as the area
    QPointF blurb;
    QPointF back;
    QRectF tileWindow; // the scroll area's window
    qreal tileTop = 0; // in the window
    qreal tileStep = 0;
    qreal tileStartX = 0; // where the tiles come in from, in the window
    qreal loadingY = 0;
    std::array<QPointF, 3> sunCircles;
    std::array<qreal, 3> sunRadii;
};
PagesLayout pagesLayout(QSizeF designSize);

struct PickerParts {
    stage::Node* background;
    stage::TextBox* title; // titleTF
    stage::TextBox* blurb; // blurbTF
    stage::TouchScrollArea* scrolling;
    stage::PushButton* back; // backBtn
    stage::TextBox* loading;
};
// Pages screen: `titleTF`, `blurbTF`, `backBtn`, the scroll area `scrolling` around
// `menuHolder` and `loadingMenu`.
PickerParts buildPickerScreen(stage::Node& pages);
void layOutPicker(const PickerParts& parts, const PagesLayout& layout);
// A page tile `ExTile` with room for its thumbnail (tileThumbHolder()).
std::unique_ptr<stage::Node> makeTile();
stage::Node* tileThumbHolder(const stage::Node& tile);

struct HolderParts {
    stage::Node* white; // whiteBG
    stage::Node* moduleHolder;
    stage::PushButton* backSub; // backSubBtn
    stage::PushButton* info; // infoBtn
    stage::PushButton* share; // share_mc
    stage::TextBox* loading;
};
// The colouring module's holder: `whiteBG`, `moduleHolder`, the shell's buttons over the module
// in the top-left corner (`backSubBtn`, `infoBtn`, `share_mc`) and `loadingMenu`.
HolderParts buildHolderScreen(stage::Node& holder);
void layOutHolder(const HolderParts& parts, QSizeF area);

// The picker and the holder drawn together, as the pages screen was: for a check of its looks
// that needs no behaviour.
void buildPagesScreen(stage::Node& pages);

// --- Overlays ---------------------------------------------------------------------------------

struct PanelParts {
    stage::Node* panel; // TermsMC
    stage::PushButton* close; // closeInfo
    stage::TextBox* title; // tosTitle
    stage::Node* window; // tosWindow
    stage::Node* holder; // tosHolder
    stage::TextBox* field; // tosField
};
// A text panel `TermsMC` with `closeInfo`, `tosTitleHolder`/`tosTitle` and `tosHolder`/`tosField`,
// on `shade`, which covers the area.
PanelParts buildTextPanel(stage::Node& shade);
// Places the panel in the area; the height of the text's window.
qreal layOutTextPanel(const PanelParts& parts, QSizeF area);

struct InfoParts {
    stage::Node* box; // infoBox
    stage::TextBox* field; // infoField
    stage::PushButton* close; // closeInfo
    stage::PushButton* back; // backParentsBTN
    stage::PushButton* more; // parentsMoreBTN
    stage::TextBox* moreLabel; // parentsMoreTXT
};
// The information box `infoBox`, on `shade`, which covers the area.
InfoParts buildInfoBox(stage::Node& shade);
void layOutInfoBox(const InfoParts& parts, QSizeF area);

// Covers `area` with a shade that takes every tap, so the screen beneath waits.
void drawShade(stage::Node& shade, QSizeF area, qreal alpha);

// The wordless sign `copiedSign` that the items are on the clipboard, in the middle.
std::unique_ptr<stage::Node> makeCopiedSign();
// Sets a button's label, keeping it fitted to the button and centred on its face.
void setFittedLabel(stage::TextBox& label, const QString& text);

} // namespace shell::layout
