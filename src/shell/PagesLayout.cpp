// The pages screen's looks: the category's title and blurb over a row of thumbnail tiles, the
// buttons that the shell shows over the colouring screen, the information box and the text
// panel of the terms and privacy texts.
#include "shell/LayoutParts.h"
#include "shell/ShellLayout.h"
#include "stage/controls/Theme.h"
#include "stage/controls/TouchScrollArea.h"
#include "stage/display/Stage.h"

namespace shell::layout {

namespace {

// Starts at TILE_Y and runs to the right edge of the design area, since 24 + 696 = 720.
constexpr QRectF TILE_WINDOW {24, 250, 696, 620};
// At a TILE_STEP of 220, cards 206 wide stand 14 apart.
constexpr QSizeF TILE_CARD {206, 244};
constexpr QRectF INFO_BOX {60, 360, 600, 620};
// Gives the size only; TEXT_PANEL_POS places the panel. Its x of 34 centres it, as 34 + 652 + 34 =
// 720, so a change of width needs a change there too.
constexpr QRectF TEXT_PANEL {0, 0, 652, 960};

// The shadow is drawn first, 6 to the right and 10 down, so that the card covers all but its lower
// and right rim. It therefore reaches beyond r on those two sides.
void drawCard(stage::Graphics& g, const QRectF& r, stage::Argb colour, qreal radius)
{
    g.beginFill(0x000000, 0.12);
    g.drawRoundRect(r.x() + 6, r.y() + 10, r.width(), r.height(), radius);
    g.endFill();
    g.beginFill(colour);
    g.drawRoundRect(r.x(), r.y(), r.width(), r.height(), radius);
    g.endFill();
}

// The name matters as much as the place: the shell looks its elements up by object name, so a
// changed name makes find() return null at the caller.
stage::Node* addHolder(stage::Node& parent, const QString& name, QPointF pos)
{
    stage::Node* holder = parent.make<stage::Node>();
    holder->setObjectName(name);
    holder->setPos(pos.x(), pos.y());
    return holder;
}

// Positions in here are relative to the box. The text field and the label of the parents' button
// start empty, and Main::showInfoView() fills them.
void buildInfoBox(stage::Node& pages)
{
    stage::Node* box = addHolder(pages, QStringLiteral("infoBox"), INFO_BOX.topLeft());
    // The node already stands at INFO_BOX's corner, so the card is drawn from the origin. Passing
    // INFO_BOX itself would add the offset twice and put the card at 120, 720.
    drawCard(box->graphics(), QRectF(QPointF(), INFO_BOX.size()), CREAM, 36);
    stage::TextBox* field = box->addChild(stage::theme::makeLabel({}, 32, INK, false));
    field->setObjectName(QStringLiteral("infoField"));
    field->setWordWrap(true);
    // Leaves a margin of 40 on both sides, matching the x of 40 below.
    field->setWidth(INFO_BOX.width() - 80);
    field->setPos(40, 120);

    auto close = makeIconButton(QStringLiteral("closeInfo"), closeIcon(), BERRY, 80);
    close->setPos(INFO_BOX.width() - 100, 20);
    box->addChild(std::move(close));
    auto back = makeIconButton(QStringLiteral("backParentsBTN"), backIcon(), 0x3FA9F5, 80);
    back->setPos(20, 20);
    box->addChild(std::move(back));

    const QSizeF more(240, 90);
    auto parents = std::make_unique<stage::PushButton>(QString(), more);
    parents->setObjectName(QStringLiteral("parentsMoreBTN"));
    parents->face().setColor(GRAPE);
    addFittedLabel(*parents, QStringLiteral("parentsMoreTXT"), more, 30);
    // Centred near the lower edge: x is (600 - 240) / 2 = 180 and y is 620 - 90 - 30 = 500.
    parents->setPos((INFO_BOX.width() - more.width()) / 2, INFO_BOX.height() - more.height() - 30);
    box->addChild(std::move(parents));
    box->setVisible(false);
}

} // namespace

// The order of the children is the drawing order, from the background at the back to the loading
// label in front. Moving a block therefore changes what covers what, for example the white sheet,
// which has to stay below moduleHolder and above the tiles.
void buildPagesScreen(stage::Node& pages)
{
    stage::Node* background = pages.make<stage::Node>();
    background->setObjectName(QStringLiteral("background"));
    stage::Graphics& g = background->graphics();
    g.beginFill(CREAM);
    g.drawRect(0, 0, DESIGN_WIDTH, DESIGN_HEIGHT);
    g.endFill();
    g.beginFill(SKY);
    g.drawRect(0, 0, DESIGN_WIDTH, 290);
    // The ellipse is centred on the rectangle's lower edge at y 290 and overhangs each side by 80.
    // Its curve reaches y 360 in the middle and about 330 at the sides, so the backdrop's colour
    // change depends on these numbers.
    g.drawEllipse(-80, 220, DESIGN_WIDTH + 160, 140);
    g.endFill();
    g.beginFill(SUN, 0.35);
    g.drawCircle(130, 1180, 170);
    g.drawCircle(620, 1120, 120);
    g.endFill();
    // The sky's curved edge meets the screen's sides at about 330.
    stage::Stage::setBackdrop(pages, {{0, SKY}, {330, CREAM}});

    stage::Node* title = addHolder(pages, QStringLiteral("titleHolder"), {0, 110});
    addFittedLabel(*title, QStringLiteral("titleTF"), {DESIGN_WIDTH, 90}, 60, INK);
    stage::Node* blurb = addHolder(pages, QStringLiteral("blurbHolder"), {0, 200});
    addFittedLabel(*blurb, QStringLiteral("blurbTF"), {DESIGN_WIDTH, 70}, 28, INK);

    auto scrolling = std::make_unique<stage::TouchScrollArea>();
    scrolling->setObjectName(QStringLiteral("scrolling"));
    scrolling->content()->setObjectName(QStringLiteral("menuHolder"));
    pages.addChild(std::move(scrolling));

    auto back = makeIconButton(QStringLiteral("backBtn"), backIcon(), 0x3FA9F5);
    back->setPos(24, 24);
    pages.addChild(std::move(back));

    stage::Node* white = addHolder(pages, QStringLiteral("whiteBG"), {0, 0});
    white->graphics().beginFill(0xFFFFFF);
    white->graphics().drawRect(0, 0, DESIGN_WIDTH, DESIGN_HEIGHT);
    white->graphics().endFill();
    // A sheet over the whole design area must not catch the taps itself.
    white->setMouseEnabled(false);
    white->setVisible(false);

    addHolder(pages, QStringLiteral("moduleHolder"), {0, 0});

    // Over the colouring screen the shell's own buttons keep to the top-left corner.
    const struct {
        const char* name;
        QByteArray icon;
        stage::Argb colour;
    } over[] = {{"backSubBtn", backIcon(), 0x3FA9F5}, {"infoBtn", infoIcon(), GRAPE},
        {"share_mc", shareIcon(), LEAF}};
    for (int i = 0; i < 3; ++i) {
        auto button
            = makeIconButton(QString::fromLatin1(over[i].name), over[i].icon, over[i].colour, 76);
        // With 76 wide buttons a step of 88 leaves gaps of 12: they stand at x 12, 100 and 188.
        button->setPos(12 + i * 88, 12);
        button->setVisible(false);
        pages.addChild(std::move(button));
    }
    buildInfoBox(pages);

    stage::TextBox* loading
        = pages.addChild(stage::theme::makeLabel(QStringLiteral("Loading..."), 40, INK));
    loading->setObjectName(QStringLiteral("loadingMenu"));
    loading->setMouseEnabled(false);
    // Centring uses the label's measured width, so the text has to be set first.
    loading->setPos((DESIGN_WIDTH - loading->width()) / 2, 640);
}

// Needs the tree that buildPagesScreen() makes, as the scroll area is found by name and used
// without a null check.
void setUpScrolling(stage::Node& pages)
{
    auto* scrolling = find<stage::TouchScrollArea>(pages, QStringLiteral("scrolling"));
    scrolling->setWindow(TILE_WINDOW);
    scrolling->setDirection(stage::ScrollDirection::Horizontal);
}

std::unique_ptr<stage::Node> makeTile()
{
    auto tile = std::make_unique<stage::Node>();
    tile->setObjectName(QStringLiteral("ExTile"));
    // A tap on the thumbnail counts as a tap on the tile, so the whole card acts as one button.
    tile->setMouseChildren(false);
    tile->setButtonMode(true);
    drawCard(tile->graphics(), QRectF(QPointF(), TILE_CARD), 0xFFFFFF, 26);
    addHolder(*tile, QStringLiteral("thumb"), {6, 8});
    return tile;
}

// Returned detached and without texts; the caller adds it to the tree and fills tosTitle and
// tosField.
std::unique_ptr<stage::Node> makeTextPanel()
{
    auto panel = std::make_unique<stage::Node>();
    panel->setObjectName(QStringLiteral("TermsMC"));
    panel->setPos(TEXT_PANEL_POS.x(), TEXT_PANEL_POS.y());
    drawCard(panel->graphics(), TEXT_PANEL, CREAM, 40);

    stage::Node* title = addHolder(*panel, QStringLiteral("tosTitleHolder"), {20, 20});
    // The title is 652 - 140 = 512 wide and ends at x 532, 20 short of the close button at 552.
    addFittedLabel(*title, QStringLiteral("tosTitle"), {TEXT_PANEL.width() - 140, 90}, 38, INK);

    auto close = makeIconButton(QStringLiteral("closeInfo"), closeIcon(), BERRY, 80);
    close->setPos(TEXT_PANEL.width() - 100, 20);
    panel->addChild(std::move(close));

    stage::Node* window = addHolder(*panel, QStringLiteral("tosWindow"), {36, 130});
    // The clip sits on the fixed window and the text on the holder inside it, so the holder can
    // move while the visible part stays put. The height is the PANEL_VIEWPORT that
    // Main::openPanel() also gives the scroll container; the two must agree for the last lines to
    // be reachable.
    window->setClipRect(QRectF(0, 0, TEXT_PANEL.width() - 72, PANEL_VIEWPORT));
    stage::Node* holder = addHolder(*window, QStringLiteral("tosHolder"), {0, 0});
    stage::TextBox* field = holder->addChild(stage::theme::makeLabel({}, 26, INK, false));
    field->setObjectName(QStringLiteral("tosField"));
    field->setMultiline(true);
    field->setWordWrap(true);
    field->setWidth(TEXT_PANEL.width() - 72);
    return panel;
}

// Views are numbered from 1, and any number other than 1 or 2 hides both buttons.
void showInfoView(stage::Node& infoBox, int view)
{
    findNamed(infoBox, QStringLiteral("parentsMoreBTN"))->setVisible(view == 1);
    findNamed(infoBox, QStringLiteral("backParentsBTN"))->setVisible(view == 2);
}

} // namespace shell::layout
