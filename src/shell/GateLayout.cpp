// The looks of the grown-up's check and of the "copied" sign: a card over a shade that keeps
// the screen beneath from taps, and a pictogram that needs no words.
#include "shell/LayoutParts.h"
#include "shell/ShellLayout.h"
#include "stage/controls/SvgIcon.h"
#include "stage/controls/Theme.h"

namespace shell::layout {

namespace {

constexpr QRectF GATE_CARD {70, 400, 580, 660};
constexpr qreal GATE_ICON = 150;
constexpr QSizeF ANSWER_BUTTON {156, 132};
constexpr qreal COPIED_SIGN = 220;

// `name` serves twice, as the node's object name and as the name of the icon that shellIcon()
// loads, so the two have to change together.
stage::Node* addPictogram(stage::Node& parent, const QString& name, stage::Argb plate, qreal size)
{
    stage::Node* holder = parent.make<stage::Node>();
    holder->setObjectName(name);
    holder->graphics().beginFill(plate);
    holder->graphics().drawCircle(size / 2, size / 2, size / 2);
    holder->graphics().endFill();
    // At 0.62 of the plate's diameter the icon's square has a diagonal of about 0.88 of it, so its
    // corners stay inside the circle. For the gate's 150 plate the icon is 93 wide and starts 28.5
    // in from each side.
    const qreal icon = size * 0.62;
    stage::SvgIcon* svg
        = holder->addChild(stage::SvgIcon::fromData(shellIcon(name), QSizeF(icon, icon)));
    svg->setPos((size - icon) / 2, (size - icon) / 2);
    return holder;
}

} // namespace

std::unique_ptr<stage::Node> makeParentalGate(const QString& question, const QStringList& answers)
{
    auto gate = std::make_unique<stage::Node>();
    gate->setObjectName(QStringLiteral("parentalGate"));
    gate->graphics().beginFill(INK, 0.55);
    gate->graphics().drawRect(0, 0, DESIGN_WIDTH, DESIGN_HEIGHT);
    gate->graphics().endFill();
    stage::Node* card = gate->make<stage::Node>();
    card->setObjectName(QStringLiteral("gateCard"));
    card->setPos(GATE_CARD.x(), GATE_CARD.y());
    stage::Graphics& g = card->graphics();
    // The shadow has the card's size but is shifted by 8 and 12; it is drawn first so that the
    // cream card covers all but its right and lower edges.
    g.beginFill(0x000000, 0.15);
    g.drawRoundRect(8, 12, GATE_CARD.width(), GATE_CARD.height(), 48);
    g.endFill();
    g.beginFill(CREAM);
    g.drawRoundRect(0, 0, GATE_CARD.width(), GATE_CARD.height(), 48);
    g.endFill();

    stage::Node* icon = addPictogram(*card, QStringLiteral("grownup"), GRAPE, GATE_ICON);
    icon->setPos((GATE_CARD.width() - GATE_ICON) / 2, 50);

    stage::TextBox* sum = card->addChild(stage::theme::makeLabel(question, 96, INK));
    sum->setObjectName(QStringLiteral("gateQuestionF"));
    sum->setPos((GATE_CARD.width() - sum->width()) / 2, 250);

    const stage::Argb colours[] = {0x3FA9F5, LEAF, 0xFF8A3D};
    // Three buttons leave four equal gaps: (580 - 3 * 156) / 4 = 28, which puts them at x = 28,
    // 212 and 396, with 28 left at the right.
    const qreal gap = (GATE_CARD.width() - 3 * ANSWER_BUTTON.width()) / 4;
    // Answers past the third are ignored, since there are three colours and room for three
    // buttons. The index in "answer0" to "answer2" is the position in `answers`.
    for (int i = 0; i < answers.size() && i < 3; ++i) {
        auto button = std::make_unique<stage::PushButton>(QString(), ANSWER_BUTTON);
        button->setObjectName(QStringLiteral("answer%1").arg(i));
        button->face().setColor(colours[i]);
        // addFittedLabel() has to come first, because setFittedLabel() reads the face's size from
        // the properties it leaves on the label.
        setFittedLabel(
            *addFittedLabel(*button, QStringLiteral("answerF%1").arg(i), ANSWER_BUTTON, 64),
            answers[i]);
        button->setPos(gap + i * (ANSWER_BUTTON.width() + gap), 480);
        card->addChild(std::move(button));
    }

    auto close = makeIconButton(QStringLiteral("closeGate"), closeIcon(), BERRY, 96);
    close->setPos(GATE_CARD.width() - 96 - 24, 24);
    card->addChild(std::move(close));
    return gate;
}

std::unique_ptr<stage::Node> makeCopiedSign()
{
    auto sign = std::make_unique<stage::Node>();
    sign->setObjectName(QStringLiteral("copiedSign"));
    // The sign and its children both take no mouse input, so the sign does not catch taps meant
    // for the screen under it.
    sign->setMouseEnabled(false);
    sign->setMouseChildren(false);
    addPictogram(*sign, QStringLiteral("copied"), LEAF, COPIED_SIGN);
    sign->setPos((DESIGN_WIDTH - COPIED_SIGN) / 2, (DESIGN_HEIGHT - COPIED_SIGN) / 2);
    return sign;
}

} // namespace shell::layout
