// The home screen's looks: sky background with the app's name, the language lists, the
// settings button, the bottom menu and the carousel items, for a tall or a wide area.
#include "shell/LayoutParts.h"
#include "shell/ShellLayout.h"
#include "stage/controls/ButtonFace.h"
#include "stage/controls/LookButton.h"
#include "stage/controls/SvgIcon.h"
#include "stage/controls/Theme.h"
#include "stage/display/Bitmap.h"
#include "stage/display/Stage.h"
#include "stage/text/LabelFit.h"

namespace shell::layout {

namespace {

constexpr qreal LANG_BUTTON_WIDTH = 500;
constexpr qreal LANG_BUTTON_HEIGHT = 120;
constexpr qreal LIST_X = (DESIGN_WIDTH - LANG_BUTTON_WIDTH) / 2;
constexpr qreal BG_TOP = LIST_BUTTON_Y0 - 20;
constexpr QPointF SETTINGS_LIST_POS {0, 542};
// The lists' windows begin under their heading (catF, 46 units from 807.45), so that a list
// scrolled up never covers it.
constexpr qreal LIST_WINDOW_TOP = 870;
constexpr QRectF SETTINGS_WINDOW {0, LIST_WINDOW_TOP, 723, 1250 - LIST_WINDOW_TOP};
// Where the settings list's backing begins, unscrolled.
constexpr qreal SETTINGS_BACKING_TOP = 875;
constexpr QPointF CATEGORY_PICTURE_POS {-60, 700};
constexpr QPointF CATEGORY_TITLE_POS {-40, 835};
// The bottom menu: two rows of two buttons (one row of four on a wide area), wide enough for a
// long label on two lines.
constexpr qreal MENU_GAP = 16;
constexpr QSizeF MENU_BUTTON {(DESIGN_WIDTH - 3 * MENU_GAP) / 2, 76};
constexpr qreal NAME_SIZE = 120;
constexpr qreal CRAYON_STEP = 80;
// Where the ring's items stand, in portrait units, nearest and farthest together.
constexpr QRectF RING_BOX {40, 875, 600, 320};

// A crayon standing on the bottom edge, tip up: the strip under the menu is a crayon box.
void drawCrayon(stage::Graphics& g, qreal x, qreal top, qreal bottom, stage::Argb colour)
{
    constexpr qreal WIDTH = 56;
    constexpr qreal TIP = 50;
    g.beginFill(colour);
    g.moveTo(x, top + TIP);
    g.lineTo(x + WIDTH * 0.3, top + 8);
    g.curveTo(x + WIDTH / 2, top - 4, x + WIDTH * 0.7, top + 8);
    g.lineTo(x + WIDTH, top + TIP);
    g.lineTo(x + WIDTH, bottom);
    g.lineTo(x, bottom);
    g.lineTo(x, top + TIP);
    g.endFill();
    g.beginFill(0xFFFFFF, 0.35); // the paper wrapper's bands
    g.drawRect(x, top + TIP + 30, WIDTH, 14);
    g.drawRect(x, top + TIP + 56, WIDTH, 6);
    g.endFill();
    g.beginFill(0x000000, 0.12); // shade down one side
    g.drawRect(x + WIDTH - 12, top + TIP, 12, bottom - top - TIP);
    g.endFill();
}

void drawCrayonBox(stage::Graphics& g, const HomeLayout& layout)
{
    const stage::Argb colours[] = {BERRY, 0xFF8A3D, SUN, LEAF, 0x2EC4B6, 0x3FA9F5, GRAPE, 0xA0522D};
    const qreal width = layout.area.width();
    const qreal bottom = layout.area.height();
    const qreal first = (width - CRAYON_STEP * layout.crayons) / 2 + 4;
    const qreal tips = layout.crayonBoxTop - 118;
    for (int i = 0; i < layout.crayons; ++i)
        drawCrayon(g, first + i * CRAYON_STEP, tips + (i % 3) * 18, bottom, colours[i % 8]);
    g.beginFill(SUN); // the box's front, with a darker rim
    g.drawRect(0, layout.crayonBoxTop, width, bottom - layout.crayonBoxTop);
    g.endFill();
    g.beginFill(0xE0A000);
    g.drawRect(0, layout.crayonBoxTop, width, 10);
    g.endFill();
}

void drawBackground(stage::Node& background, const HomeLayout& layout)
{
    const qreal width = layout.area.width();
    const qreal height = layout.area.height();
    // The sky's circles and hills keep to the ring's place.
    const QPointF ring = layout.carouselPos;
    const qreal s = layout.carouselScale;
    stage::Graphics& g = background.graphics();
    g.clear();
    g.beginFill(SKY);
    g.drawRect(0, 0, width, height);
    g.endFill();
    g.beginFill(SKY_DEEP, 0.5);
    g.drawCircle(90, 140, 120);
    g.drawCircle(width - 70, 420 * height / DESIGN_HEIGHT, 160);
    g.endFill();
    g.beginFill(0xFFFFFF, 0.85); // soft hills that the ring stands on
    g.drawEllipse(ring.x() - 120 * s, ring.y() + 1000 * s, 560 * s, 260 * s);
    g.drawEllipse(ring.x() + 330 * s, ring.y() + 1020 * s, 520 * s, 240 * s);
    g.endFill();
    g.beginFill(CREAM);
    g.drawRect(0, layout.groundTop, width, height - layout.groundTop);
    g.endFill();
    drawCrayonBox(g, layout);

    // The app's name in bright letters, one colour each.
    qreal x = layout.name.x();
    for (int i = 0; i < background.numChildren(); ++i) {
        stage::Node* letter = background.childAt(i);
        if (letter->objectName() == QLatin1String("tagline_txt"))
            continue;
        letter->setPos(x, layout.name.y() + (i % 2 ? 18 : 0));
        x += qobject_cast<stage::TextBox*>(letter)->width() - 6;
    }
}

void addName(stage::Node& background)
{
    const QString name = QStringLiteral("Hueloo");
    const stage::Argb colours[] = {BERRY, SUN, LEAF, 0x3FA9F5, GRAPE, 0xFF8A3D};
    for (int i = 0; i < name.size(); ++i)
        background.addChild(stage::theme::makeLabel(name.mid(i, 1), NAME_SIZE, colours[i % 6]));
}

qreal nameWidth(const stage::Node& background)
{
    qreal width = 0;
    for (int i = 0; i < background.numChildren(); ++i)
        if (background.childAt(i)->objectName() != QLatin1String("tagline_txt"))
            width += qobject_cast<stage::TextBox*>(background.childAt(i))->width() - 6;
    return width;
}

// The background starts hidden and without a shape; setBackgroundHeight() draws it once the height
// is known. Its x of -30 matches the 60 added to the button width there, which gives a margin of
// 30 on both sides.
std::unique_ptr<stage::Node> makeListBackground()
{
    auto background = std::make_unique<stage::Node>();
    background->setObjectName(QStringLiteral("bgScroll"));
    background->setPos(-30, BG_TOP);
    background->setVisible(false);
    return background;
}

std::unique_ptr<stage::Node> makeLook(const QByteArray& icon, stage::Argb colour)
{
    auto face = std::make_unique<stage::ButtonFace>(QSizeF(96, 96));
    face->setColor(colour);
    face->setIcon(stage::SvgIcon::fromData(icon, QSizeF(54, 54)));
    return face;
}

HomeLayout portraitHome()
{
    HomeLayout l;
    l.area = stage::PORTRAIT_DESIGN_SIZE;
    l.groundTop = 1262;
    l.crayonBoxTop = 1570;
    l.crayons = 8;
    l.name = {120, 300};
    l.taglineY = 500;
    l.heading = {38.3, 807.45};
    l.settings = {600, 30};
    const qreal menuY = 1274;
    for (int i = 0; i < 4; ++i)
        l.menuButtons[i] = {MENU_GAP + (i % 2) * (MENU_BUTTON.width() + MENU_GAP),
            menuY + (i / 2) * (MENU_BUTTON.height() + MENU_GAP / 2)};
    l.loadingY = 960;
    l.carouselPos = {0, 0};
    l.carouselScale = 1;
    l.listWindowPos = {0, 0};
    l.listHeight = DESIGN_HEIGHT - LIST_WINDOW_TOP;
    l.settingsListPos = SETTINGS_LIST_POS;
    l.settingsWindowHeight = SETTINGS_WINDOW.height();
    l.errorBox = {360, 870};
    return l;
}

// The name and its tagline across the top, the heading on the left under them, the ring in
// the middle at a larger scale and the bottom menu in one row above the crayon box; the lists
// stand in the middle of the width.
HomeLayout landscapeHome(QSizeF area)
{
    HomeLayout l;
    l.area = area;
    const qreal width = area.width();
    const qreal height = area.height();
    // The crayons' tips stand under the menu, as in portrait.
    l.crayonBoxTop = height - 30;
    const qreal menuY = l.crayonBoxTop - 118 - 8 - MENU_BUTTON.height();
    l.groundTop = menuY - 14;
    l.crayons = static_cast<int>(width / CRAYON_STEP) - 1;
    l.name = {0, 24}; // its x is centred once the letters are measured
    l.taglineY = 190;
    l.heading = {56, 196};
    l.settings = {width - 126, 30};
    const qreal rowWidth = 4 * MENU_BUTTON.width() + 3 * MENU_GAP;
    for (int i = 0; i < 4; ++i)
        l.menuButtons[i] = {(width - rowWidth) / 2 + i * (MENU_BUTTON.width() + MENU_GAP), menuY};
    l.loadingY = height / 2 - 30;
    // The ring as large as the room between the tagline and the menu lets it be.
    const qreal top = 250;
    const qreal room = menuY - 16 - top;
    l.carouselScale = std::clamp(room / RING_BOX.height(), 0.8, 1.6);
    l.carouselPos = {width / 2 - RING_BOX.center().x() * l.carouselScale,
        top + (room - RING_BOX.height() * l.carouselScale) / 2 - RING_BOX.top() * l.carouselScale};
    const qreal listTop = 266;
    l.listWindowPos = {(width - DESIGN_WIDTH) / 2, listTop - LIST_WINDOW_TOP};
    l.listHeight = height - listTop;
    l.settingsListPos = {(width - SETTINGS_WINDOW.width()) / 2,
        listTop - (SETTINGS_WINDOW.top() - SETTINGS_LIST_POS.y())};
    l.settingsWindowHeight = menuY - 16 - listTop;
    l.errorBox = {width / 2, height / 2};
    return l;
}

} // namespace

HomeLayout homeLayout(QSizeF designSize)
{
    return stage::isLandscape(designSize) ? landscapeHome(designSize) : portraitHome();
}

QRectF settingsWindow(const HomeLayout& layout)
{
    QRectF window = SETTINGS_WINDOW.translated(-SETTINGS_LIST_POS);
    window.setHeight(layout.settingsWindowHeight);
    return window;
}

// Searches depth first: a child is compared before its own descendants, and those before the next
// sibling. With duplicate names the first in that order wins. The root itself is not compared, and
// a name that is not found gives nullptr.
stage::Node* findNamed(const stage::Node& root, const QString& name)
{
    for (int i = 0; i < root.numChildren(); ++i) {
        stage::Node* child = root.childAt(i);
        if (child->objectName() == name)
            return child;
        if (stage::Node* found = findNamed(*child, name))
            return found;
    }
    return nullptr;
}

void setTagline(const HomeParts& parts, const HomeLayout& layout, const QString& text)
{
    if (!text.isNull())
        parts.tagline->setText(text);
    parts.tagline->setPos((layout.area.width() - parts.tagline->width()) / 2, layout.taglineY);
}

HomeParts buildHomeScreen(stage::Node& home)
{
    HomeParts parts {};
    parts.background = home.make<stage::Node>();
    parts.background->setObjectName(QStringLiteral("background"));
    parts.background->setMouseChildren(false);
    addName(*parts.background);
    // Its text comes with the chosen language's category list.
    parts.tagline = parts.background->addChild(stage::theme::makeLabel(QString(), 34, INK));
    parts.tagline->setObjectName(QStringLiteral("tagline_txt"));

    parts.carousel = home.make<stage::Node>();
    parts.carousel->setObjectName(QStringLiteral("carousel"));

    // The first-run list is seen through the lower part of the screen; the bottom menu is
    // hidden while it is there.
    parts.listWindow = home.make<stage::Node>();
    parts.listWindow->setObjectName(QStringLiteral("listWindow"));
    parts.firstRunList = parts.listWindow->make<stage::Node>();
    parts.firstRunList->setObjectName(QStringLiteral("listTest"));
    parts.firstRunList->setX(LIST_X);
    parts.firstRunList->addChild(makeListBackground());

    auto settings = std::make_unique<stage::LookButton>();
    settings->setObjectName(QStringLiteral("settings"));
    settings->addLook(makeLook(globeIcon(), GRAPE));
    settings->addLook(makeLook(closeIcon(), BERRY));
    parts.settings = home.addChild(std::move(settings));

    parts.bottomMenu = home.make<stage::Node>();
    parts.bottomMenu->setObjectName(QStringLiteral("bottomMenu"));
    stage::Node* holder = parts.bottomMenu->make<stage::Node>();
    holder->setObjectName(QStringLiteral("btnHolderMC"));
    const struct {
        const char* button;
        const char* label;
        stage::Argb colour;
    } buttons[] = {{"tos_BTN", "tosF", 0x3FA9F5}, {"about_BTN", "aboutF", LEAF},
        {"rate_BTN", "rateF", GRAPE}, {"rateApp_BTN", "rateAppF", BERRY}};
    for (int i = 0; i < 4; ++i) {
        auto button = std::make_unique<stage::PushButton>(QString(), MENU_BUTTON);
        button->setObjectName(QString::fromLatin1(buttons[i].button));
        button->face().setColor(buttons[i].colour);
        parts.menuLabels[i]
            = addFittedLabel(*button, QString::fromLatin1(buttons[i].label), MENU_BUTTON);
        parts.menuButtons[i] = holder->addChild(std::move(button));
    }

    parts.loading = home.addChild(stage::theme::makeLabel(QStringLiteral("Loading..."), 40, INK));
    parts.loading->setObjectName(QStringLiteral("loadingMenu"));
    layOutHome(
        parts, homeLayout(home.stage() ? home.stage()->designSize() : stage::PORTRAIT_DESIGN_SIZE));
    return parts;
}

void layOutHome(const HomeParts& parts, const HomeLayout& layout)
{
    HomeLayout placed = layout;
    if (stage::isLandscape(layout.area))
        placed.name.setX((layout.area.width() - nameWidth(*parts.background)) / 2);
    drawBackground(*parts.background, placed);
    stage::Stage::setBackdrop(*parts.background->parentNode(),
        {{0, SKY}, {placed.groundTop, CREAM}, {placed.crayonBoxTop, SUN}});
    setTagline(parts, placed, QString());
    parts.carousel->setPos(placed.carouselPos.x(), placed.carouselPos.y());
    parts.carousel->setScale(placed.carouselScale);
    parts.listWindow->setPos(placed.listWindowPos.x(), placed.listWindowPos.y());
    parts.listWindow->setClipRect(QRectF(0, LIST_WINDOW_TOP, DESIGN_WIDTH, placed.listHeight));
    parts.settings->setPos(placed.settings.x(), placed.settings.y());
    for (int i = 0; i < 4; ++i)
        parts.menuButtons[i]->setPos(placed.menuButtons[i].x(), placed.menuButtons[i].y());
    parts.loading->setPos((placed.area.width() - parts.loading->width()) / 2, placed.loadingY);
}

std::unique_ptr<stage::Node> makeHeading()
{
    auto holder = std::make_unique<stage::Node>();
    holder->setObjectName(QStringLiteral("catHolder"));
    holder->setMouseEnabled(false);
    holder->setMouseChildren(false);
    stage::TextBox* field = holder->addChild(stage::theme::makeLabel({}, 46, INK));
    field->setObjectName(QStringLiteral("catF"));
    return holder;
}

stage::TextBox* headingField(const stage::Node& heading)
{
    return find<stage::TextBox>(heading, QStringLiteral("catF"));
}

std::unique_ptr<stage::Node> makeLanguageButton(const QString& name)
{
    auto button = std::make_unique<stage::Node>();
    button->setObjectName(QStringLiteral("langHolder"));
    button->setMouseChildren(false);
    button->setButtonMode(true);
    stage::Graphics& g = button->graphics();
    g.beginFill(0x1F78C8);
    // The darker shape ends at y = 120 and the lighter face drawn over it at 108, which leaves a
    // 12 high rim showing at the bottom.
    g.drawRoundRect(0, 6, LANG_BUTTON_WIDTH, LANG_BUTTON_HEIGHT - 6, 40);
    g.endFill();
    g.beginFill(0x3FA9F5);
    g.drawRoundRect(0, 0, LANG_BUTTON_WIDTH, LANG_BUTTON_HEIGHT - 12, 40);
    g.endFill();
    stage::TextBox* field = button->addChild(stage::theme::makeLabel(name, 44, 0xFFFFFF));
    field->setObjectName(QStringLiteral("langField"));
    // The stored height leaves out the 12 of the rim, as the position below does, so the text is
    // centred on the light face and not on the whole button.
    field->setProperty("faceWidth", LANG_BUTTON_WIDTH);
    field->setProperty("faceHeight", LANG_BUTTON_HEIGHT - 12);
    field->setPos(
        (LANG_BUTTON_WIDTH - field->width()) / 2, (LANG_BUTTON_HEIGHT - 12 - field->height()) / 2);
    return button;
}

std::unique_ptr<stage::Node> makeSettingsList()
{
    auto list = std::make_unique<stage::Node>();
    list->setObjectName(QStringLiteral("LangBtns"));
    stage::Node* inner = list->make<stage::Node>();
    inner->setObjectName(QStringLiteral("listingLF"));
    // The list's backing starts just under the heading, inside the top of the window.
    inner->setPos(LIST_X, SETTINGS_BACKING_TOP - BG_TOP - SETTINGS_LIST_POS.y());
    inner->addChild(makeListBackground());
    return list;
}

QPointF languageButtonPos(int i)
{
    return {LIST_BUTTON_X, LIST_BUTTON_Y0 + LIST_BUTTON_STEP * i};
}

// Grows by 200 for each step of `i` from a base of 150: 0 gives 150 and 7 gives 1550.
qreal firstRunBackgroundHeight(int i)
{
    return 200.0 * i + 150;
}

qreal settingsBackgroundHeight(int i)
{
    // Down past the last button, as far below it as the first stands below the backing's top.
    return LIST_BUTTON_STEP * i + LANG_BUTTON_HEIGHT + 2 * (LIST_BUTTON_Y0 - BG_TOP);
}

void setBackgroundHeight(stage::Node& background, qreal height)
{
    stage::Graphics& g = background.graphics();
    // Without the clear, each new height would paint another translucent plate over the old one,
    // and a shorter plate would leave the taller one showing.
    g.clear();
    g.beginFill(0xFFFFFF, 0.6);
    g.drawRoundRect(0, 0, LANG_BUTTON_WIDTH + 60, height, 48);
    g.endFill();
    // Keeps the height as a property on the node, so it can be read back without measuring the
    // drawing.
    background.setProperty("height", height);
}

constexpr QSizeF CATEGORY_TITLE_ROOM(260, 90);

std::unique_ptr<stage::Node> makeCategoryItem(const QString& title)
{
    auto item = std::make_unique<stage::Node>();
    item->setMouseChildren(false);
    item->setButtonMode(true);
    stage::Node* holder = item->make<stage::Node>();
    holder->setObjectName(QStringLiteral("picture"));
    holder->setPos(CATEGORY_PICTURE_POS.x(), CATEGORY_PICTURE_POS.y());
    stage::Node* titleMC = item->make<stage::Node>();
    titleMC->setObjectName(QStringLiteral("titleMC"));
    titleMC->setPos(CATEGORY_TITLE_POS.x(), CATEGORY_TITLE_POS.y());
    stage::TextBox* field = titleMC->addChild(stage::theme::makeLabel({}, 30, INK));
    field->setObjectName(QStringLiteral("titleField"));
    // A long name gets smaller or takes two lines, so that the items beside the ring's front
    // stay inside a tall area.
    stage::fitLabel(*field, title, CATEGORY_TITLE_ROOM, 30);
    // Centred under the picture, on a soft plate so it reads over the hills.
    const qreal pictureWidth = 400 * CATEGORY_PICTURE_SCALE;
    const qreal centre = CATEGORY_PICTURE_POS.x() - CATEGORY_TITLE_POS.x() + pictureWidth / 2;
    field->setPos(centre - field->width() / 2, 0);
    stage::Graphics& g = titleMC->graphics();
    g.beginFill(0xFFFFFF, 0.9);
    g.drawRoundRect(field->x() - 14, -4, field->width() + 28, field->height() + 8, 20);
    g.endFill();
    return item;
}

stage::Node* categoryPictureHolder(const stage::Node& item)
{
    return findNamed(item, QStringLiteral("picture"));
}

} // namespace shell::layout
