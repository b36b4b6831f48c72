// The looks of the shell's screens: where each named element stands, its colours, icons and
// fonts, in the units of the 720 x 1640 portrait design area. Main builds its screens through
// these functions and then finds the elements by name, so a redesign touches only this file and
// its implementation, never the behaviour.
#pragma once

#include "stage/display/Node.h"

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <memory>

namespace stage {
class TextBox;
}

namespace shell::layout {

constexpr qreal DESIGN_WIDTH = 720;
constexpr qreal DESIGN_HEIGHT = 1640;

constexpr QPointF HEADING_POS {38.3, 807.45};
constexpr QPointF ERROR_BOX_POS {360, 870};
constexpr QPointF SETTINGS_LIST_POS {0, 542};
constexpr QRectF SETTINGS_WINDOW {0, 830, 723, 420}; // in the design area
constexpr QPointF TEXT_PANEL_POS {34, 312};
constexpr qreal PANEL_VIEWPORT = 800;
constexpr qreal LIST_BUTTON_X = 0;
constexpr qreal LIST_BUTTON_Y0 = 900;
constexpr qreal LIST_BUTTON_STEP = 150;
constexpr QPointF CATEGORY_PICTURE_POS {-60, 700};
constexpr QPointF CATEGORY_TITLE_POS {-40, 835};
constexpr qreal CATEGORY_PICTURE_SCALE = 0.47;
constexpr qreal THUMBNAIL_SCALE = 0.18;
constexpr qreal TILE_Y = 250;
constexpr qreal TILE_STEP = 220;
constexpr qreal TILE_START_X = 800;

// The first element found by name anywhere below `root` (depth first), or null.
stage::Node* findNamed(const stage::Node& root, const QString& name);
template <class T> T* find(const stage::Node& root, const QString& name)
{
    return qobject_cast<T*>(findNamed(root, name));
}

// Home screen: the background (child 0, below the carousel items), the first-run list, the
// settings button `settings` (looks 1 and 2), the bottom menu and `loadingMenu`.
void buildHomeScreen(stage::Node& home);
// Shows `text` centred under the app's name as the tagline `tagline_txt`.
void setTagline(stage::Node& home, const QString& text);
// The heading `catHolder` with its text field `catF`.
std::unique_ptr<stage::Node> makeHeading();
// A language button `langHolder` showing `name` in `langField`.
std::unique_ptr<stage::Node> makeLanguageButton(const QString& name);
// The settings list `LangBtns`: its window, the inner container `listingLF` and `bgScroll`.
std::unique_ptr<stage::Node> makeSettingsList();
// Height of the list background after button i, for the first-run and the settings list.
qreal firstRunBackgroundHeight(int i);
qreal settingsBackgroundHeight(int i);
void setBackgroundHeight(stage::Node& background, qreal height);
// A category item holding its title label `titleMC`/`titleField`; the picture is put in later.
std::unique_ptr<stage::Node> makeCategoryItem(const QString& title);

// Pages screen: `titleTF`, `blurbTF`, `backBtn`, the scroll area `scrolling` (whose window and
// direction setUpScrolling() sets), `loadingMenu`, `whiteBG`, `moduleHolder`, `backSubBtn`,
// `infoBtn`, `share_mc` and `infoBox` with its buttons.
void buildPagesScreen(stage::Node& pages);
void setUpScrolling(stage::Node& pages);
// A page tile `ExTile` with room for its thumbnail.
std::unique_ptr<stage::Node> makeTile();
// A text panel `TermsMC` with `closeInfo`, `tosTitleHolder`/`tosTitle` and `tosHolder`/`tosField`.
std::unique_ptr<stage::Node> makeTextPanel();
// The wordless sign `copiedSign` that the items are on the clipboard, in the middle.
std::unique_ptr<stage::Node> makeCopiedSign();
// The information box's two views.
void showInfoView(stage::Node& infoBox, int view);
// Sets a button's label, keeping it fitted to the button and centred on its face.
void setFittedLabel(stage::TextBox& label, const QString& text);

} // namespace shell::layout
