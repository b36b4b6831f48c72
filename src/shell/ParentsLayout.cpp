/*
 * Draws the grown-up button, the panel's card and its three switches, and sets what each switch
 * shows. buildParentsPanel makes the elements once and hands back pointers to them, on which the
 * other panel functions work. A fresh switch has no text and no drawn track, so setSwitchText and
 * showSwitch must follow for each one, and layOutParentsPanel must run for each new area. The
 * card's inside is fixed, so only the shade and the card's place depend on the area.
 */
#include "shell/ParentsLayout.h"

#include "shell/LayoutParts.h"
#include "shell/ShellLayout.h"
#include "stage/controls/SvgIcon.h"
#include "stage/controls/Theme.h"
#include "stage/display/DesignArea.h"
#include "stage/text/LabelFit.h"

namespace shell::layout {

namespace {

constexpr qreal CARD_WIDTH = 640;
constexpr qreal PADDING = 24;
constexpr QSizeF SWITCH {CARD_WIDTH - 2 * PADDING - 16, 132};
constexpr qreal SWITCH_GAP = 24;
constexpr qreal SWITCHES_TOP = PADDING + PARENTS_BUTTON_SIZE + 16;
// Comes to 620: the switches start at 136 and take three times 132 with two gaps of 24, which
// leaves 40 under the last. The 3 must follow the number of switches built below.
constexpr qreal CARD_HEIGHT = SWITCHES_TOP + 3 * SWITCH.height() + 2 * SWITCH_GAP + 40;
constexpr qreal PICTURE = 72;
constexpr QSizeF KNOB {104, 56};
constexpr qreal INSET = 24;
constexpr qreal LABEL_SIZE = 32;
constexpr stage::Argb OFF_GREY = 0x8F8CA8;
// Warm, so the grown-up button stands apart from the purple settings button across the top.
constexpr stage::Argb PARENTS_ORANGE = 0xFF8A3D;

// A loudspeaker with its waves.
QByteArray soundIcon()
{
    return svgIcon("<path d='M6 18H14L26 8V40L14 30H6Z' fill='#fff'/><g fill='none' stroke='#fff' "
                   "stroke-width='4' stroke-linecap='round'><path d='M32 17Q36 24 32 31'/>"
                   "<path d='M37 12Q44 24 37 36'/></g>");
}

// A printer with a sheet coming out.
QByteArray printIcon()
{
    return svgIcon("<path d='M14 6H34V16H14Z' fill='#fff'/><path d='M6 18H42V34H36V28H12V34H6Z' "
                   "fill='#fff'/><path d='M14 30H34V44H14Z' fill='none' stroke='#fff' "
                   "stroke-width='4' stroke-linejoin='round'/>");
}

// A picture half coloured, going into a tray: it is kept.
QByteArray keepIcon()
{
    return svgIcon("<path d='M10 4H38V26H10Z' fill='none' stroke='#fff' stroke-width='4' "
                   "stroke-linejoin='round'/><path d='M10 26L20 14L28 22L38 12V26Z' fill='#fff'/>"
                   "<path d='M6 30V44H42V30' fill='none' stroke='#fff' stroke-width='5' "
                   "stroke-linecap='round' stroke-linejoin='round'/><path d='M17 34H31' "
                   "stroke='#fff' stroke-width='5' stroke-linecap='round'/>");
}

// Builds one switch on the card, the picture at its left and the knob at its right. The label
// between them gets its text and place later, from setSwitchText.
SwitchParts makeSwitch(stage::Node& card, const char* name, const QByteArray& picture)
{
    auto button = std::make_unique<stage::PushButton>(QString(), SWITCH);
    button->setObjectName(QString::fromLatin1(name));
    // The button's height takes in its rim, so the picture and the knob are centred on the face,
    // the height without the rim.
    const qreal face = SWITCH.height() - stage::theme::RIM;
    auto icon = stage::SvgIcon::fromData(picture, QSizeF(PICTURE, PICTURE));
    icon->setPos(INSET, (face - PICTURE) / 2);
    icon->setMouseEnabled(false);
    button->addChild(std::move(icon));
    stage::Node* knob = button->make<stage::Node>();
    knob->setObjectName(QStringLiteral("knob"));
    knob->setMouseEnabled(false);
    knob->setPos(SWITCH.width() - INSET - KNOB.width(), (face - KNOB.height()) / 2);
    stage::TextBox* label = button->addChild(stage::theme::makeLabel({}, LABEL_SIZE, 0xFFFFFF));
    label->setObjectName(QString::fromLatin1(name) + QStringLiteral("_txt"));
    label->setMouseEnabled(false);
    label->setAlignment(Qt::AlignHCenter);
    // The face's size travels with the label, as on the shell's other buttons.
    label->setProperty("faceWidth", SWITCH.width());
    label->setProperty("faceHeight", face);
    // The button goes to the card only now; label and knob stay valid, since the move hands over
    // the ownership and leaves the node where it is.
    return {card.addChild(std::move(button)), label, knob};
}

} // namespace

std::unique_ptr<stage::PushButton> makeParentsButton()
{
    const QByteArray picture = shellIcon(QStringLiteral("grownup"));
    return makeIconButton(
        QStringLiteral("parents_btn"), picture, PARENTS_ORANGE, PARENTS_BUTTON_SIZE);
}

QPointF parentsButtonPos(QSizeF area)
{
    // The settings button stands in the top-right corner at the same height.
    return stage::isLandscape(area) ? QPointF(30, 30) : QPointF(24, 30);
}

ParentsPanelParts buildParentsPanel(stage::Node& shade)
{
    ParentsPanelParts parts {};
    parts.card = shade.make<stage::Node>();
    parts.card->setObjectName(QStringLiteral("parentsCard"));
    stage::Graphics& g = parts.card->graphics();
    g.beginFill(CREAM);
    g.drawRoundRect(0, 0, CARD_WIDTH, CARD_HEIGHT, 48);
    g.endFill();
    // The corner's own sign, the grown-up, on a plate in the top-left of the card.
    g.beginFill(GRAPE);
    g.drawCircle(PADDING + PARENTS_BUTTON_SIZE / 2, PADDING + PARENTS_BUTTON_SIZE / 2,
        PARENTS_BUTTON_SIZE / 2);
    g.endFill();
    auto sign = stage::SvgIcon::fromData(shellIcon(QStringLiteral("grownup")), QSizeF(60, 60));
    // A sign of 60 on a plate of 96 needs 18 on each side to share its centre, 72 from the card's
    // left and top.
    sign->setPos(PADDING + 18, PADDING + 18);
    sign->setMouseEnabled(false);
    parts.card->addChild(std::move(sign));

    parts.close = parts.card->addChild(
        makeIconButton(QStringLiteral("closeParents"), closeIcon(), BERRY, PARENTS_BUTTON_SIZE));
    parts.close->setPos(CARD_WIDTH - PADDING - PARENTS_BUTTON_SIZE, PADDING);
    const std::array<std::pair<const char*, QByteArray>, 3> switches {{
        {"sounds_switch", soundIcon()},
        {"printing_switch", printIcon()},
        {"keep_switch", keepIcon()},
    }};
    for (std::size_t i = 0; i < switches.size(); ++i) {
        parts.switches[i] = makeSwitch(*parts.card, switches[i].first, switches[i].second);
        parts.switches[i].button->setPos(
            (CARD_WIDTH - SWITCH.width()) / 2, SWITCHES_TOP + i * (SWITCH.height() + SWITCH_GAP));
    }
    return parts;
}

void layOutParentsPanel(stage::Node& shade, const ParentsPanelParts& parts, QSizeF area)
{
    stage::Graphics& g = shade.graphics();
    // This runs again for each new area, and the rectangle drawn for the last one must go first.
    g.clear();
    g.beginFill(INK, SHADE_ALPHA);
    g.drawRect(0, 0, area.width(), area.height());
    g.endFill();
    // In an area of 720 by 1640 the card of 640 by 620 lands at 40, 510.
    parts.card->setPos((area.width() - CARD_WIDTH) / 2, (area.height() - CARD_HEIGHT) / 2);
}

void setSwitchText(const SwitchParts& parts, const QString& text)
{
    const qreal left = INSET + PICTURE + 20;
    const qreal face = SWITCH.height() - stage::theme::RIM;
    // The text has what lies between picture and knob: from 116 on, 316 wide, so it ends at 432,
    // 16 short of the knob at 448.
    const QSizeF room(SWITCH.width() - left - KNOB.width() - INSET - 16, face - 8);
    stage::fitLabel(*parts.label, text, room, LABEL_SIZE);
    // Centred by the label's own size, so this must come after the fitting, which may change it.
    parts.label->setPos(
        left + (room.width() - parts.label->width()) / 2, (face - parts.label->height()) / 2);
}

void showSwitch(const SwitchParts& parts, bool on)
{
    parts.button->face().setColor(on ? LEAF : OFF_GREY);
    stage::Graphics& g = parts.knob->graphics();
    g.clear();
    // Off, the track is darker than the face, so the two states differ by more than colour.
    g.beginFill(on ? 0xFFFFFF : INK, on ? 0.4 : 0.3);
    g.drawRoundRect(0, 0, KNOB.width(), KNOB.height(), KNOB.height());
    g.endFill();
    const qreal radius = KNOB.height() / 2 - 5;
    g.beginFill(0xFFFFFF);
    // The disc's centre is half the knob's height from the track's end, at 76 when on and 28 when
    // off; with its radius of 23 it keeps 5 from the edge.
    g.drawCircle(
        on ? KNOB.width() - KNOB.height() / 2 : KNOB.height() / 2, KNOB.height() / 2, radius);
    g.endFill();
}

} // namespace shell::layout
