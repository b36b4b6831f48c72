// The home screen's looks: sky background with the app's name, the language lists, the
// settings button, the bottom menu and the carousel items.
#include "shell/LayoutParts.h"
#include "shell/ShellLayout.h"
#include "stage/controls/ButtonFace.h"
#include "stage/controls/LookButton.h"
#include "stage/controls/SvgIcon.h"
#include "stage/controls/Theme.h"
#include "stage/display/Bitmap.h"
#include "stage/display/Stage.h"

namespace shell::layout {

namespace {

constexpr qreal LANG_BUTTON_WIDTH = 500;
constexpr qreal LANG_BUTTON_HEIGHT = 120;
// Centres the language buttons across the design width; the list's background reaches 30 further
// out on both sides.
constexpr qreal LIST_X = (DESIGN_WIDTH - LANG_BUTTON_WIDTH) / 2;
constexpr qreal BG_TOP = LIST_BUTTON_Y0 - 20;
constexpr qreal GROUND_TOP = 1262;
constexpr qreal CRAYON_BOX_TOP = 1570;
// The bottom menu: two rows of two buttons, wide enough for a long label on two lines.
constexpr qreal MENU_GAP = 16;
// Three gaps are taken off the width: one at the left edge, one between the two columns and one at
// the right edge.
constexpr QSizeF MENU_BUTTON {(DESIGN_WIDTH - 3 * MENU_GAP) / 2, 76};
constexpr qreal MENU_Y = 1274;

// A crayon standing on the bottom edge, tip up: the strip under the menu is a crayon box.
void drawCrayon(stage::Graphics& g, qreal x, qreal top, stage::Argb colour)
{
    constexpr qreal WIDTH = 56;
    constexpr qreal TIP = 50;
    g.beginFill(colour);
    // The outline starts at the left shoulder, climbs to the blunt tip and runs down to the bottom
    // of the screen. The curve's control point lies 4 above `top`, which rounds the tip between
    // 0.3 and 0.7 of the width.
    g.moveTo(x, top + TIP);
    g.lineTo(x + WIDTH * 0.3, top + 8);
    g.curveTo(x + WIDTH / 2, top - 4, x + WIDTH * 0.7, top + 8);
    g.lineTo(x + WIDTH, top + TIP);
    g.lineTo(x + WIDTH, DESIGN_HEIGHT);
    g.lineTo(x, DESIGN_HEIGHT);
    g.lineTo(x, top + TIP);
    g.endFill();
    g.beginFill(0xFFFFFF, 0.35); // the paper wrapper's bands
    g.drawRect(x, top + TIP + 30, WIDTH, 14);
    g.drawRect(x, top + TIP + 56, WIDTH, 6);
    g.endFill();
    g.beginFill(0x000000, 0.12); // shade down one side
    g.drawRect(x + WIDTH - 12, top + TIP, 12, DESIGN_HEIGHT - top - TIP);
    g.endFill();
}

void drawCrayonBox(stage::Graphics& g)
{
    const stage::Argb colours[] = {BERRY, 0xFF8A3D, SUN, LEAF, 0x2EC4B6, 0x3FA9F5, GRAPE, 0xA0522D};
    constexpr qreal STEP = 80;
    // Steps of 80 with crayons 56 wide leave 24 between neighbours, from x = 44 to the last one's
    // right edge at 660. The tops cycle through 1452, 1470 and 1488. The crayons are drawn before
    // the box, whose front then hides them from 1570 down.
    for (int i = 0; i < 8; ++i)
        drawCrayon(g, 44 + i * STEP, 1452 + (i % 3) * 18, colours[i]);
    g.beginFill(SUN); // the box's front, with a darker rim
    g.drawRect(0, CRAYON_BOX_TOP, DESIGN_WIDTH, DESIGN_HEIGHT - CRAYON_BOX_TOP);
    g.endFill();
    g.beginFill(0xE0A000);
    g.drawRect(0, CRAYON_BOX_TOP, DESIGN_WIDTH, 10);
    g.endFill();
}

void drawBackground(stage::Node& background)
{
    stage::Graphics& g = background.graphics();
    g.beginFill(SKY);
    g.drawRect(0, 0, DESIGN_WIDTH, DESIGN_HEIGHT);
    g.endFill();
    g.beginFill(SKY_DEEP, 0.5);
    g.drawCircle(90, 140, 120);
    g.drawCircle(650, 420, 160);
    g.endFill();
    g.beginFill(0xFFFFFF, 0.85); // soft hills that the ring stands on
    g.drawEllipse(-120, 1000, 560, 260);
    g.drawEllipse(330, 1020, 520, 240);
    g.endFill();
    g.beginFill(CREAM);
    g.drawRect(0, GROUND_TOP, DESIGN_WIDTH, DESIGN_HEIGHT - GROUND_TOP);
    g.endFill();
    drawCrayonBox(g);

    // The app's name in bright letters, one colour each.
    const QString name = QStringLiteral("Hueloo");
    const stage::Argb colours[] = {BERRY, SUN, LEAF, 0x3FA9F5, GRAPE, 0xFF8A3D};
    qreal x = 120;
    // The modulo keeps the colour index in range should the name grow past six letters. Letters at
    // odd positions sit 18 lower, and each letter starts 6 before the end of the previous one's
    // box. The start at x = 120 is fixed, so a name of another length does not centre itself.
    for (int i = 0; i < name.size(); ++i) {
        stage::TextBox* letter
            = background.addChild(stage::theme::makeLabel(name.mid(i, 1), 120, colours[i % 6]));
        letter->setPos(x, 300 + (i % 2 ? 18 : 0));
        x += letter->width() - 6;
    }
    // Its text comes with the chosen language's category list.
    background.addChild(stage::theme::makeLabel(QString(), 34, INK))
        ->setObjectName(QStringLiteral("tagline_txt"));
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

} // namespace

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

// Needs the label that buildHomeScreen() adds, so the home screen has to be built first. The label
// is placed after its text is set because centring uses the new width.
void setTagline(stage::Node& home, const QString& text)
{
    auto* tagline = find<stage::TextBox>(home, QStringLiteral("tagline_txt"));
    tagline->setText(text);
    tagline->setPos((DESIGN_WIDTH - tagline->width()) / 2, 500);
}

void buildHomeScreen(stage::Node& home)
{
    stage::Node* background = home.make<stage::Node>();
    background->setObjectName(QStringLiteral("background"));
    background->setMouseChildren(false);
    drawBackground(*background);
    // The bands repeat the colours and boundaries that drawBackground() paints: sky from 0, cream
    // from GROUND_TOP and yellow from CRAYON_BOX_TOP. A change to one has to be made in the other.
    stage::Stage::setBackdrop(home, {{0, SKY}, {GROUND_TOP, CREAM}, {CRAYON_BOX_TOP, SUN}});

    // The first-run list is seen through the lower part of the screen; the bottom menu is
    // hidden while it is there.
    stage::Node* window = home.make<stage::Node>();
    window->setObjectName(QStringLiteral("listWindow"));
    // The window opens 20 above the list's background, and the same 20 is added to the height so
    // that its lower edge still falls exactly on DESIGN_HEIGHT.
    window->setClipRect(QRectF(0, BG_TOP - 20, DESIGN_WIDTH, DESIGN_HEIGHT - BG_TOP + 20));
    stage::Node* list = window->make<stage::Node>();
    list->setObjectName(QStringLiteral("listTest"));
    list->setX(LIST_X);
    list->addChild(makeListBackground());

    // The globe is added before the cross, and both faces are 96 square, so the two looks cover
    // the same area. The button is a child of `home` and not of the list window, so the window's
    // clip does not cut it.
    auto settings = std::make_unique<stage::LookButton>();
    settings->setObjectName(QStringLiteral("settings"));
    settings->addLook(makeLook(globeIcon(), GRAPE));
    settings->addLook(makeLook(closeIcon(), BERRY));
    settings->setPos(600, 30);
    home.addChild(std::move(settings));

    stage::Node* menu = home.make<stage::Node>();
    menu->setObjectName(QStringLiteral("bottomMenu"));
    stage::Node* holder = menu->make<stage::Node>();
    holder->setObjectName(QStringLiteral("btnHolderMC"));
    const struct {
        const char* button;
        const char* label;
        stage::Argb colour;
    } buttons[] = {{"tos_BTN", "tosF", 0x3FA9F5}, {"about_BTN", "aboutF", LEAF},
        {"rate_BTN", "rateF", GRAPE}, {"rateApp_BTN", "rateAppF", BERRY}};
    // i % 2 gives the column and i / 2 the row, so entry 3 lands in the right column of the second
    // row. Rows are only half a gap apart, which puts the second one at y = 1274 + 76 + 8 = 1358.
    // The labels are created empty here, and later code finds them by the names in the table.
    for (int i = 0; i < 4; ++i) {
        auto button = std::make_unique<stage::PushButton>(QString(), MENU_BUTTON);
        button->setObjectName(QString::fromLatin1(buttons[i].button));
        button->face().setColor(buttons[i].colour);
        addFittedLabel(*button, QString::fromLatin1(buttons[i].label), MENU_BUTTON);
        button->setPos(MENU_GAP + (i % 2) * (MENU_BUTTON.width() + MENU_GAP),
            MENU_Y + (i / 2) * (MENU_BUTTON.height() + MENU_GAP / 2));
        holder->addChild(std::move(button));
    }

    stage::TextBox* loading
        = home.addChild(stage::theme::makeLabel(QStringLiteral("Loading..."), 40, INK));
    loading->setObjectName(QStringLiteral("loadingMenu"));
    loading->setPos((DESIGN_WIDTH - loading->width()) / 2, 960);
}

std::unique_ptr<stage::Node> makeHeading()
{
    auto holder = std::make_unique<stage::Node>();
    holder->setObjectName(QStringLiteral("catHolder"));
    holder->setPos(HEADING_POS.x(), HEADING_POS.y());
    holder->setMouseEnabled(false);
    holder->setMouseChildren(false);
    stage::TextBox* field = holder->addChild(stage::theme::makeLabel({}, 46, INK));
    field->setObjectName(QStringLiteral("catF"));
    return holder;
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
    list->setPos(SETTINGS_LIST_POS.x(), SETTINGS_LIST_POS.y());
    // SETTINGS_WINDOW is given in the coordinates of the list's parent, while a node's clip is in
    // its own; subtracting the list's position converts one to the other.
    list->setClipRect(SETTINGS_WINDOW.translated(-SETTINGS_LIST_POS));
    stage::Node* inner = list->make<stage::Node>();
    inner->setObjectName(QStringLiteral("listingLF"));
    // The list's background starts just under the heading, inside the top of the window.
    inner->setPos(LIST_X, SETTINGS_WINDOW.top() + 65 - LIST_BUTTON_Y0 - SETTINGS_LIST_POS.y());
    // The background sits at LIST_BUTTON_Y0 - 20 inside this node. With the offset set above,
    // LIST_BUTTON_Y0 and the list's own position cancel out, and its top lands 65 - 20 = 45 under
    // the top of the window.
    inner->addChild(makeListBackground());
    return list;
}

// Grows by 200 for each step of `i` from a base of 150: 0 gives 150 and 7 gives 1550.
qreal firstRunBackgroundHeight(int i)
{
    return 200.0 * i + 150;
}

// Same base as the first-run list but half the step, so 7 gives 850.
qreal settingsBackgroundHeight(int i)
{
    return 100.0 * i + 150;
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
    stage::TextBox* field = titleMC->addChild(stage::theme::makeLabel(title, 30, INK));
    field->setObjectName(QStringLiteral("titleField"));
    // Centred under the picture, on a soft plate so it reads over the hills.
    const qreal pictureWidth = 400 * CATEGORY_PICTURE_SCALE;
    // The field lives inside titleMC, so the picture's middle is converted from the item's
    // coordinates by taking off titleMC's x.
    const qreal centre = CATEGORY_PICTURE_POS.x() - CATEGORY_TITLE_POS.x() + pictureWidth / 2;
    field->setPos(centre - field->width() / 2, 0);
    // Drawn on titleMC itself, behind its child field. It uses the field's final position and
    // size, so it has to follow setPos(); it leaves 14 free at the sides and 4 above and below the
    // text.
    stage::Graphics& g = titleMC->graphics();
    g.beginFill(0xFFFFFF, 0.9);
    g.drawRoundRect(field->x() - 14, -4, field->width() + 28, field->height() + 8, 20);
    g.endFill();
    return item;
}

} // namespace shell::layout
