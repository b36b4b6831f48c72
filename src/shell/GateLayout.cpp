// The looks of the grown-up's check and of the "copied" sign: a card over a shade that keeps
// the screen beneath from taps, a number pad, and a pictogram that needs no words.
#include "shell/GateLayout.h"

#include "shell/LayoutParts.h"
#include "shell/ShellLayout.h"
#include "stage/controls/SvgIcon.h"
#include "stage/controls/Theme.h"
#include "stage/display/DesignArea.h"

#include <algorithm>

namespace shell::layout {

namespace {

// The question, the pictogram and the answer are centred in a column this wide.
constexpr qreal COLUMN = 600;
constexpr qreal GATE_ICON = 140;
constexpr qreal QUESTION_SIZE = 96;
constexpr qreal QUESTION_HEIGHT = 130;
constexpr QSizeF DIGIT_PLACE {116, 128};
constexpr qreal DIGIT_GAP = 24;
constexpr qreal DIGIT_SIZE = 88;
constexpr QSizeF KEY {160, 124};
constexpr qreal KEY_GAP_X = 20;
constexpr qreal KEY_GAP_Y = 16;
constexpr qreal KEY_LABEL = 64;
constexpr qreal CLOSE = 96;
constexpr qreal CLOSE_INSET = 20;
constexpr qreal CARD_RADIUS = 48;
constexpr qreal COPIED_SIGN = 220;

// 2 * 116 + 24 = 256, which centres the answer at x 172 in the column.
constexpr qreal DIGITS_WIDTH = 2 * DIGIT_PLACE.width() + DIGIT_GAP;

// Where the parts stand on the card: in the tall area one column, the pad under the answer;
// in the wide area the question and the answer on the left, the pad on the right.
struct GateLook {
    QSizeF card;
    // Heights alone are kept for these three, because both looks centre them across COLUMN.
    qreal iconY;
    qreal questionY;
    qreal digitsY;
    QPointF pad;
};

// The pad is 3 * 160 + 2 * 20 = 520 wide and 4 * 124 + 3 * 16 = 544 high. At x 40 it is centred on
// the 600 card; it starts 32 under the digits, which end at 330 + 128 = 458, and itself ends at
// 1034 of 1080.
constexpr GateLook PORTRAIT_GATE {{600, 1080}, 36, 186, 330, {40, 490}};
// The pad starts 40 to the right of the question's column and ends at 1160, 40 before the card's
// edge. Its top at 156 clears the close button, which ends at 116.
constexpr GateLook LANDSCAPE_GATE {{1200, 760}, 140, 310, 470, {640, 156}};

const GateLook& lookFor(QSizeF designSize)
{
    return stage::isLandscape(designSize) ? LANDSCAPE_GATE : PORTRAIT_GATE;
}

// Measured from the pad's own corner: row 3, column 2 gives (360, 420).
QPointF keyPos(int row, int column)
{
    return {column * (KEY.width() + KEY_GAP_X), row * (KEY.height() + KEY_GAP_Y)};
}

// The name serves twice, as the node's name for later look-up and as the icon asked of shellIcon,
// so the two cannot be changed apart. On a plate of 140 the icon is 86.8 wide and set in by 26.6.
stage::Node* addPictogram(stage::Node& parent, const QString& name, stage::Argb plate, qreal size)
{
    stage::Node* holder = parent.make<stage::Node>();
    holder->setObjectName(name);
    holder->graphics().beginFill(plate);
    holder->graphics().drawCircle(size / 2, size / 2, size / 2);
    holder->graphics().endFill();
    const qreal icon = size * 0.62;
    stage::SvgIcon* svg
        = holder->addChild(stage::SvgIcon::fromData(shellIcon(name), QSizeF(icon, icon)));
    svg->setPos((size - icon) / 2, (size - icon) / 2);
    return holder;
}

void addKey(stage::Node& pad, std::unique_ptr<stage::PushButton> key, int row, int column)
{
    const QPointF at = keyPos(row, column);
    key->setPos(at.x(), at.y());
    pad.addChild(std::move(key));
}

std::unique_ptr<stage::PushButton> makeDigitKey(int digit)
{
    auto key = std::make_unique<stage::PushButton>(QString(), KEY);
    key->setObjectName(QStringLiteral("gateKey%1").arg(digit));
    setFittedLabel(*addFittedLabel(*key, QStringLiteral("gateKeyF%1").arg(digit), KEY, KEY_LABEL),
        QString::number(digit));
    return key;
}

// placeParentalGate uses the result unchecked, so each name passed here must match one given in
// makeParentalGate.
stage::Node* child(const stage::Node& gate, const char* name)
{
    return findNamed(gate, QString::fromLatin1(name));
}

} // namespace

// Makes the nodes once and leaves their places to placeParentalGate, which can run again for
// another area without touching the keys or the text. No handlers are connected here; the keys
// carry names by which they can be found.
std::unique_ptr<stage::Node> makeParentalGate(QSizeF designSize)
{
    auto gate = std::make_unique<stage::Node>();
    gate->setObjectName(QStringLiteral("parentalGate"));
    stage::Node* card = gate->make<stage::Node>();
    card->setObjectName(QStringLiteral("gateCard"));

    addPictogram(*card, QStringLiteral("grownup"), GRAPE, GATE_ICON);
    stage::Node* question = card->make<stage::Node>();
    question->setObjectName(QStringLiteral("gateQuestion"));
    addFittedLabel(*question, QStringLiteral("gateQuestionF"), QSizeF(COLUMN, QUESTION_HEIGHT),
        QUESTION_SIZE, INK);

    stage::Node* digits = card->make<stage::Node>();
    digits->setObjectName(QStringLiteral("gateDigits"));
    // DIGITS_WIDTH counts on exactly two places; a third would put the answer off centre.
    for (int i = 0; i < 2; ++i) {
        stage::Node* place = digits->make<stage::Node>();
        place->setObjectName(QStringLiteral("gateDigit%1").arg(i));
        place->setPos(i * (DIGIT_PLACE.width() + DIGIT_GAP), 0);
        stage::Graphics& g = place->graphics();
        g.beginFill(stage::theme::PANEL_EDGE);
        g.drawRoundRect(0, 0, DIGIT_PLACE.width(), DIGIT_PLACE.height(), 24);
        g.endFill();
        g.beginFill(0xFFFFFF);
        g.drawRoundRect(4, 4, DIGIT_PLACE.width() - 8, DIGIT_PLACE.height() - 8, 20);
        g.endFill();
        addFittedLabel(*place, QStringLiteral("gateDigitF%1").arg(i), DIGIT_PLACE, DIGIT_SIZE, INK);
    }

    stage::Node* pad = card->make<stage::Node>();
    pad->setObjectName(QStringLiteral("gatePad"));
    // Digit 8 goes to row 2, column 1. Zero stands in the middle of the last row with the erase
    // key on its right, and the place on its left stays empty.
    for (int digit = 1; digit <= 9; ++digit)
        addKey(*pad, makeDigitKey(digit), (digit - 1) / 3, (digit - 1) % 3);
    addKey(*pad, makeDigitKey(0), 3, 1);
    auto erase = std::make_unique<stage::PushButton>(QString(), KEY);
    erase->setObjectName(QStringLiteral("gateErase"));
    erase->face().setColor(GRAPE);
    erase->face().setIcon(stage::SvgIcon::fromData(backIcon(), QSizeF(64, 64)));
    addKey(*pad, std::move(erase), 3, 2);

    card->addChild(makeIconButton(QStringLiteral("closeGate"), closeIcon(), BERRY, CLOSE));
    placeParentalGate(*gate, designSize);
    return gate;
}

void placeParentalGate(stage::Node& gate, QSizeF designSize)
{
    const GateLook& look = lookFor(designSize);
    // Cleared first, so that a repeated call does not lay a second shade over the first.
    gate.graphics().clear();
    gate.graphics().beginFill(INK, SHADE_ALPHA);
    gate.graphics().drawRect(0, 0, designSize.width(), designSize.height());
    gate.graphics().endFill();

    stage::Node* card = child(gate, "gateCard");
    // Centred, except that a card taller than the area starts at its top: 1080 in a height of 1000
    // would give -40, which becomes 0 and keeps the close button in view.
    card->setPos((designSize.width() - look.card.width()) / 2,
        std::max(0.0, (designSize.height() - look.card.height()) / 2));
    stage::Graphics& g = card->graphics();
    g.clear();
    g.beginFill(0x000000, 0.15);
    g.drawRoundRect(8, 12, look.card.width(), look.card.height(), CARD_RADIUS);
    g.endFill();
    g.beginFill(CREAM);
    g.drawRoundRect(0, 0, look.card.width(), look.card.height(), CARD_RADIUS);
    g.endFill();

    child(gate, "grownup")->setPos((COLUMN - GATE_ICON) / 2, look.iconY);
    child(gate, "gateQuestion")->setPos(0, look.questionY);
    child(gate, "gateDigits")->setPos((COLUMN - DIGITS_WIDTH) / 2, look.digitsY);
    child(gate, "gatePad")->setPos(look.pad.x(), look.pad.y());
    // Measured from the card's right edge, so the button keeps to the corner in both looks: x 484
    // on the tall card, 1084 on the wide one.
    child(gate, "closeGate")->setPos(look.card.width() - CLOSE - CLOSE_INSET, CLOSE_INSET);
}

void showGateText(stage::TextBox& label, const QString& text)
{
    setFittedLabel(label, text);
}

std::unique_ptr<stage::Node> makeCopiedSign()
{
    auto sign = std::make_unique<stage::Node>();
    sign->setObjectName(QStringLiteral("copiedSign"));
    // Neither the sign nor its children take taps, so it does not get in the way of the screen
    // beneath.
    sign->setMouseEnabled(false);
    sign->setMouseChildren(false);
    addPictogram(*sign, QStringLiteral("copied"), LEAF, COPIED_SIGN);
    // Centred by the fixed design measures, since no area size is passed in.
    sign->setPos((DESIGN_WIDTH - COPIED_SIGN) / 2, (DESIGN_HEIGHT - COPIED_SIGN) / 2);
    return sign;
}

} // namespace shell::layout
