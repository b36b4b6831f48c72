// The looks of the page picker and of the colouring module's holder: the category's title and
// blurb over a row of thumbnail tiles, the buttons that the shell shows over the colouring
// screen, the information box and the text panel of the terms and privacy texts.
#include "shell/LayoutParts.h"
#include "shell/ShellLayout.h"
#include "stage/controls/Theme.h"
#include "stage/controls/TouchScrollArea.h"
#include "stage/display/Stage.h"

#include <cmath>

namespace shell::layout {

namespace {

// With tiles 220 apart, a window 696 wide takes three whole ones and the first 36 units of a
// fourth, which begins at 660.
constexpr QRectF TILE_WINDOW {24, 250, 696, 620};
constexpr QSizeF TILE_CARD {206, 244};
constexpr qreal TILE_STEP = 220;
constexpr QSizeF INFO_BOX {600, 620};
constexpr QPointF INFO_BOX_POS {60, 360};
constexpr QSizeF TEXT_PANEL {652, 960};
constexpr QPointF TEXT_PANEL_POS {34, 312};
// Room above and below the text in a panel: its title bar and the margin under the text.
constexpr qreal PANEL_CHROME = 160;
constexpr qreal PANEL_MARGIN = 40;
constexpr qreal TITLE_HEIGHT = 90;
constexpr qreal BLURB_HEIGHT = 70;

// The shadow goes down first, 6 to the right and 10 lower, and the card then covers all but its
// edge. The drawing so reaches past r on those two sides, and whoever places a card has to leave
// that room. Nothing is cleared here: a caller that redraws must clear the graphics first.
void drawCard(stage::Graphics& g, const QRectF& r, stage::Argb colour, qreal radius)
{
    g.beginFill(0x000000, 0.12);
    g.drawRoundRect(r.x() + 6, r.y() + 10, r.width(), r.height(), radius);
    g.endFill();
    g.beginFill(colour);
    g.drawRoundRect(r.x(), r.y(), r.width(), r.height(), radius);
    g.endFill();
}

stage::Node* addHolder(stage::Node& parent, const QString& name, QPointF pos)
{
    stage::Node* holder = parent.make<stage::Node>();
    holder->setObjectName(name);
    holder->setPos(pos.x(), pos.y());
    return holder;
}

// Stores the new face on the label as properties, then sets the label's present text again through
// setFittedLabel, so that text already showing is fitted anew. The properties have to be in place
// before that call.
void setFace(stage::TextBox& label, QSizeF face)
{
    label.setProperty("faceWidth", face.width());
    label.setProperty("faceHeight", face.height() - stage::theme::RIM);
    setFittedLabel(label, label.text());
}

// Runs again at each new layout, so the old drawing is cleared first. The sky is a rectangle down
// to 290 and an ellipse centred on that line, which bulges to 360 in the middle. Being 80 wider
// than the area on either side, the ellipse still hangs to about 330 at the edges of a 720 wide
// area.
void drawPickerBackground(stage::Node& background, const PagesLayout& layout)
{
    const qreal width = layout.area.width();
    stage::Graphics& g = background.graphics();
    g.clear();
    g.beginFill(CREAM);
    g.drawRect(0, 0, width, layout.area.height());
    g.endFill();
    g.beginFill(SKY);
    g.drawRect(0, 0, width, 290);
    g.drawEllipse(-80, 220, width + 160, 140);
    g.endFill();
    g.beginFill(SUN, 0.35);
    // A radius of 0 marks a circle the layout does not use, like the third one in portrait.
    for (int i = 0; i < 3; ++i)
        if (layout.sunRadii[i] > 0)
            g.drawCircle(layout.sunCircles[i].x(), layout.sunCircles[i].y(), layout.sunRadii[i]);
    g.endFill();
}

PagesLayout portraitPages()
{
    PagesLayout l;
    l.area = stage::PORTRAIT_DESIGN_SIZE;
    l.title = {0, 110};
    l.blurb = {0, 200};
    l.back = {24, 24};
    l.tileWindow = TILE_WINDOW;
    l.tileTop = 250;
    l.tileStep = TILE_STEP;
    // Beyond the window's width of 696, so the tiles start out of sight before PagePicker's tweens
    // bring them in.
    l.tileStartX = 800;
    l.loadingY = 640;
    l.sunCircles = {QPointF(130, 1180), QPointF(620, 1120), QPointF()};
    l.sunRadii = {170, 120, 0};
    return l;
}

// The title and blurb across the top and one row of as many whole tiles as the width takes,
// in the middle of the paper below the sky.
PagesLayout landscapePages(QSizeF area)
{
    PagesLayout l;
    l.area = area;
    l.title = {0, 60};
    l.blurb = {0, 150};
    l.back = {24, 24};
    // A row of n tiles needs n * 220 - 14, as no gap follows the last one. Adding one gap to the
    // width less its margins therefore lets a plain division count them: 1280 wide gives 1246 /
    // 220, so 5 tiles. A very narrow area still gets one.
    const int tiles = std::max(
        1, static_cast<int>((area.width() - 48 + (TILE_STEP - TILE_CARD.width())) / TILE_STEP));
    // The 6 leaves room for the last card's shadow. Five tiles make 1092, and in a 1280 wide area
    // the window then starts at 94.
    const qreal rowWidth = tiles * TILE_STEP - (TILE_STEP - TILE_CARD.width()) + 6;
    const qreal top = 340;
    l.tileWindow = QRectF((area.width() - rowWidth) / 2, top, rowWidth, area.height() - top - 20);
    // The 10 is the drop of the card's shadow. An area 720 high gives a window of 360 and a tile
    // top of 53; in a window too low for the card the tile stays at the top edge instead of rising
    // above it.
    l.tileTop = std::max(0.0, (l.tileWindow.height() - TILE_CARD.height() - 10) / 2);
    l.tileStep = TILE_STEP;
    l.tileStartX = rowWidth + 80;
    l.loadingY = area.height() / 2;
    l.sunCircles = {QPointF(130, area.height() - 80), QPointF(area.width() / 2, area.height() + 40),
        QPointF(area.width() - 120, area.height() - 140)};
    l.sunRadii = {170, 140, 120};
    return l;
}

} // namespace

// In portrait the measures are fixed and the size passed in decides nothing but the orientation;
// in landscape they are worked out from it.
PagesLayout pagesLayout(QSizeF designSize)
{
    return stage::isLandscape(designSize) ? landscapePages(designSize) : portraitPages();
}

// The background is added first so that it lies under the rest. The closing layOutPicker call
// gives the parts a valid portrait place at once, before a screen's own layOut has run.
PickerParts buildPickerScreen(stage::Node& pages)
{
    PickerParts parts {};
    parts.background = addHolder(pages, QStringLiteral("background"), {0, 0});
    stage::Node* title = addHolder(pages, QStringLiteral("titleHolder"), {0, 0});
    parts.title
        = addFittedLabel(*title, QStringLiteral("titleTF"), {DESIGN_WIDTH, TITLE_HEIGHT}, 60, INK);
    stage::Node* blurb = addHolder(pages, QStringLiteral("blurbHolder"), {0, 0});
    parts.blurb
        = addFittedLabel(*blurb, QStringLiteral("blurbTF"), {DESIGN_WIDTH, BLURB_HEIGHT}, 28, INK);

    auto scrolling = std::make_unique<stage::TouchScrollArea>();
    scrolling->setObjectName(QStringLiteral("scrolling"));
    scrolling->content()->setObjectName(QStringLiteral("menuHolder"));
    parts.scrolling = pages.addChild(std::move(scrolling));

    parts.back = pages.addChild(makeIconButton(QStringLiteral("backBtn"), backIcon(), 0x3FA9F5));

    parts.loading = pages.addChild(stage::theme::makeLabel(QStringLiteral("Loading..."), 40, INK));
    parts.loading->setObjectName(QStringLiteral("loadingMenu"));
    parts.loading->setMouseEnabled(false);
    layOutPicker(parts, pagesLayout(stage::PORTRAIT_DESIGN_SIZE));
    return parts;
}

// Makes no nodes, so it can run again whenever the design size changes. The title and blurb are
// moved by their holders, while the face is set on the labels themselves. PagePicker::layOut reads
// the scroll offset before this call and puts it back after, because the window is set anew here.
void layOutPicker(const PickerParts& parts, const PagesLayout& layout)
{
    drawPickerBackground(*parts.background, layout);
    // The sky's curved edge meets the screen's sides at about 330.
    stage::Stage::setBackdrop(*parts.background->parentNode(), {{0, SKY}, {330, CREAM}});
    parts.title->parentNode()->setPos(layout.title.x(), layout.title.y());
    setFace(*parts.title, {layout.area.width(), TITLE_HEIGHT});
    parts.blurb->parentNode()->setPos(layout.blurb.x(), layout.blurb.y());
    setFace(*parts.blurb, {layout.area.width(), BLURB_HEIGHT});
    parts.scrolling->setWindow(layout.tileWindow);
    parts.back->setPos(layout.back.x(), layout.back.y());
    parts.loading->setPos((layout.area.width() - parts.loading->width()) / 2, layout.loadingY);
}

std::unique_ptr<stage::Node> makeTile()
{
    auto tile = std::make_unique<stage::Node>();
    tile->setObjectName(QStringLiteral("ExTile"));
    // A press on the thumbnail has to arrive as a press on the tile, since that is the node
    // PagePicker listens to.
    tile->setMouseChildren(false);
    tile->setButtonMode(true);
    drawCard(tile->graphics(), QRectF(QPointF(), TILE_CARD), 0xFFFFFF, 26);
    addHolder(*tile, QStringLiteral("thumb"), {6, 8});
    return tile;
}

// Looks the holder up by the name makeTile gave it, so the two strings must stay the same.
stage::Node* tileThumbHolder(const stage::Node& tile)
{
    return findNamed(tile, QStringLiteral("thumb"));
}

HolderParts buildHolderScreen(stage::Node& holder)
{
    HolderParts parts {};
    parts.white = addHolder(holder, QStringLiteral("whiteBG"), {0, 0});
    parts.white->setMouseEnabled(false);
    parts.moduleHolder = addHolder(holder, QStringLiteral("moduleHolder"), {0, 0});

    // Over the colouring screen the shell's own buttons keep to the top-left corner, within
    // (0, 0, 276, 100) in either layout.
    const struct {
        const char* name;
        QByteArray icon;
        stage::Argb colour;
        // Names the field of HolderParts that receives the button, so one loop can fill three
        // different handles.
        stage::PushButton* HolderParts::*handle;
    } over[] = {{"backSubBtn", backIcon(), 0x3FA9F5, &HolderParts::backSub},
        {"infoBtn", infoIcon(), GRAPE, &HolderParts::info},
        {"share_mc", shareIcon(), LEAF, &HolderParts::share}};
    // The count has to follow the number of rows in the table.
    for (int i = 0; i < 3; ++i) {
        stage::PushButton* button = holder.addChild(
            makeIconButton(QString::fromLatin1(over[i].name), over[i].icon, over[i].colour, 76));
        // The buttons start at 12, 100 and 188; at 76 wide the last ends at 264, which keeps a
        // margin of 12 inside the 276 wide corner.
        button->setPos(12 + i * 88, 12);
        parts.*over[i].handle = button;
    }

    parts.loading = holder.addChild(stage::theme::makeLabel(QStringLiteral("Loading..."), 40, INK));
    parts.loading->setObjectName(QStringLiteral("loadingMenu"));
    parts.loading->setMouseEnabled(false);
    layOutHolder(parts, stage::PORTRAIT_DESIGN_SIZE);
    return parts;
}

void layOutHolder(const HolderParts& parts, QSizeF area)
{
    stage::Graphics& g = parts.white->graphics();
    g.clear();
    g.beginFill(0xFFFFFF);
    g.drawRect(0, 0, area.width(), area.height());
    g.endFill();
    parts.loading->setPos((area.width() - parts.loading->width()) / 2,
        stage::isLandscape(area) ? area.height() / 2 : 640);
}

// Puts both screens under one node, the holder over the picker. The holder's background, buttons
// and loading label are hidden so that the picker shows through; its module holder stays visible
// but is empty.
void buildPagesScreen(stage::Node& pages)
{
    buildPickerScreen(pages);
    HolderParts holder = buildHolderScreen(*pages.make<stage::Node>());
    holder.white->setVisible(false);
    for (stage::PushButton* button : {holder.backSub, holder.info, holder.share})
        button->setVisible(false);
    holder.loading->setVisible(false);
}

// Without the clear, a second call would lay one translucent sheet over another and darken the
// shade.
void drawShade(stage::Node& shade, QSizeF area, qreal alpha)
{
    stage::Graphics& g = shade.graphics();
    g.clear();
    g.beginFill(INK, alpha);
    g.drawRect(0, 0, area.width(), area.height());
    g.endFill();
}

// Neither the card nor the clip of the text window is made here: layOutTextPanel draws the one and
// sets the other, so it has to run before the panel is shown.
PanelParts buildTextPanel(stage::Node& shade)
{
    PanelParts parts {};
    parts.panel = addHolder(shade, QStringLiteral("TermsMC"), TEXT_PANEL_POS);

    stage::Node* title = addHolder(*parts.panel, QStringLiteral("tosTitleHolder"), {20, 20});
    parts.title = addFittedLabel(
        *title, QStringLiteral("tosTitle"), {TEXT_PANEL.width() - 140, 90}, 38, INK);

    parts.close = parts.panel->addChild(
        makeIconButton(QStringLiteral("closeInfo"), closeIcon(), BERRY, 80));
    parts.close->setPos(TEXT_PANEL.width() - 100, 20);

    // Starting 36 in leaves 580 of the panel's 652 for the text, the same width as the field and
    // the clip. The field sits in a holder of its own, which can move inside the clipped window.
    parts.window = addHolder(*parts.panel, QStringLiteral("tosWindow"), {36, 130});
    parts.holder = addHolder(*parts.window, QStringLiteral("tosHolder"), {0, 0});
    parts.field = parts.holder->addChild(stage::theme::makeLabel({}, 26, INK, false));
    parts.field->setObjectName(QStringLiteral("tosField"));
    parts.field->setMultiline(true);
    parts.field->setWordWrap(true);
    parts.field->setWidth(TEXT_PANEL.width() - 72);
    return parts;
}

// Returns the height of the text's visible window, which a caller needs to know how far the text
// may scroll.
qreal layOutTextPanel(const PanelParts& parts, QSizeF area)
{
    // A wide area is not as tall as the portrait panel: the panel keeps its width and takes
    // the area's height less a margin, and the text's window shrinks with it.
    const bool wide = stage::isLandscape(area);
    // An area 720 high gives a panel of 640 and a text window of 480; in portrait they are 960 and
    // 800.
    const qreal height = wide ? std::min(TEXT_PANEL.height(), area.height() - 2 * PANEL_MARGIN)
                              : TEXT_PANEL.height();
    const QPointF pos = wide
        ? QPointF((area.width() - TEXT_PANEL.width()) / 2, (area.height() - height) / 2)
        : TEXT_PANEL_POS;
    parts.panel->setPos(pos.x(), pos.y());
    parts.panel->graphics().clear();
    drawCard(parts.panel->graphics(), QRectF(0, 0, TEXT_PANEL.width(), height), CREAM, 40);
    const qreal viewport = height - PANEL_CHROME;
    parts.window->setClipRect(QRectF(0, 0, TEXT_PANEL.width() - 72, viewport));
    return viewport;
}

// The box has one size in both orientations, so its card is drawn once here and layOutInfoBox has
// nothing to do but move it.
InfoParts buildInfoBox(stage::Node& shade)
{
    InfoParts parts {};
    parts.box = addHolder(shade, QStringLiteral("infoBox"), INFO_BOX_POS);
    drawCard(parts.box->graphics(), QRectF(QPointF(), INFO_BOX), CREAM, 36);
    parts.field = parts.box->addChild(stage::theme::makeLabel({}, 32, INK, false));
    parts.field->setObjectName(QStringLiteral("infoField"));
    parts.field->setWordWrap(true);
    parts.field->setWidth(INFO_BOX.width() - 80);
    parts.field->setPos(40, 120);

    parts.close
        = parts.box->addChild(makeIconButton(QStringLiteral("closeInfo"), closeIcon(), BERRY, 80));
    parts.close->setPos(INFO_BOX.width() - 100, 20);
    parts.back = parts.box->addChild(
        makeIconButton(QStringLiteral("backParentsBTN"), backIcon(), 0x3FA9F5, 80));
    parts.back->setPos(20, 20);

    const QSizeF more(240, 90);
    auto parents = std::make_unique<stage::PushButton>(QString(), more);
    parents->setObjectName(QStringLiteral("parentsMoreBTN"));
    parents->face().setColor(GRAPE);
    // The label must be added while `parents` still owns the button; the move into the box below
    // leaves that pointer null.
    parts.moreLabel = addFittedLabel(*parents, QStringLiteral("parentsMoreTXT"), more, 30);
    parents->setPos((INFO_BOX.width() - more.width()) / 2, INFO_BOX.height() - more.height() - 30);
    parts.more = parts.box->addChild(std::move(parents));
    return parts;
}

void layOutInfoBox(const InfoParts& parts, QSizeF area)
{
    const QPointF pos = stage::isLandscape(area)
        ? QPointF((area.width() - INFO_BOX.width()) / 2, (area.height() - INFO_BOX.height()) / 2)
        : INFO_BOX_POS;
    parts.box->setPos(pos.x(), pos.y());
}

} // namespace shell::layout
